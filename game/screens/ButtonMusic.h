// The music switch. Every music switch on screen follows a change made by any of them (through
// the music manager's status event).
#pragma once

#include "game/screens/ToggleButton.h"

class ButtonMusic : public ToggleButton {
public:
    using ToggleButton::UpdateStatus;

    // Flips the switch; pauses the music, or resumes it and logs the turn-on; then tells every
    // music switch.
    void OnClicked() override;
    void UpdateStatus() override;

    void Awake() override;
    void OnDestroy() override;

private:
    int subscription_ = 0;
};
