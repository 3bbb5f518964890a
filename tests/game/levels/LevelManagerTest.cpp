// Level size and clock: the built-in tables, the custom rules' overrides and the repeat
// threshold.
#include "game/levels/LevelManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "game/levels/ICustomLevel.h"
#include "game/scenes/SettableValues.h"
#include "game/services/FirebaseRemoteConfigMgr.h"

namespace {

// A root rule with sub-rules keyed by the display level they match; records every display
// level it is asked with.
class FakeCustomLevel final : public ICustomLevel {
public:
    FakeCustomLevel(int count, int time) : count_(count), time_(time) {}

    // A display level can be added once: emplace keeps an existing entry and drops the new count
    // and time. The returned reference stays valid as more rules are added, since the map holds
    // pointers.
    FakeCustomLevel& AddSubLevel(int displayLevel, int count, int time) {
        return *subLevels_.emplace(displayLevel, std::make_unique<FakeCustomLevel>(count, time)).first->second;
    }

    const ICustomLevel& GetCustomLevel(int displayLevel) const override {
        asked.push_back(displayLevel);
        auto it = subLevels_.find(displayLevel);
        // Without a matching sub-rule the root answers for itself, so its own count and time then
        // decide.
        return it == subLevels_.end() ? *this : *it->second;
    }
    int GetObjectCountByLevel(int displayLevel) const override {
        asked.push_back(displayLevel);
        return count_;
    }
    int GetTimeByLevel(int displayLevel) const override {
        asked.push_back(displayLevel);
        return time_;
    }

    // Mutable because the interface's methods are const, yet each call has to be recorded.
    mutable std::vector<int> asked;

private:
    int count_;
    int time_;
    std::map<int, std::unique_ptr<FakeCustomLevel>> subLevels_;
};

class LevelManagerTest : public ::testing::Test {
protected:
    // Installed rules sit in static values and would otherwise carry over into the next test.
    void TearDown() override { SettableValues::ResetAll(); }

    FakeCustomLevel& InstallRules(int rootCount, int rootTime) {
        auto root = std::make_shared<FakeCustomLevel>(rootCount, rootTime);
        // The static values keep the root alive after the local pointer goes, so the returned
        // reference holds until they are reset or replaced.
        FirebaseRemoteConfigMgr::values.CustomLevelData = root;
        return *root;
    }
};

struct LevelCase {
    // Zero-based, one less than the display level that the rules are asked with.
    int level;
    int triples;
    float seconds;
};

TEST_F(LevelManagerTest, BuiltInTablesWithoutRemoteRules) {
    // In these cases the count climbs from 10 to 48 by level 5; after that, levels 10, 15, 20 and
    // 30 hold 60 and the others 48.
    const LevelCase cases[]{
        {0, 10, 0.0f},   {1, 10, 480.0f},  {2, 16, 460.0f},  {3, 26, 430.0f},  {4, 36, 470.0f},
        {5, 48, 490.0f}, {6, 48, 420.0f},  {8, 48, 460.0f},  {9, 48, 240.0f},  {10, 60, 355.0f},
        {11, 48, 265.0f}, {14, 48, 380.0f}, {15, 60, 520.0f}, {20, 60, 305.0f}, {22, 48, 320.0f},
        {29, 48, 520.0f}, {30, 60, 400.0f},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LevelManager::GetObjectCountByLevel(c.level), c.triples);
        // With no rules installed, the general getter and the built-in one must agree.
        EXPECT_EQ(LevelManager::GetDefaultObjectCountByLevel(c.level), c.triples);
        EXPECT_FLOAT_EQ(LevelManager::GetTimeByLevel(c.level), c.seconds);
    }
}

TEST_F(LevelManagerTest, PositiveOverridesWinAndTheRestFallsBack) {
    // The root gives -1 for both values, and anything not above zero counts as unset. Level 10,
    // for example, asks display level 11 and gets count 0 and time 200, so the count falls back to
    // 60 while the clock becomes 200.
    FakeCustomLevel& root = InstallRules(-1, -1);
    root.AddSubLevel(6, 33, -1);   // level 5: count only
    root.AddSubLevel(11, 0, 200);  // level 10: time only
    root.AddSubLevel(1, 12, 90);   // level 0: both, even on the tutorial

    EXPECT_EQ(LevelManager::GetObjectCountByLevel(5), 33);
    EXPECT_FLOAT_EQ(LevelManager::GetTimeByLevel(5), 490.0f);
    EXPECT_EQ(LevelManager::GetObjectCountByLevel(10), 60);
    EXPECT_FLOAT_EQ(LevelManager::GetTimeByLevel(10), 200.0f);
    EXPECT_EQ(LevelManager::GetObjectCountByLevel(0), 12);
    EXPECT_FLOAT_EQ(LevelManager::GetTimeByLevel(0), 90.0f);
    EXPECT_EQ(LevelManager::GetObjectCountByLevel(9), 48) << "the root's empty lists fall back";
    EXPECT_FLOAT_EQ(LevelManager::GetTimeByLevel(9), 240.0f);
    EXPECT_EQ(LevelManager::GetDefaultObjectCountByLevel(5), 48) << "the built-in branch ignores the rules";
}

TEST_F(LevelManagerTest, RulesAreAskedWithTheDisplayLevel) {
    FakeCustomLevel& root = InstallRules(0, 0);
    FakeCustomLevel& sub = root.AddSubLevel(8, 20, 100);

    EXPECT_EQ(LevelManager::GetObjectCountByLevel(7), 20);
    EXPECT_FLOAT_EQ(LevelManager::GetTimeByLevel(7), 100.0f);
    // Each of the two queries asks the root once for the matching rule, then that rule once for
    // its value. A query that passed 7, or also read the root's own numbers, would change these
    // lists.
    EXPECT_EQ(root.asked, (std::vector<int>{8, 8}));
    EXPECT_EQ(sub.asked, (std::vector<int>{8, 8}));
}

TEST_F(LevelManagerTest, RepeatThresholdFallsThenRisesToItsCap) {
    // From level 4 the threshold is 0.7 + 0.0005 * level: 0.702 at 4, 0.75 at 100, 0.7995 at 199.
    // It reaches the 0.8 cap at 200; uncapped, level 5000 would give 3.2.
    const std::map<int, float> points{{0, 0.9f},     {1, 0.9f},  {2, 0.8f},   {3, 0.8f},  {4, 0.702f},
                                      {100, 0.75f},  {199, 0.7995f}, {200, 0.8f}, {5000, 0.8f}};
    for (const auto& [level, threshold] : points) {
        EXPECT_NEAR(LevelManager::RepeatThresholdForLevel(level), threshold, 1e-6f) << "level " << level;
    }
}

}  // namespace
