/*
 * Works out a level's triple count, clock time and repeat threshold. Count and time first ask the
 * remote rule that applies to the level, then fall back to the built-in tables when no rules are
 * loaded or the rule gives 0 or less. The threshold uses built-in constants alone. No result is
 * cached here, so newly loaded rules count from the next call.
 */
#include "game/levels/LevelManager.h"

#include <algorithm>
#include <cstddef>

#include "game/levels/ICustomLevel.h"
#include "game/services/FirebaseRemoteConfigMgr.h"

namespace {

constexpr std::array<float, 4> REPEAT_THRESHOLD_LOW_LEVEL{0.9f, 0.9f, 0.8f, 0.8f};
constexpr float REPEAT_THRESHOLD_BASE = 0.7f;
constexpr float REPEAT_THRESHOLD_PER_LEVEL = 0.0005f;
constexpr float REPEAT_THRESHOLD_MAX_RISE = 0.1f;

// The custom rule that applies to `level`, or null when no rules are loaded.
const ICustomLevel* CustomRuleFor(int level) {
    const ICustomLevel* root = FirebaseRemoteConfigMgr::values.CustomLevelData.get();
    if (root == nullptr) return nullptr;
    return &root->GetCustomLevel(level + 1);
}

}  // namespace

int LevelManager::GetObjectCountByLevel(int level) {
    if (const ICustomLevel* rule = CustomRuleFor(level)) {
        const int count = rule->GetObjectCountByLevel(level + 1);
        if (count > 0) return count;
    }
    return GetDefaultObjectCountByLevel(level);
}

int LevelManager::GetDefaultObjectCountByLevel(int level) {
    const int lowLevels = static_cast<int>(objectCountLowLevel.size());
    if (level < lowLevels) return objectCountLowLevel[static_cast<std::size_t>(std::max(level, 0))];
    // The table answers for levels 0 to 5, so level 10 is the first to get 60 triples.
    return level % BIG_LEVEL_PERIOD == 0 ? OBJECT_COUNT_BIG_LEVEL : OBJECT_COUNT;
}

float LevelManager::GetTimeByLevel(int level) {
    if (const ICustomLevel* rule = CustomRuleFor(level)) {
        const int seconds = rule->GetTimeByLevel(level + 1);
        if (seconds > 0) return static_cast<float>(seconds);
    }
    return GetDefaultTimeByLevel(level);
}

float LevelManager::GetDefaultTimeByLevel(int level) {
    // Must come before the lookups, where level - 1 would be a negative index.
    if (level <= 0) return 0.0f;
    const int lowLevels = static_cast<int>(timeArrayLowLevel.size());
    if (level <= lowLevels) return timeArrayLowLevel[static_cast<std::size_t>(level - 1)];
    // Level 9 reads entry 8 (240 s); level 15 wraps around to entry 0 (520 s).
    return timeArray[static_cast<std::size_t>(level - 1) % timeArray.size()];
}

float LevelManager::RepeatThresholdForLevel(int level) {
    const int lowLevels = static_cast<int>(REPEAT_THRESHOLD_LOW_LEVEL.size());
    if (level < lowLevels) return REPEAT_THRESHOLD_LOW_LEVEL[static_cast<std::size_t>(std::max(level, 0))];
    // Level 4 gives about 0.702; the rise is capped from level 200 on, which holds the threshold
    // at 0.8.
    return REPEAT_THRESHOLD_BASE +
           std::min(REPEAT_THRESHOLD_PER_LEVEL * static_cast<float>(level), REPEAT_THRESHOLD_MAX_RISE);
}
