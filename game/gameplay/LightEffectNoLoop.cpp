/*
 * Plays one grow-and-shrink pop at a random spot near the laid-out place, then deactivates its own
 * object. Awake must have stored the layout before DoAnim moves or resizes anything, and both
 * tweens run on unscaled time.
 */
#include "game/gameplay/LightEffectNoLoop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/LightEffect.h"

void LightEffectNoLoop::Awake() {
    if (!_rect) _rect = GetComponent<engine::RectTransform>();
    if (!_rect) return;
    _originalPosition = _rect->AnchoredPosition();
    _originalSize = _rect->SizeDelta();
}

void LightEffectNoLoop::DoAnim() {
    // Activating first wakes a sparkle that was hidden from the start, so its layout is known.
    GetGameObject().SetActive(true);
    if (!_rect) return;
    engine::Random& random = engine::Random::Shared();
    engine::Tweens::KillTarget(_rect->GetTransform());
    _rect->SetAnchoredPosition(_originalPosition + LightEffect::RandomInsideUnitCircle(random) * randomRange);
    _rect->SetSizeDelta(engine::Vector2::Zero());
    engine::Vector2 size = _originalSize * random.Range(minSize, maxSize);
    // The growth lasts a random part of duration and the shrink waits for exactly that long: a
    // draw of 0.5 with 0.7 seconds grows for 0.35, then shrinks until 1.05.
    float grow = random.Range(0.0f, 1.0f) * duration;
    engine::DoSizeDelta(*_rect, size, grow).SetUpdate(true);
    engine::DoSizeDelta(*_rect, engine::Vector2::Zero(), duration).SetDelay(grow).SetUpdate(true).OnComplete([this] {
        GetGameObject().SetActive(false);
    });
}
