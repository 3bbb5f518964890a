// The piggy bank popup ("StatePiggyBank"): the bank's content and the offer to break it.
#pragma once

#include "game/screens/GameState.h"

class StatePiggyBank : public GameState {
public:
    // When true, the next entry shows without the enter animation and without sound.
    static inline bool ShouldShowWithoutAnim = false;
};
