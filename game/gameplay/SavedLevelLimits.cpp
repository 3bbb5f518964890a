/*
 * Checks a saved level against what its level could have produced and describes the first mismatch
 * found. ForLevel derives the limits from the level's own data, and Problem compares the save with
 * them. The checks run from the outside in: the triple count first, since the later bounds are
 * computed from it, then list sizes, times and stars, and finally each object and tray entry. An
 * empty string means no problem at every step.
 */
#include "game/gameplay/SavedLevelLimits.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "game/data/SavedLevel.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/levels/LevelManager.h"

namespace {

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string Within(std::int64_t low, std::int64_t high) {
    return " is not within " + std::to_string(low) + " to " + std::to_string(high);
}

// Both ends of the range are accepted; NaN and infinity are reported as problems.
std::string TimeProblem(const char* name, float seconds, float longest) {
    if (std::isfinite(seconds) && seconds >= 0.0f && seconds <= longest) return {};
    return std::string(name) + " " + std::to_string(seconds) + " is not within 0 to " + std::to_string(longest);
}

// Kinds are handed out triple by triple from 0, so a level of n triples has kinds below n.
std::string KindProblem(const char* list, int kind, int objectCount) {
    // With 5 triples the kinds 0 to 4 pass and 5 is refused.
    if (kind >= 0 && kind < objectCount) return {};
    return std::string("kind ") + std::to_string(kind) + " in " + list + Within(0, objectCount - 1);
}

std::string ObjectProblem(const SavedObject& object, int objectCount) {
    if (!Finite(object.position) || !Finite(object.rotation)) return "an object's position or angles are not finite";
    return KindProblem("dragableObjs", object.index, objectCount);
}

std::string SizeProblem(const char* what, std::size_t size, std::int64_t most) {
    if (static_cast<std::int64_t>(size) <= most) return {};
    return std::to_string(size) + " " + what + " are more than " + std::to_string(most);
}

// The most stars n triples can earn: the combo restarts with each level (and restore), so the
// k-th match of a level earns at most k.
std::int64_t MostStars(int triples) { return std::int64_t{triples} * (std::int64_t{triples} + 1) / 2; }

}  // namespace

SavedLevelLimits SavedLevelLimits::ForLevel(int level) {
    SavedLevelLimits limits;
    limits.longestTime =
        LevelManager::GetTimeByLevel(level) + GameManager::CONTINUE_TIME + GameManager::PREBOOSTER_TIME;
    limits.triples = LevelManager::GetObjectCountByLevel(level);
    return limits;
}

std::string SavedLevelLimits::Problem(const SavedLevel& saved) const {
    const int count = saved.objectCount;
    // From here on `count` is at least 1, so the range of kinds, 0 to count - 1, is never empty.
    if (count < 1 || count > triples) return "objectCount " + std::to_string(count) + Within(1, triples);
    // Widened to 64 bits before multiplying, so the product cannot overflow an int.
    const std::int64_t objects = std::int64_t{GameLogicController::OBJECTS_PER_TRIPLE} * count;
    // The tray holds one object of each matched triple, so no more than the triples.
    for (const std::string& problem : {SizeProblem("objects", saved.dragableObjs.size(), objects),
                                       SizeProblem("tray objects", saved.collectedObjects.size(), count),
                                       TimeProblem("remainTime", saved.remainTime, longestTime),
                                       TimeProblem("maxTime", saved.maxTime, longestTime)}) {
        if (!problem.empty()) return problem;
    }
    // The bound uses the saved count, not the level's: 4 triples allow 1 + 2 + 3 + 4 = 4 * 5 / 2 =
    // 10 stars.
    if (saved.starCount < 0 || saved.starCount > MostStars(count)) {
        return "starCount " + std::to_string(saved.starCount) + Within(0, MostStars(count));
    }
    for (const SavedObject& object : saved.dragableObjs) {
        std::string problem = ObjectProblem(object, count);
        if (!problem.empty()) return problem;
    }
    // Tray entries are bare kinds, with no pose to check.
    for (const int kind : saved.collectedObjects) {
        std::string problem = KindProblem("collectedObjects", kind, count);
        if (!problem.empty()) return problem;
    }
    return {};
}
