/*
 * Blinks a UI element by animating its size from zero up and back to zero at a random spot near
 * its laid-out place. Start records the layout that each later blink is computed from, so it has
 * to run before DoAnim. Update counts time and calls DoAnim when the period has passed.
 */
#include "game/gameplay/LightEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace {
// loopTime is re-drawn up to this multiple of its scene value.
constexpr float LOOP_SPREAD = 1.5f;
}  // namespace

void LightEffect::Start() {
    if (!_rect) _rect = GetComponent<engine::RectTransform>();
    GetTransform().SetLocalScale(engine::Vector3::One());
    engine::Random& random = engine::Random::Shared();
    // The scene value is the lower bound: 2 seconds becomes something from 2 to 3.
    loopTime = random.Range(loopTime, LOOP_SPREAD * loopTime);
    // Sparkles of one screen start out of step.
    timeCounter = random.Range(0.0f, loopTime);
    if (!_rect) return;
    _originalPosition = _rect->AnchoredPosition();
    _originalSize = _rect->SizeDelta();
    // Hidden until the first blink; the size has to be read before this, or every blink would grow
    // to zero.
    _rect->SetSizeDelta(engine::Vector2::Zero());
}

void LightEffect::Update() {
    const engine::Canvas* canvas = _canvas.Get();
    // A disabled canvas holds the counter where it is; without a canvas reference the counter runs
    // on.
    if (canvas && !canvas->IsActiveAndEnabled()) return;
    timeCounter += engine::Time::UnscaledDeltaTime();
    if (timeCounter <= loopTime) return;
    timeCounter = 0.0f;
    DoAnim();
}

void LightEffect::DoAnim() {
    if (!_rect) return;
    engine::Random& random = engine::Random::Shared();
    // A blink still running would keep writing the size against the new one, which happens when
    // two durations exceed loopTime.
    _sequence.Kill();
    _rect->SetAnchoredPosition(_originalPosition + RandomInsideUnitCircle(random) * randomRange);
    _rect->SetSizeDelta(engine::Vector2::Zero());
    engine::Vector2 size = _originalSize * random.Range(minSize, maxSize);
    _sequence = engine::DoSequence()
                    .Append(engine::DoSizeDelta(*_rect, size, duration))
                    .Append(engine::DoSizeDelta(*_rect, engine::Vector2::Zero(), duration))
                    .SetUpdate(true)
                    .SetTarget(_rect->GetTransform());
}

engine::Vector2 LightEffect::RandomInsideUnitCircle(engine::Random& random) {
    float angle = random.Range(0.0f, 2.0f * engine::Mathf::PI);
    // The square root spreads the points evenly over the area, not bunched at the centre.
    float radius = std::sqrt(random.Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}
