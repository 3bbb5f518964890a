// A looping UI sparkle: now and then it pops up near its place, grows to a random size and
// shrinks away, on unscaled time, while its canvas is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Canvas;
class Random;
class RectTransform;
}  // namespace engine

class LightEffect : public engine::Component {
public:
    // Scene references.
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _rect;
    // Jump radius around the remembered position.
    float randomRange = 50.0f;
    // Size range as a share of the remembered size.
    float minSize = 0.5f;
    float maxSize = 1.0f;
    // Each of the grow and the shrink.
    float duration = 0.7f;
    // Seconds between sparkles; re-drawn in [loopTime, 1.5 * loopTime] at Start.
    float loopTime = 2.0f;
    float timeCounter = 10.0f;

    void Start() override;
    void Update() override;

    void DoAnim();

    // A uniformly random point of the unit disc.
    static engine::Vector2 RandomInsideUnitCircle(engine::Random& random);

private:
    engine::Sequence _sequence;
    // Anchored position and size as laid out, remembered at Start.
    engine::Vector2 _originalPosition;
    engine::Vector2 _originalSize;
};
