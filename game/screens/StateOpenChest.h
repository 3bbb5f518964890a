// The chest popup ("OpenChest"): opens the level chest or the star chest and pays out a random
// reward of coins and two booster items.
#pragma once

#include "game/screens/GameState.h"

class StateOpenChest : public GameState {
public:
    // Set by the home screen before opening.
    static inline bool IsStarChest = false;
};
