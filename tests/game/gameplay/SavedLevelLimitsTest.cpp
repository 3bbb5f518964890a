// What an in-level save of a level may hold: its clock, triples, objects, tray, kinds, stars and
// poses, each at its limit and just beyond.
#include "game/gameplay/SavedLevelLimits.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "game/data/SavedLevel.h"
#include "game/gameplay/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/scenes/SettableValues.h"

namespace {

// Takes a save that fits level 12, changes one value per case and checks whether the limits accept
// it. FittingSave builds the valid starting point, ForLevel derives the limits from the level, and
// Problem returns a text that is empty when the save fits. Two sources set the bounds: the level
// gives the longest clock and the number of triples, while the save's own objectCount bounds its
// objects, tray, kinds and stars. Changing objectCount in FittingSave therefore shifts many of the
// expected results.
constexpr int LEVEL = 12;
// Every ordered comparison with NaN is false, so a check written as "value > limit" would let it
// pass. That is why it has cases of its own beside the infinite ones.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

// Two triples left of four, one in the tray.
SavedLevel FittingSave() {
    SavedLevel saved;
    saved.remainTime = 100.0f;
    saved.maxTime = LevelManager::GetTimeByLevel(LEVEL);
    saved.starCount = 3;
    // With four triples the kinds run from 0 to 3, which is why the cases accept index 3 and
    // refuse index 4.
    saved.objectCount = 4;
    for (int kind : {2, 2, 2, 3, 3, 3}) saved.dragableObjs.push_back({{0.5f, 0.5f, -1.0f}, {0.0f, 90.0f, 0.0f}, kind});
    // One entry stands for a whole triple and holds its kind, so four entries fill the tray for
    // four triples.
    saved.collectedObjects = {0};
    return saved;
}

TEST(SavedLevelLimitsTest, TheLevelsOwnTimeAndTriplesSetTheLimits) {
    SettableValues::ResetAll();
    const SavedLevelLimits limits = SavedLevelLimits::ForLevel(LEVEL);
    EXPECT_EQ(limits.triples, LevelManager::GetObjectCountByLevel(LEVEL));
    EXPECT_FLOAT_EQ(limits.longestTime, LevelManager::GetTimeByLevel(LEVEL) + 120.0f)
        << "a continue and the extra-time pre-booster give a minute each";
}

TEST(SavedLevelLimitsTest, EveryValueIsCheckedAtItsLimitAndJustBeyond) {
    SettableValues::ResetAll();
    const SavedLevelLimits limits = SavedLevelLimits::ForLevel(LEVEL);
    const float longest = limits.longestTime;
    const int triples = limits.triples;
    struct Case {
        const char* what;
        // A change to a fitting save rather than a whole save, so a refusal can be traced to the
        // one field the case touches.
        std::function<void(SavedLevel&)> change;
        bool fits;
    };
    // Object counts follow from objectCount: 4 triples of 3 make 12, so 13 is refused. The
    // five-entry tray repeats kind 3, so each entry is a valid kind and the length alone is at
    // fault.
    const Case cases[] = {
        {"as saved", [](SavedLevel&) {}, true},
        {"the longest clock", [longest](SavedLevel& s) { s.remainTime = longest; }, true},
        {"a clock beyond it", [longest](SavedLevel& s) { s.remainTime = longest + 0.5f; }, false},
        {"a clock run out", [](SavedLevel& s) { s.remainTime = 0.0f; }, true},
        {"a negative clock", [](SavedLevel& s) { s.remainTime = -0.5f; }, false},
        {"an endless clock", [](SavedLevel& s) { s.remainTime = INFINITE; }, false},
        {"a clock that is not a number", [](SavedLevel& s) { s.remainTime = NOT_A_NUMBER; }, false},
        {"a continue's full time", [](SavedLevel& s) { s.maxTime = GameManager::CONTINUE_TIME; }, true},
        {"a full time beyond the longest", [longest](SavedLevel& s) { s.maxTime = longest + 1.0f; }, false},
        {"a full time that is not a number", [](SavedLevel& s) { s.maxTime = NOT_A_NUMBER; }, false},
        {"the level's triples", [triples](SavedLevel& s) { s.objectCount = triples; }, true},
        {"one triple more", [triples](SavedLevel& s) { s.objectCount = triples + 1; }, false},
        {"no triple", [](SavedLevel& s) { s.objectCount = 0; }, false},
        {"every object of the triples", [](SavedLevel& s) { s.dragableObjs.resize(12, s.dragableObjs[0]); }, true},
        {"one object more", [](SavedLevel& s) { s.dragableObjs.resize(13, s.dragableObjs[0]); }, false},
        {"a tray of every triple", [](SavedLevel& s) { s.collectedObjects = {0, 1, 2, 3}; }, true},
        {"a tray of one more", [](SavedLevel& s) { s.collectedObjects = {0, 1, 2, 3, 3}; }, false},
        {"the last kind", [](SavedLevel& s) { s.dragableObjs[0].index = 3; }, true},
        {"a kind beyond the triples", [](SavedLevel& s) { s.dragableObjs[0].index = 4; }, false},
        {"a negative kind", [](SavedLevel& s) { s.dragableObjs[5].index = -1; }, false},
        {"a tray kind beyond the triples", [](SavedLevel& s) { s.collectedObjects[0] = 4; }, false},
        {"every star four triples can earn", [](SavedLevel& s) { s.starCount = 10; }, true},
        {"one star more", [](SavedLevel& s) { s.starCount = 11; }, false},
        {"negative stars", [](SavedLevel& s) { s.starCount = -1; }, false},
        {"a position that is not a number", [](SavedLevel& s) { s.dragableObjs[1].position.y = NOT_A_NUMBER; }, false},
        {"an endless position", [](SavedLevel& s) { s.dragableObjs[2].position.x = -INFINITE; }, false},
        {"an endless angle", [](SavedLevel& s) { s.dragableObjs[3].rotation.z = INFINITE; }, false},
        {"an angle that is not a number", [](SavedLevel& s) { s.dragableObjs[4].rotation.x = NOT_A_NUMBER; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so changes do not add up.
        SavedLevel saved = FittingSave();
        c.change(saved);
        const std::string problem = limits.Problem(saved);
        // The problem text is printed when a fitting save is refused. When a bad one is accepted
        // the text is empty, and the trace above names the case.
        EXPECT_EQ(problem.empty(), c.fits) << problem;
    }
}

}  // namespace
