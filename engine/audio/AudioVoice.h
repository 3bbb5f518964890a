// The small value types a mixer voice is driven with.
#pragma once

#include <cstdint>

namespace engine {

// Names one voice of a mixer. A handle goes stale once its voice stops or finishes: the slot
// may then carry another sound, which the generation tells apart.
struct AudioVoiceHandle {
    std::uint32_t index = 0;
    // 0 for "no voice".
    std::uint32_t generation = 0;

    bool Valid() const { return generation != 0; }
};

struct AudioVoiceSettings {
    float volume = 1.0f;
    // Playback rate: 2 plays an octave up in half the time.
    float pitch = 1.0f;
    bool loop = false;
    // Seconds of silence before the clip starts.
    double delay = 0.0;
};

enum class AudioVoiceState {
    // No such voice: never started, stopped, or it reached the end of its clip.
    Stopped,
    // Counting down its start delay.
    Waiting,
    Playing,
    Paused,
};

}  // namespace engine
