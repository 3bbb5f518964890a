// The fail popup ("Fail"), shown when the player gives up at time-up: restart the level through
// the booster selection, or go home (an interstitial may come first). The back key does nothing.
#pragma once

#include "game/screens/GameState.h"

class StateFail : public GameState {
public:
    static constexpr float LOSE_SOUND_VOLUME = 0.7f;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    void OnKeyBack() override;

    // Bound to the buttons.
    void OnRestartClicked();
    void OnHomeClicked();

private:
    // Closes the popup and switches to the home screen on the next tick.
    static void GoHome();
};
