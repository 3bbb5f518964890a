// The special offer popup ("StateSpecialOffer"): the bundle of the current special offer period.
#pragma once

#include "game/screens/GameState.h"

class StateSpecialOffer : public GameState {
public:
    static inline bool ShouldShowWithoutAnim = false;
};
