#include "game/screens/AdvancedButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/VibrateManager.h"

namespace KovanaLibs {

void AdvancedButton::Start() {
    Button::Start();
    CollectGraphics();
    if (isScalable && graphic) graphic->GetTransform().SetLocalScale(engine::Vector3::One() * initScale);
}

void AdvancedButton::OnDisable() {
    Button::OnDisable();
    pressedDown = false;
    ReleaseLook();
}

void AdvancedButton::OnPointerDown(engine::PointerEventData& data) {
    Button::OnPointerDown(data);
    if (!IsInteractable()) {
        PlaySound(false);
        return;
    }
    pressedDown = true;
    PressLook();
    PlaySound(true);
    if (canVibrate) VibrateManager::Haptic(sdk::HapticPattern::LightImpact);
}

void AdvancedButton::OnPointerUp(engine::PointerEventData& data) {
    Button::OnPointerUp(data);
    pressedDown = false;
    ReleaseLook();
}

void AdvancedButton::OnPointerEnter(engine::PointerEventData& data) {
    Button::OnPointerEnter(data);
    if (pressedDown) PressLook();
}

void AdvancedButton::OnPointerExit(engine::PointerEventData& data) {
    Button::OnPointerExit(data);
    ReleaseLook();
}

void AdvancedButton::CollectGraphics() {
    if (collected_) return;
    collected_ = true;
    for (engine::Graphic* below : GetGameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        graphics_.emplace_back(below);
        tintsAtStart_.push_back(below->CurrentTint());
    }
}

void AdvancedButton::PressLook() {
    if (lookPressed_) return;
    lookPressed_ = true;
    CollectGraphics();
    if (graphic && isShadowLike) {
        engine::RectTransform& face = graphic->GetRectTransform();
        face.SetAnchoredPosition(face.AnchoredPosition() - engine::Vector2{0.0f, yOffset});
    }
    if (graphic && isScalable) {
        scaleTween_.Kill();
        scaleTween_ = engine::DoScale(graphic->GetTransform(), scaleTo, ANIMATION_DURATION).SetUpdate(true);
    }
    for (const engine::Ref<engine::Graphic>& below : graphics_) {
        if (below) below->CrossFadeColor(tintColor, ANIMATION_DURATION);
    }
}

void AdvancedButton::ReleaseLook() {
    if (!lookPressed_) return;
    lookPressed_ = false;
    if (graphic && isShadowLike) {
        engine::RectTransform& face = graphic->GetRectTransform();
        face.SetAnchoredPosition(face.AnchoredPosition() + engine::Vector2{0.0f, yOffset});
    }
    if (graphic && isScalable) {
        scaleTween_.Kill();
        scaleTween_ = engine::DoScale(graphic->GetTransform(), initScale, ANIMATION_DURATION).SetUpdate(true);
    }
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        if (graphics_[i]) graphics_[i]->CrossFadeColor(tintsAtStart_[i], ANIMATION_DURATION);
    }
}

}  // namespace KovanaLibs
