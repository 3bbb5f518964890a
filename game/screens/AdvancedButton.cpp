/*
 * Passes pointer events on to the base button and turns them into a pressed look drawn by the
 * ButtonPressLook member. Two states are kept apart: dragging off drops only the look while
 * pressedDown stays set, so dragging back on can press again. Release and disabling clear both.
 */
#include "game/screens/AdvancedButton.h"

#include "engine/core/GameObject.h"
#include "game/audio/VibrateManager.h"

namespace KovanaLibs {

void AdvancedButton::Start() {
    Button::Start();
    CollectGraphics();
    if (isScalable && graphic) graphic->GetTransform().SetLocalScale(engine::Vector3::One() * initScale);
}

void AdvancedButton::OnDisable() {
    Button::OnDisable();
    // Without this, a button disabled in mid-press would show the pressed look at the next pointer
    // enter.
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
    if (!look_.Collected()) look_.Collect(GetGameObject().GetComponentsInChildren<engine::Graphic>(true));
}

ButtonPressLook::Face AdvancedButton::Face() const {
    return {graphic.Get(), yOffset, isShadowLike, isScalable, scaleTo, initScale};
}

void AdvancedButton::PressLook() {
    // A press may come before Start, so the graphics are gathered here too; later calls skip the
    // search.
    CollectGraphics();
    const engine::Color tint = tintColor;
    look_.Press(Face(), [tint](engine::Color) { return tint; });
}

void AdvancedButton::ReleaseLook() { look_.Release(Face(), true); }

}  // namespace KovanaLibs
