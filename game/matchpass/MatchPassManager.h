// Runs the seasonal match pass inside the game. Until a season document has been parsed the
// controller is not initialized and counting progress does nothing.
#pragma once

#include "game/matchpass/support/MonoSingleton.h"

namespace DavoViziz::MatchPass {

class MatchPassManager : public DavoViziz::MonoSingleton<MatchPassManager> {
public:
    // A season parsed successfully.
    bool _initialized = false;

    bool IsInitialized() const { return _initialized; }

    // Counts `amount` cleared levels toward the season; nothing without a season.
    void IncreaseProgress(int amount);
};

}  // namespace DavoViziz::MatchPass
