// The rating popup ("Rating"), shown after a clear: rate the game in the store, or not now.
// Both lead on to the booster selection of the next level.
#pragma once

#include "game/screens/GameState.h"

class StateRating : public GameState {
public:
    // Opens the store page and remembers the player rated.
    void OnRateClicked();
    void OnCloseClicked();
};
