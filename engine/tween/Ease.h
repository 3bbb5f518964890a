// Easing curves: pure functions mapping normalised time [0, 1] to progress. Every built-in curve
// returns exactly 0 at 0 and 1 at 1; Back and Elastic overshoot in between.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

using EaseFunction = std::function<float(float)>;

class Ease {
public:
    // Unscoped so call sites read `Ease::OutBack`.
    enum Type : std::uint8_t {
        Linear,
        InSine, OutSine, InOutSine,
        InQuad, OutQuad, InOutQuad,
        InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart,
        InQuint, OutQuint, InOutQuint,
        InExpo, OutExpo, InOutExpo,
        InCirc, OutCirc, InOutCirc,
        InElastic, OutElastic, InOutElastic,
        InBack, OutBack, InOutBack,
        InBounce, OutBounce, InOutBounce,
        // A caller-supplied EaseFunction; Evaluate treats it as Linear.
        Custom,
    };

    static constexpr Type DEFAULT = OutQuad;
    static constexpr float DEFAULT_OVERSHOOT = 1.70158f;

    // Progress at `t` (clamped to [0, 1]). `overshoot` only shapes the Back curves.
    static float Evaluate(Type type, float t, float overshoot = DEFAULT_OVERSHOOT);
};

}  // namespace engine
