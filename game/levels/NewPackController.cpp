/*
 * Keeps pack unlock progress as three integers in the preference store and derives the pace of
 * unlocks from them. Counting a level, unlocking a pack, resetting the progress and recording the
 * unlock level are separate calls; none of them triggers another, so the caller has to combine
 * them.
 */
#include "game/levels/NewPackController.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/StoredCounter.h"
#include "game/services/TrackingManager.h"

namespace {

// Levels per unlock while fewer than `unlockedBelow` packs are unlocked.
struct UnlockStep {
    int unlockedBelow;
    int levels;
};
// The first match wins, so the bounds must ascend. With 0, 1 or 2 packs unlocked the next takes 2,
// 3 or 5 levels; with 3 to 19 it takes 10.
constexpr UnlockStep UNLOCK_STEPS[]{{1, 2}, {2, 3}, {3, 5}, {20, 10}};

void Write(std::string_view key, int value) { engine::PlayerPrefs::SetInt(std::string(key), value); }

int PackCount() { return static_cast<int>(NewPackController::packNames.size()); }

}  // namespace

void NewPackController::UpdateNewPackForOldUser() {
    if (!engine::PlayerPrefs::HasKey(std::string(TOTAL_PACK_KEY))) Write(TOTAL_PACK_KEY, 0);
}

int NewPackController::GetTotalPackUnlocked() { return StoredCounter::Read(TOTAL_PACK_KEY, 0, 0, PackCount()); }

void NewPackController::IncreaseTotalPackUnlocked() {
    if (!HasPackToUnlock()) {
        engine::Log::Warning("No pack left to unlock");
        return;
    }
    const int unlocked = GetTotalPackUnlocked() + 1;
    Write(TOTAL_PACK_KEY, unlocked);
    // The new total is also the 1-based position of the pack just unlocked, hence the - 1.
    engine::Log::Info(packNames[static_cast<std::size_t>(unlocked - 1)] + " has been unlock");
    // Asked again after the write, so the event goes out with the unlock that uses up the list.
    if (!HasPackToUnlock()) VUzizuzezo::TrackingManager::I()->TrackEvent(std::string(OUT_OF_PACK_EVENT));
}

bool NewPackController::HasPackToUnlock() { return GetTotalPackUnlocked() < PackCount(); }

// Progress may pass the levels needed when the unlock screen did not finish; any value from the
// most an unlock needs on means the same: ready.
int NewPackController::GetLevelProgressUnlockPack() {
    return StoredCounter::Read(LEVEL_PROGRESS_KEY, 0, 0, LEVELS_PER_LATE_UNLOCK);
}

void NewPackController::IncreaseLevelProgressUnlockPack() {
    Write(LEVEL_PROGRESS_KEY, GetLevelProgressUnlockPack() + 1);
}

void NewPackController::ResetLevelProgressUnlockPack() { Write(LEVEL_PROGRESS_KEY, 0); }

int NewPackController::LevelsToUnlockNewPack() {
    const int unlocked = GetTotalPackUnlocked();
    for (const UnlockStep& step : UNLOCK_STEPS) {
        if (unlocked < step.unlockedBelow) return step.levels;
    }
    return LEVELS_PER_LATE_UNLOCK;
}

void NewPackController::OnPackUnlock(int level) { Write(NEAREST_LEVEL_KEY, level); }

bool NewPackController::NeedPackObjectInLevel(int level) {
    const int unlockLevel =
        StoredCounter::Read(NEAREST_LEVEL_KEY, NO_UNLOCK_LEVEL, NO_UNLOCK_LEVEL, StoredCounter::LEVEL_MAX);
    // Widened to 64 bits so the subtraction cannot overflow. After an unlock at level 12, level 17
    // still qualifies (5 < 6) and level 18 does not.
    return std::int64_t{level} - unlockLevel < PACK_OBJECT_LEVELS;
}
