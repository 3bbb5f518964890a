/*
 * Keeps pack unlock progress as three independent integers in the preference store. Raising the
 * pack total touches neither the level progress nor the level of the last unlock, so the calling
 * code must reset the one and record the other itself.
 */
#include "game/levels/NewPackController.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/TrackingManager.h"

namespace {

// Levels per unlock while fewer than `unlockedBelow` packs are unlocked.
struct UnlockStep {
    int unlockedBelow;
    int levels;
};
// Scanned in order with the first match winning, so the bounds must ascend. With 0 packs unlocked
// the next needs 2 levels, with 1 it needs 3, with 2 it needs 5, and with 3 to 19 it needs 10.
constexpr UnlockStep UNLOCK_STEPS[]{{1, 2}, {2, 3}, {3, 5}, {20, 10}};
constexpr int LEVELS_PER_LATE_UNLOCK = 20;

int Read(std::string_view key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(std::string(key), defaultValue);
}

void Write(std::string_view key, int value) { engine::PlayerPrefs::SetInt(std::string(key), value); }

int PackCount() { return static_cast<int>(NewPackController::packNames.size()); }

}  // namespace

void NewPackController::UpdateNewPackForOldUser() {
    if (!engine::PlayerPrefs::HasKey(std::string(TOTAL_PACK_KEY))) Write(TOTAL_PACK_KEY, 0);
}

int NewPackController::GetTotalPackUnlocked() { return Read(TOTAL_PACK_KEY, 0); }

void NewPackController::IncreaseTotalPackUnlocked() {
    if (!HasPackToUnlock()) {
        engine::Log::Warning("No pack left to unlock");
        return;
    }
    // A negative stored total counts as 0, which keeps the name index below from going under 0.
    const int unlocked = std::max(GetTotalPackUnlocked(), 0) + 1;
    Write(TOTAL_PACK_KEY, unlocked);
    engine::Log::Info(packNames[static_cast<std::size_t>(unlocked - 1)] + " has been unlock");
    // Reads the total just written, so the event goes out only on the unlock that reaches the last
    // pack.
    if (!HasPackToUnlock()) VUzizuzezo::TrackingManager::I()->TrackEvent(std::string(OUT_OF_PACK_EVENT));
}

bool NewPackController::HasPackToUnlock() { return GetTotalPackUnlocked() < PackCount(); }

int NewPackController::GetLevelProgressUnlockPack() { return Read(LEVEL_PROGRESS_KEY, 0); }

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
    // After an unlock recorded at level 12, level 17 gives 5 and still needs the pack, while level
    // 18 gives 6 and does not.
    return level - Read(NEAREST_LEVEL_KEY, NO_UNLOCK_LEVEL) < PACK_OBJECT_LEVELS;
}
