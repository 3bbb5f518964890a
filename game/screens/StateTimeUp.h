// The time-up popup ("TimeUp"): continue with 60 s more by advertisement or coins, coins for an
// advertisement, or give up through the stars-lost warning to "Fail".
#pragma once

#include "game/screens/GameState.h"

class StateTimeUp : public GameState {
public:
    static constexpr const char* FREE_CONTINUE = "dailyFree";

    // The coin balance text.
    void UpdateCoinText();
    void RefreshCoinText() override { UpdateCoinText(); }
    // The count of coin advertisements left today.
    void UpdateVideoCoinCount();
};
