// One sound effect on an object of the sound manager's pool. Play starts the clip; unless it
// loops, the effect keeps its object for twice the clip's length, which leaves room for a delay
// or a lowered pitch, then stops the clip, leaves the list of playing effects and deactivates
// the object, which the pool then hands out again.
#pragma once

#include <cstdint>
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
    // Seconds until the effect is over, and seconds so far.
    float totalTime = 0;
    float curTime = 0;
    float volume = 1;
    bool loop = false;
    // Seconds before the clip starts.
    float delay = 0;
    bool randomPitch = false;
    float pitch = 1;

    // Starts the effect set up in the fields above on the object's audio source (added when
    // missing). Without a clip the effect is over at once.
    void Play();
    // Whether the effect still holds its object.
    bool IsRunning() const { return running_; }

    void Update() override;

private:
    void Finish();

    // The frame Play ran in; it does not count towards the lifetime.
    std::int64_t playFrame_ = -1;
    bool running_ = false;
};
