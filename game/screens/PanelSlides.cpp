// The panel slides of ExtensionMethods, kept beside the screen that uses them.
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ExtensionMethods.h"

namespace {

// The curve when one is given, else the named ease; slides ignore the time scale.
engine::Tween Configure(const engine::Tween& tween, const engine::EaseFunction& curve, engine::Ease::Type ease,
                        float delay) {
    // A curve takes precedence, so the named ease matters only when the curve is empty.
    if (curve) {
        tween.SetEase(curve);
    } else {
        tween.SetEase(ease);
    }
    return tween.SetDelay(delay).SetUpdate(true);
}

}  // namespace

// The result is added to anchors, which are fractions of the parent's size and not pixels; up is
// positive y.
engine::Vector2 ExtensionMethods::DirectionOffset(eDirection direction) {
    switch (direction) {
        case eDirection::Left: return {-offset, 0.0f};
        case eDirection::Right: return {offset, 0.0f};
        case eDirection::Top: return {0.0f, offset};
        case eDirection::Bottom: return {0.0f, -offset};
    }
    // A value outside the four directions gives no offset, so the panel would stay in place.
    return {};
}

void ExtensionMethods::Show(engine::RectTransform& rect, eDirection direction, engine::Vector2 posMin,
                            engine::Vector2 posMax, std::function<void()> callback, const engine::EaseFunction& curve,
                            engine::Ease::Type ease, float duration, float delay) {
    rect.GetGameObject().SetActive(true);
    rect.GetTransform().SetLocalScale(engine::Vector3::One());
    // Older tweens on this transform are dropped before the anchors jump to the start, so they
    // cannot write over the new slide.
    engine::Tweens::KillTarget(rect.GetTransform());
    const engine::Vector2 away = DirectionOffset(direction);
    // Both anchors shift by the same amount, which keeps the panel's size. For Left, anchors (0,
    // 0) and (1, 1) start at (-offset, 0) and (1 - offset, 1).
    rect.SetAnchors(posMin + away, posMax + away);
    Configure(engine::DoAnchorMin(rect, posMin, duration), curve, ease, delay);
    engine::Tween last = Configure(engine::DoAnchorMax(rect, posMax, duration), curve, ease, delay);
    // Both tweens share duration and delay, so hanging the callback on one of them is enough and
    // runs it once.
    if (callback) last.OnComplete(std::move(callback));
}

// Takes ease before curve and delay before duration, the reverse of Show. Two swapped floats would
// still compile, so check the order at each call.
void ExtensionMethods::Hide(engine::RectTransform& rect, eDirection direction, engine::Vector2 posMin,
                            engine::Vector2 posMax, std::function<void()> callback, engine::Ease::Type ease,
                            const engine::EaseFunction& curve, float delay, float duration) {
    engine::Tweens::KillTarget(rect.GetTransform());
    // The slide starts from the given resting anchors, even if the panel was elsewhere, for
    // example halfway through Show.
    rect.SetAnchors(posMin, posMax);
    const engine::Vector2 away = DirectionOffset(direction);
    engine::Tween first = Configure(engine::DoAnchorMin(rect, posMin + away, duration), curve, ease, delay);
    Configure(engine::DoAnchorMax(rect, posMax + away, duration), curve, ease, delay);
    if (callback) first.OnComplete(std::move(callback));
}

void ExtensionMethods::HideNoAnim(engine::RectTransform& rect, eDirection direction, engine::Vector2 posMin,
                                  engine::Vector2 posMax) {
    // Without this, a running slide would move the panel away from the anchors set below, which
    // are the ones Hide ends at. The object itself stays active.
    engine::Tweens::KillTarget(rect.GetTransform());
    const engine::Vector2 away = DirectionOffset(direction);
    rect.SetAnchors(posMin + away, posMax + away);
}
