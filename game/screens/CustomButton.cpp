/*
 * Turns presses on a button into hooks for sound and vibration and into a pressed look held by
 * `look_`. The base button handles each event first; a press is then either refused, which runs
 * one hook, or accepted, which runs two hooks and applies the look. Pointer up and disabling both
 * release the look, so a button hidden while held does not stay pressed.
 */
#include "game/screens/CustomButton.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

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
        Run(values.OnPlaySoundButtonDisable, "OnPlaySoundButtonDisable");
        return;
    }
    Run(values.OnPlaySoundButton, "OnPlaySoundButton");
    Run(values.OnVibrate, "OnVibrate");
    PressLook();
}

void CustomButton::OnPointerUp(engine::PointerEventData& data) {
    Button::OnPointerUp(data);
    ReleaseLook();
}

void CustomButton::CollectGraphics() {
    // Once the look holds its graphics, later calls from Start or a press leave that set alone.
    if (look_.Collected()) return;
    if (graphics.empty()) {
        look_.Collect(GetGameObject().GetComponentsInChildren<engine::Graphic>(true));
        return;
    }
    std::vector<engine::Graphic*> given;
    for (const engine::Ref<engine::Graphic>& g : graphics) given.push_back(g.Get());
    look_.Collect(given);
}

ButtonPressLook::Face CustomButton::Face() const {
    return {graphic.Get(), yOffset, isShadowLike, isScale, PRESSED_SCALE, 1.0f};
}

void CustomButton::PressLook() {
    // Covers a press that arrives before Start has run.
    CollectGraphics();
    ButtonPressLook::Tint darken;
    if (isColorTint) {
        darken = [](engine::Color rest) {
            // A red of 0.5 darkens to 0.3; alpha is kept so translucent graphics stay as
            // translucent.
            return engine::Color{rest.r * PRESSED_BRIGHTNESS, rest.g * PRESSED_BRIGHTNESS, rest.b * PRESSED_BRIGHTNESS,
                                 rest.a};
        };
    }
    look_.Press(Face(), darken);
}

void CustomButton::ReleaseLook() { look_.Release(Face(), isColorTint); }

void CustomButton::Run(const std::function<void()>& hook, const char* name) {
    if (hook) {
        hook();
        return;
    }
    engine::Log::Warning(std::string("CustomButton hook not set: ") + name);
}

}  // namespace DavoViziz::SupportLib
