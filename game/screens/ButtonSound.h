// The sound-effects switch.
#pragma once

#include "game/screens/ToggleButton.h"

class ButtonSound : public ToggleButton {
public:
    using ToggleButton::UpdateStatus;

    void OnClicked() override;
    // Reads the stored setting, so it also picks up changes made elsewhere.
    void UpdateStatus() override;
};
