// Unlock progress of the object packs, kept in the preference store: how many packs are
// unlocked, how many levels count toward the next one, and the level of the last unlock.
// All operations are static and read the store afresh. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/content/objects/ObjectCatalogue.h"
#include "game/core/SingletonMono.h"

class NewPackController : public SingletonMono<NewPackController> {
public:
    static constexpr std::string_view TOTAL_PACK_KEY = "totalPack";
    static constexpr std::string_view LEVEL_PROGRESS_KEY = "levelProgressUnlockPack";
    static constexpr std::string_view NEAREST_LEVEL_KEY = "NearestLevelUnlockPack";
    // Far enough below level 0 that no level needs pack objects before the first unlock.
    static constexpr int NO_UNLOCK_LEVEL = -10;
    // Levels after an unlock that still open with the new pack's kinds.
    static constexpr int PACK_OBJECT_LEVELS = 6;
    static constexpr std::string_view OUT_OF_PACK_EVENT = "OutOfPack";
    // The most levels an unlock takes: every unlock after the first twenty.
    static constexpr int LEVELS_PER_LATE_UNLOCK = 20;

    // Pack names in unlock order.
    inline static const std::vector<std::string>& packNames = ObjectCatalogue::UnlockOrder();

    // Players from before packs existed have no "totalPack" yet.
    static void UpdateNewPackForOldUser();
    static int GetTotalPackUnlocked();
    // One more pack unlocked; the last one also reports that the catalogue is used up. Does
    // nothing once every pack is unlocked.
    static void IncreaseTotalPackUnlocked();
    static bool HasPackToUnlock();

    static int GetLevelProgressUnlockPack();
    static void IncreaseLevelProgressUnlockPack();
    static void ResetLevelProgressUnlockPack();
    // Levels needed for the next unlock: the first packs come quickly, later ones slower.
    static int LevelsToUnlockNewPack();

    // Records the 0-based level whose clear unlocked the newest pack.
    static void OnPackUnlock(int level);
    // The newest pack still leads the kinds of `level`.
    static bool NeedPackObjectInLevel(int level);
};
