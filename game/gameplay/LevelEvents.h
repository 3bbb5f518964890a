// What a level tells the rest of the game scene. Gameplay raises these and never reaches a
// screen itself; the game scene connects them to the screens (LevelScreenLinks). Every signal
// may have no listener (a partial scene in a test or a tool): then nothing is shown.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/math/Vector3.h"
#include "game/data/SavedLevel.h"

struct LevelEvents {
    // A level was started or restored; its objects are about to arrive.
    engine::Signal<> started;
    // Three objects met at `meetingPoint`; `combo` is the combo bar's index after the match.
    engine::Signal<engine::Vector3, int> matched;
    // The last triple went: the level is cleared (raised once per level).
    engine::Signal<> cleared;
    // The end-of-level count-down turned a block of the remaining time into a star.
    engine::Signal<> clearStarEarned;
    // The extra-time pre-booster is due: its animation ends in the extra time on the clock.
    engine::Signal<> preboosterTimeDue;
    // The stock or the usability of the in-level boosters may have changed.
    engine::Signal<> boostersChanged;
    // The level wants a popup opened (time-up and the steps after a clear).
    engine::Signal<std::string_view> popupWanted;
    // An advertisement break is due; `resume` gives play back once the break is over. Without a
    // listener play goes on at once.
    engine::Signal<const std::function<void()>&> adBreakDue;
    // The level in progress is being saved or restored: each listener writes or reads its part.
    engine::Signal<SavedLevel&> saving;
    engine::Signal<const SavedLevel&> restoring;
    // Stars the in-game screen has counted in this level; 0 without a screen.
    std::function<int()> levelStars;

    int LevelStars() const { return levelStars ? levelStars() : 0; }
};
