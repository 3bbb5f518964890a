/*
 * Hooks a switch to the button on its own object: a click reaches OnClicked(), and the virtual
 * UpdateStatus() runs on enabling and again in Start().
 */
#include "game/screens/ToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ToggleButton::UpdateStatus(bool isOn) {
    showsOn_ = isOn;
    if (status) status->SetSprite(isOn ? onSprite : offSprite);
}

void ToggleButton::OnEnable() { UpdateStatus(); }

void ToggleButton::Start() {
    UpdateStatus();
    hooked_ = GetComponent<engine::Button>();
    if (hooked_) listener_ = hooked_->onClick.AddListener([this] { OnClicked(); });
}

// The listener number belongs to the hooked button, so it is removed only while that button is
// still found here.
void ToggleButton::OnDestroy() {
    // The button may stay when only this component goes.
    if (engine::Button* button = GetComponent<engine::Button>(); button && button == hooked_) {
        button->onClick.RemoveListener(listener_);
    }
    hooked_ = nullptr;
}
