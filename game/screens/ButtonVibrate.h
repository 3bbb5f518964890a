// The vibration switch; switching it on gives one light tap so the player feels it.
#pragma once

#include "game/screens/ToggleButton.h"

class ButtonVibrate : public ToggleButton {
public:
    using ToggleButton::UpdateStatus;

    void OnClicked() override;
    void UpdateStatus() override;
};
