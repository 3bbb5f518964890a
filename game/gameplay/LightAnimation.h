// A blinking UI light: while shown it loops a sequence of blinks of changing speed.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}  // namespace engine

class LightAnimation : public engine::Component {
public:
    // `count` blinks, each fading alpha to 0 in `duration` seconds and back in as long.
    struct BlinkStep {
        int count = 0;
        float duration = 0.0f;
    };
    static constexpr std::array<BlinkStep, 4> AnimData{{{5, 0.2f}, {5, 0.1f}, {5, 0.4f}, {5, 0.5f}}};

    // The image on the same object, taken in Awake.
    engine::Ref<engine::Image> _image;
    engine::Sequence _sequence;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // (Re)builds and plays the looping sequence.
    void PlayAnimation();
    void StopAnimation();
};
