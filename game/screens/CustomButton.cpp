#include "game/screens/CustomButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace DavoViziz::SupportLib {

void CustomButton::Start() {
    Button::Start();
    CollectGraphics();
}

void CustomButton::OnDisable() {
    Button::OnDisable();
    ReleaseLook();
}

void CustomButton::OnPointerDown(engine::PointerEventData& data) {
    Button::OnPointerDown(data);
    if (!IsInteractable()) {
        Run(OnPlaySoundButtonDisable, "OnPlaySoundButtonDisable");
        return;
    }
    Run(OnPlaySoundButton, "OnPlaySoundButton");
    Run(OnVibrate, "OnVibrate");
    PressLook();
}

void CustomButton::OnPointerUp(engine::PointerEventData& data) {
    Button::OnPointerUp(data);
    ReleaseLook();
}

void CustomButton::CollectGraphics() {
    if (collected_) return;
    collected_ = true;
    std::vector<engine::Graphic*> chosen = graphics;
    if (chosen.empty()) chosen = GetGameObject().GetComponentsInChildren<engine::Graphic>(true);
    for (engine::Graphic* below : chosen) {
        if (!below) continue;
        darkened_.emplace_back(below);
        tintsAtStart_.push_back(below->CurrentTint());
    }
}

void CustomButton::PressLook() {
    if (lookPressed_) return;
    lookPressed_ = true;
    CollectGraphics();
    if (graphic && isShadowLike) {
        engine::RectTransform& face = graphic->GetRectTransform();
        face.SetAnchoredPosition(face.AnchoredPosition() - engine::Vector2{0.0f, yOffset});
    }
    if (graphic && isScale) {
        scaleTween_.Kill();
        scaleTween_ = engine::DoScale(graphic->GetTransform(), PRESSED_SCALE, ANIMATION_DURATION).SetUpdate(true);
    }
    if (!isColorTint) return;
    for (std::size_t i = 0; i < darkened_.size(); ++i) {
        if (!darkened_[i]) continue;
        const engine::Color rest = tintsAtStart_[i];
        const engine::Color dark{rest.r * PRESSED_BRIGHTNESS, rest.g * PRESSED_BRIGHTNESS, rest.b * PRESSED_BRIGHTNESS,
                                 rest.a};
        darkened_[i]->CrossFadeColor(dark, ANIMATION_DURATION);
    }
}

void CustomButton::ReleaseLook() {
    if (!lookPressed_) return;
    lookPressed_ = false;
    if (graphic && isShadowLike) {
        engine::RectTransform& face = graphic->GetRectTransform();
        face.SetAnchoredPosition(face.AnchoredPosition() + engine::Vector2{0.0f, yOffset});
    }
    if (graphic && isScale) {
        scaleTween_.Kill();
        scaleTween_ = engine::DoScale(graphic->GetTransform(), 1.0f, ANIMATION_DURATION).SetUpdate(true);
    }
    if (!isColorTint) return;
    for (std::size_t i = 0; i < darkened_.size(); ++i) {
        if (darkened_[i]) darkened_[i]->CrossFadeColor(tintsAtStart_[i], ANIMATION_DURATION);
    }
}

void CustomButton::Run(const std::function<void()>& hook, const char* name) {
    if (hook) {
        hook();
        return;
    }
    engine::Log::Warning(std::string("CustomButton hook not set: ") + name);
}

}  // namespace DavoViziz::SupportLib
