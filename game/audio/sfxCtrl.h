// One playing sound effect: before its first frame it adds an audio source and starts the clip;
// unless it loops it removes its object once twice the clip's length has passed, which leaves
// room for a delay or a lowered pitch. Without a clip the object removes itself at once.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}  // namespace engine

class sfxCtrl : public engine::Component {
public:
    static constexpr float RANDOM_PITCH_MIN = 0.8f;
    static constexpr float RANDOM_PITCH_MAX = 1.0f;

    std::shared_ptr<engine::AudioClip> sfx;
    // Seconds until the object is removed, and seconds so far.
    float totalTime = 0;
    float curTime = 0;
    float volume = 1;
    bool loop = false;
    // Seconds before the clip starts.
    float delay = 0;
    bool randomPitch = false;
    float pitch = 1;

    void Start() override;
    void Update() override;

private:
    void Remove();
};
