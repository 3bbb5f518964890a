// The booster selection before every level ("StateBoosterSelect"): the level number, the two
// pre-boosters (magnet and extra time) with their switches, and the play button that starts
// the level.
#pragma once

#include <string>

#include "game/screens/GameState.h"

class StateBoosterSelection : public GameState {
public:
    static constexpr const char* MagnetKey = "magnetActive";
    static constexpr const char* TimeKey = "timeActive";

    // Set by the home screen's play button just before opening; consumed on entry.
    static inline bool IsFromHome = false;
    // Set by the pause and fail popups when the level is replayed; LastScreen names which.
    static inline bool OpenWhenRestart = false;
    static inline std::string LastScreen;

    // The remembered pre-booster switches ("magnetActive" / "timeActive" equal 1).
    static bool IsMagnetActive();
    static bool IsTimeActive();
};
