// The level-cleared popup ("Clear"): progress towards the next pack, then the next level (or the
// rating prompt) or home.
#pragma once

#include "game/screens/GameState.h"

class StateClear : public GameState {
public:
    static constexpr const char* RATING_KEY = "RateShow";

    // False right after a new pack was presented, so the following clear popup hides the pack
    // progress; true again whenever this popup exits.
    static inline bool ShouldShowNewPackPart = true;
};
