// Pack unlock progress: the unlock order, how many levels each unlock takes, the end of the
// catalogue and the window in which the newest pack leads a level.
#include "game/levels/NewPackController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/RecordingAnalytics.h"
#include "support/LogCapture.h"

namespace {

namespace prefs = engine::PlayerPrefs;
using Packs = NewPackController;

class NewPackControllerTest : public ::testing::Test {
protected:
    // Clears levels from `first` on, driving the controller as the clear flow and the pack
    // progress screen do; returns the cleared level of every unlock.
    std::vector<int> ClearLevels(int first, int count) {
        std::vector<int> unlocks;
        for (int level = first; level < first + count; ++level) {
            // Once the catalogue is used up, clears must not add progress.
            if (!Packs::HasPackToUnlock()) continue;
            Packs::IncreaseLevelProgressUnlockPack();
            // The needed number depends on the packs already unlocked, so it is compared before
            // the total goes up. From a fresh start, level 0 gives progress 1 of 2 and level 1
            // gives 2 of 2, which unlocks the first pack.
            if (Packs::GetLevelProgressUnlockPack() < Packs::LevelsToUnlockNewPack()) continue;
            // Progress starts again from zero, so the next unlock counts its full number of
            // levels.
            Packs::ResetLevelProgressUnlockPack();
            Packs::IncreaseTotalPackUnlocked();
            Packs::OnPackUnlock(level);
            unlocks.push_back(level);
        }
        return unlocks;
    }
    int OutOfPackEvents() const {
        const std::vector<std::string> trace = rig_.Trace();
        return static_cast<int>(std::count(trace.begin(), trace.end(), "first:OutOfPack"));
    }

    // Members are built in this order and destroyed in reverse, so the analytics rig and the log
    // capture live within the engine's lifetime.
    engine::Engine engine_;
    brimvale_test::AnalyticsRig rig_;
    test::LogCapture log_;
};

TEST_F(NewPackControllerTest, PackNamesRunFromPack138ThenFromPack01) {
    const std::vector<std::string>& names = Packs::packNames;
    ASSERT_EQ(names.size(), 147u);
    // Packs 138 to 147 take indexes 0 to 9, and pack n up to 137 sits at n + 9: Pack99 at 108,
    // Pack100 at 109. Numbers below 10 are padded to two digits, so the spots cover each change of
    // width.
    const std::map<std::size_t, std::string> spots{{0, "Pack138"}, {9, "Pack147"},  {10, "Pack01"}, {18, "Pack09"},
                                                   {19, "Pack10"}, {108, "Pack99"}, {109, "Pack100"}, {146, "Pack137"}};
    for (const auto& [index, name] : spots) EXPECT_EQ(names[index], name) << "index " << index;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "no pack twice";
}

TEST_F(NewPackControllerTest, LevelsNeededDependOnPacksUnlocked) {
    // The pairs 2 and 3, then 19 and 20, sit on either side of a step, so a border that is off by
    // one shows up.
    const std::map<int, int> needed{{0, 2}, {1, 3}, {2, 5}, {3, 10}, {19, 10}, {20, 20}, {146, 20}};
    for (const auto& [unlocked, levels] : needed) {
        prefs::SetInt("totalPack", unlocked);
        EXPECT_EQ(Packs::LevelsToUnlockNewPack(), levels) << unlocked << " unlocked";
    }
}

TEST_F(NewPackControllerTest, UnlocksComeAfter2Then3Then5ThenEvery10ThenEvery20Levels) {
    // The last unlock comes at 2720 clears, which leaves 280 more to show that nothing is counted
    // afterwards.
    const std::vector<int> unlocks = ClearLevels(0, 3000);
    ASSERT_EQ(unlocks.size(), 147u);
    // Levels cleared (counted from 1) when the k-th pack unlocks.
    const std::map<std::size_t, int> clearedAtUnlock{{1, 2},     {2, 5},     {3, 10},    {4, 20},
                                                     {20, 180},  {21, 200},  {22, 220},  {147, 2720}};
    for (const auto& [k, cleared] : clearedAtUnlock) EXPECT_EQ(unlocks[k - 1] + 1, cleared) << "unlock " << k;
    // Levels are stored from zero, so the 2720th clear is level 2719.
    EXPECT_EQ(prefs::GetInt("NearestLevelUnlockPack"), 2719);
    EXPECT_EQ(Packs::GetLevelProgressUnlockPack(), 0) << "clears after the last unlock count nothing";
}

TEST_F(NewPackControllerTest, EachUnlockNamesItsPackAndTheLastReportsOutOfPack) {
    Packs::IncreaseTotalPackUnlocked();
    // The name is looked up with the total from before the increase: index 0, Pack138.
    EXPECT_EQ(log_.Lines(engine::LogLevel::Info), std::vector<std::string>{"Pack138 has been unlock"});

    prefs::SetInt("totalPack", 145);
    // Goes from 145 to 146, which leaves one pack, so the event must not fire yet.
    Packs::IncreaseTotalPackUnlocked();
    EXPECT_TRUE(Packs::HasPackToUnlock());
    EXPECT_EQ(OutOfPackEvents(), 0);

    Packs::IncreaseTotalPackUnlocked();
    EXPECT_EQ(log_.Lines(engine::LogLevel::Info).back(), "Pack137 has been unlock");
    EXPECT_EQ(Packs::GetTotalPackUnlocked(), 147);
    EXPECT_FALSE(Packs::HasPackToUnlock());
    EXPECT_EQ(OutOfPackEvents(), 1);

    // At the full total a further call changes nothing and sends no second event.
    Packs::IncreaseTotalPackUnlocked();
    EXPECT_EQ(Packs::GetTotalPackUnlocked(), 147) << "there is no 148th pack";
    EXPECT_EQ(OutOfPackEvents(), 1);
}

TEST_F(NewPackControllerTest, NewestPackLeadsTheFiveLevelsAfterItsUnlock) {
    for (int level : {0, 1, 100}) EXPECT_FALSE(Packs::NeedPackObjectInLevel(level)) << "no unlock yet, level " << level;

    Packs::OnPackUnlock(7);
    // The window runs from one to five levels after the unlock: 12 - 7 = 5 is still in, 13 - 7 = 6
    // is out.
    const std::map<int, bool> needs{{8, true}, {12, true}, {13, false}, {40, false}};
    for (const auto& [level, need] : needs) EXPECT_EQ(Packs::NeedPackObjectInLevel(level), need) << "level " << level;
}

// Stored progress beyond what it can mean reads as the nearest value it can, so the sums made
// with it (one more level, levels since the unlock) cannot overflow; the store keeps its value.
TEST_F(NewPackControllerTest, StoredProgressReadsWithinWhatItCanMean) {
    constexpr int HIGHEST = std::numeric_limits<int>::max();
    constexpr int LOWEST = std::numeric_limits<int>::min();
    const int packs = static_cast<int>(Packs::packNames.size());
    struct Case {
        std::string_view key;
        int stored;
        std::function<bool()> check;
    };
    // The nearest-level cases pair opposite extremes, where plain subtraction would overflow.
    // HIGHEST - 1 minus LOWEST is 4294967294, which 32 bits would wrap to -2 and so make an
    // ancient unlock look recent. In the reverse case the level lies far below the stored unlock
    // and still reads as needing the pack.
    const std::vector<Case> cases{
        {Packs::LEVEL_PROGRESS_KEY, HIGHEST, [] { return Packs::GetLevelProgressUnlockPack() == Packs::LEVELS_PER_LATE_UNLOCK; }},
        {Packs::LEVEL_PROGRESS_KEY, LOWEST, [] { return Packs::GetLevelProgressUnlockPack() == 0; }},
        {Packs::NEAREST_LEVEL_KEY, LOWEST, [] { return !Packs::NeedPackObjectInLevel(HIGHEST - 1); }},
        {Packs::NEAREST_LEVEL_KEY, HIGHEST, [] { return Packs::NeedPackObjectInLevel(LOWEST + 1); }},
        {Packs::TOTAL_PACK_KEY, HIGHEST, [packs] { return Packs::GetTotalPackUnlocked() == packs; }},
        {Packs::TOTAL_PACK_KEY, LOWEST, [] { return Packs::GetTotalPackUnlocked() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        const std::string key(c.key);
        prefs::SetInt(key, c.stored);
        EXPECT_TRUE(c.check());
        // Reads the raw preference, past the controller's limits, to show that the stored number
        // is untouched.
        EXPECT_EQ(prefs::GetInt(key), c.stored) << "reading rewrites nothing";
    }
    prefs::SetInt(std::string(Packs::LEVEL_PROGRESS_KEY), HIGHEST);
    // Adding one to the raw stored value would overflow. The increase has to start from the
    // limited reading, and the result still reads as the cap.
    Packs::IncreaseLevelProgressUnlockPack();
    EXPECT_EQ(Packs::GetLevelProgressUnlockPack(), Packs::LEVELS_PER_LATE_UNLOCK);
}

TEST_F(NewPackControllerTest, OldUserGetsAZeroTotalAndAnExistingTotalStays) {
    Packs::UpdateNewPackForOldUser();
    // A missing total also reads as 0, so the key itself is checked to prove that a value was
    // written.
    EXPECT_TRUE(prefs::HasKey("totalPack"));
    EXPECT_EQ(Packs::GetTotalPackUnlocked(), 0);

    // A total above zero shows that a repeated call does not wipe earned packs.
    prefs::SetInt("totalPack", 4);
    Packs::UpdateNewPackForOldUser();
    EXPECT_EQ(Packs::GetTotalPackUnlocked(), 4);
}

}  // namespace
