// The player profile over the preference store: keys and defaults, booleans, the chest rules and
// their analytics milestones.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GameData.h"
#include "game/data/StoredCounter.h"
#include "game/services/RecordingAnalytics.h"
#include "support/LogCapture.h"

namespace {

using Kind = GameData::ValueKind;
using Trace = std::vector<std::string>;
namespace prefs = engine::PlayerPrefs;

// Checks GameData's static accessors against the preference store beneath them. The tests work
// from both ends: they set a raw key and read it through GameData, or change a value through
// GameData and look at the raw key. Each test gets its own engine and analytics rig, so counters
// start from their defaults unless the test sets them. The rig records what the chest and session
// counters send, which lets the milestone tests compare whole event lists.
class GameDataTest : public ::testing::Test {
protected:
    // Declared before rig_, so it is built first and destroyed last; swapping the two would
    // reverse both orders.
    engine::Engine engine_;
    brimvale_test::AnalyticsRig rig_;
};

// What one key must declare. Booleans carry their default as 0 or 1 in the same integer field, and
// the text key uses 0 there, its text default being checked separately.
struct ExpectedKey {
    Kind kind;
    int defaultValue;
};

// The profile as a fresh install must see it.
const std::map<std::string, ExpectedKey> FRESH_PROFILE{
    {"level", {Kind::Int, 0}},
    {"startIndex", {Kind::Int, 0}},
    {"diamond", {Kind::Int, 0}},
    {"hint", {Kind::Int, 5}},
    {"freeze", {Kind::Int, 5}},
    {"magnet", {Kind::Int, 3}},
    {"timeBooster", {Kind::Int, 3}},
    {"sound", {Kind::Bool, 1}},
    {"vibrate", {Kind::Bool, 1}},
    {"music", {Kind::Bool, 0}},
    {"gameData", {Kind::Text, 0}},
    {"LevelChestReward", {Kind::Int, 1}},
    {"ClaimLevelChestTime", {Kind::Int, 0}},
    {"StarChestProgress", {Kind::Int, 0}},
    {"ClaimStarChestTime", {Kind::Int, 0}},
    {"StarMultipleCount", {Kind::Int, 3}},
    {"HintBoosterAnim", {Kind::Bool, 0}},
    {"FreezeBoosterAnim", {Kind::Bool, 0}},
    {"usedHint", {Kind::Bool, 0}},
    {"usedFreeze", {Kind::Bool, 0}},
    {"session", {Kind::Int, 0}},
    {"isLoginLB", {Kind::Bool, 0}},
    {"spendCredits", {Kind::Int, 0}},
    {"DidTrackFacebookSpendCredits", {Kind::Bool, 0}},
    {"RemoveAds", {Kind::Bool, 0}},
};

TEST_F(GameDataTest, KeyListHoldsEveryKeyWithItsKindAndDefault) {
    std::map<std::string, ExpectedKey> listed;
    for (const GameData::ProfileKey& key : GameData::ProfileKeys()) {
        EXPECT_TRUE(key.defaultText.empty()) << key.name;
        // A map's emplace keeps the first entry and ignores a second one of the same name, so a
        // duplicate key shows up below as a map smaller than the list.
        listed.emplace(std::string(key.name), ExpectedKey{key.kind, key.defaultValue});
    }
    ASSERT_EQ(listed.size(), GameData::ProfileKeys().size()) << "no key is listed twice";
    // Equal sizes here, together with the lookup of every expected name below, prove the two sets
    // of keys are the same: a key added to the profile fails until the table has it too.
    ASSERT_EQ(listed.size(), FRESH_PROFILE.size());
    for (const auto& [name, expected] : FRESH_PROFILE) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(listed.contains(name));
        EXPECT_EQ(listed.at(name).kind, expected.kind);
        EXPECT_EQ(listed.at(name).defaultValue, expected.defaultValue);
    }
}

TEST_F(GameDataTest, FreshProfileReadsItsDefaults) {
    EXPECT_EQ(GameData::GetCurrentLevel(), 0);
    EXPECT_EQ(GameData::GetGem(), 0);
    EXPECT_EQ(GameData::GetHint(), 5);
    EXPECT_EQ(GameData::GetFreeze(), 5);
    EXPECT_EQ(GameData::GetMagnet(), 3);
    EXPECT_EQ(GameData::GetTimeBooster(), 3);
    EXPECT_TRUE(GameData::GetIsSound());
    EXPECT_TRUE(GameData::GetIsVibrate());
    EXPECT_FALSE(GameData::GetIsMusic());
    EXPECT_FALSE(GameData::HasSaveGame());
    EXPECT_TRUE(GameData::ShouldShowHintBoosterAnim());
    EXPECT_TRUE(GameData::ShouldShowFreezeBoosterAnim());
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 1);
    EXPECT_EQ(GameData::GetStarMultipleCount(), 3);

    // Built in the order of ProfileKeys because equality of ordered_json objects also compares
    // member order: the same values in another order would not match.
    nlohmann::ordered_json expected = nlohmann::ordered_json::object();
    for (const GameData::ProfileKey& key : GameData::ProfileKeys()) {
        const std::string name(key.name);
        const ExpectedKey& fresh = FRESH_PROFILE.at(name);
        if (fresh.kind == Kind::Int) expected[name] = fresh.defaultValue;
        // Booleans are expected as the numbers 0 and 1; a JSON true does not equal a JSON 1.
        if (fresh.kind == Kind::Bool) expected[name] = fresh.defaultValue;
        if (fresh.kind == Kind::Text) expected[name] = "";
    }
    EXPECT_EQ(GameData::ProfileToJson(), expected);
    EXPECT_TRUE(prefs::Store().All().empty()) << "reading writes nothing";
}

// Each integer operation works on its own key: a stored value is read back, a change lands in
// the store.
TEST_F(GameDataTest, IntegerOperationsUseTheirKeys) {
    // One operation on one key: how to read it, how to change it, and what the store must hold
    // afterwards when it held 40 before.
    struct Case {
        std::string key;
        std::function<int()> read;
        std::function<void()> change;
        int afterChangeFrom40;
    };
    // Increases add to the 40, such as 40 - 7 = 33 for "diamond" and 40 + 90 = 130 for
    // "spendCredits", while setters and the reset ignore it. "LevelChestReward" has an empty
    // change, so its row checks only the read and stays at 40.
    const std::vector<Case> cases{
        {"level", GameData::GetCurrentLevel, GameData::IncreaseLevel, 41},
        {"level", GameData::GetCurrentLevel, [] { GameData::SetCurrentLevel(12); }, 12},
        {"startIndex", GameData::GetCurrentStartIndex, [] { GameData::IncreaseStartIndex(9); }, 49},
        {"diamond", GameData::GetGem, [] { GameData::IncreaseGem(-7, "BuyHint"); }, 33},
        {"hint", GameData::GetHint, [] { GameData::IncreaseHint(2); }, 42},
        {"freeze", GameData::GetFreeze, [] { GameData::IncreaseFreeze(-1); }, 39},
        {"magnet", GameData::GetMagnet, [] { GameData::IncreaseMagnet(3); }, 43},
        {"magnet", GameData::GetMagnet, [] { GameData::SetMagnet(2); }, 2},
        {"timeBooster", GameData::GetTimeBooster, [] { GameData::IncreaseTimeBooster(4); }, 44},
        {"timeBooster", GameData::GetTimeBooster, [] { GameData::SetTimeBooster(1); }, 1},
        {"LevelChestReward", GameData::GetLevelChestRewardNext, [] {}, 40},
        {"StarChestProgress", GameData::GetStarChestProgress, [] { GameData::IncreaseStarChestProgress(5); }, 45},
        {"StarMultipleCount", GameData::GetStarMultipleCount, [] { GameData::IncreaseStarMultipleCount(1); }, 41},
        {"StarMultipleCount", GameData::GetStarMultipleCount, GameData::ResetStarMultipleCount, 3},
        {"session", GameData::GetSessions, GameData::IncreaseSession, 41},
        {"spendCredits", GameData::GetSpendCredits, [] { GameData::AddSpendCredits(90); }, 130},
        {"spendCredits", GameData::GetSpendCredits, [] { GameData::SetSpendCredits(300); }, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " -> " + std::to_string(c.afterChangeFrom40));
        // Writing 40 again for each row keeps rows that share a key independent of each other. No
        // default in the table is 40, so an accessor reading a missing or wrong key would be
        // noticed.
        prefs::SetInt(c.key, 40);
        EXPECT_EQ(c.read(), 40);
        c.change();
        // The fallback of -1 is no row's expected result, so a key that was never written cannot
        // pass.
        EXPECT_EQ(prefs::GetInt(c.key, -1), c.afterChangeFrom40);
    }
}

TEST_F(GameDataTest, BooleansReadTrueOnlyForOne) {
    // One flag with its accessors; setFalse is null for flags that have no call to clear them.
    struct Case {
        std::string key;
        std::function<bool()> read;
        std::function<void()> setTrue;
        std::function<void()> setFalse;
    };
    const std::vector<Case> cases{
        {"sound", GameData::GetIsSound, [] { GameData::SetIsSound(true); }, [] { GameData::SetIsSound(false); }},
        {"vibrate", GameData::GetIsVibrate, [] { GameData::SetIsViBrate(true); }, [] { GameData::SetIsViBrate(false); }},
        {"music", GameData::GetIsMusic, [] { GameData::SetIsMusic(true); }, [] { GameData::SetIsMusic(false); }},
        {"usedHint", GameData::UsedToUseHint, GameData::SaveUsedToUsedHint, nullptr},
        {"usedFreeze", GameData::UsedToUseFreeze, GameData::SaveUsedTouseFreeze, nullptr},
        {"isLoginLB", GameData::IsLoginedLB, GameData::LoginLB, GameData::NotLoginLB},
        {"DidTrackFacebookSpendCredits", GameData::DidTrackFacebookSpendCredits,
         GameData::SetTrackFacebookSpendCredits, nullptr},
        {"RemoveAds", GameData::IsRemoveAds, GameData::OnRemoveAds, GameData::DeleteRemoveAds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Runs before anything writes the key, so it sees the default. That holds only while each
        // key has a single row in the table.
        EXPECT_EQ(c.read(), FRESH_PROFILE.at(c.key).defaultValue == 1);
        // The values 2 and -1 tell a comparison with 1 from a test for non-zero: both must read
        // false.
        for (int stored : {1, 0, 2, -1}) {
            prefs::SetInt(c.key, stored);
            EXPECT_EQ(c.read(), stored == 1) << "stored " << stored;
        }
        // The loop above leaves -1 stored, so the 1 found next can only come from this call.
        c.setTrue();
        EXPECT_EQ(prefs::GetInt(c.key, -1), 1);
        // Calling an empty std::function throws std::bad_function_call, so flags without a setter
        // for false stop here.
        if (!c.setFalse) continue;
        c.setFalse();
        EXPECT_EQ(prefs::GetInt(c.key, -1), 0);
    }
}

TEST_F(GameDataTest, BoosterAnimationsShowWhileTheFlagIsZero) {
    // These flags are read the other way round from the booleans above: 0 means the animation is
    // still to be shown, and the tested non-zero values 1 and 2 mean it has been.
    struct Case {
        std::string key;
        std::function<bool()> shouldShow;
        std::function<void()> shown;
    };
    for (const Case& c : {Case{"HintBoosterAnim", GameData::ShouldShowHintBoosterAnim, GameData::ShowHintBoosterAnim},
                          Case{"FreezeBoosterAnim", GameData::ShouldShowFreezeBoosterAnim,
                               GameData::ShowFreezeBoosterAnim}}) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(c.shouldShow());
        prefs::SetInt(c.key, 2);
        EXPECT_FALSE(c.shouldShow());
        // Back to 0, so that the 1 read below comes from the call and not from the value stored
        // before.
        prefs::SetInt(c.key, 0);
        c.shown();
        EXPECT_EQ(prefs::GetInt(c.key, -1), 1);
        EXPECT_FALSE(c.shouldShow());
    }
}

// A spend larger than the balance goes through and leaves a debt: 30 - 50 = -20. Code that must
// refuse such a spend has to compare the balance first.
TEST_F(GameDataTest, CoinsAreNotClampedAtZero) {
    GameData::IncreaseGem(30);
    GameData::IncreaseGem(-50);
    EXPECT_EQ(GameData::GetGem(), -20);
}

TEST_F(GameDataTest, CountersSaturateInsteadOfWrapping) {
    GameData::IncreaseGem(std::numeric_limits<int>::max());
    GameData::IncreaseGem(1000);
    EXPECT_EQ(GameData::GetGem(), std::numeric_limits<int>::max());
    // Hints start at 5, so this step gives the lowest int plus 5 and does not saturate yet. The
    // next one, -1000, would pass the limit and must stop at it.
    GameData::IncreaseHint(std::numeric_limits<int>::min());
    GameData::IncreaseHint(-1000);
    EXPECT_EQ(GameData::GetHint(), std::numeric_limits<int>::min());
}

// Counters other code does arithmetic with read within what they can mean, so a damaged store
// cannot make level + 1 or chest × 5 overflow; the store keeps what it holds.
TEST_F(GameDataTest, CountersReadWithinTheirMeaningfulRange) {
    constexpr int HIGHEST = std::numeric_limits<int>::max();
    constexpr int LOWEST = std::numeric_limits<int>::min();
    // The highest chest number a level can lead to, by the rule that claiming uses: the display
    // level, which is level + 1, divided by the period, plus one.
    const int lastChest = (StoredCounter::LEVEL_MAX + 1) / GameData::LEVEL_CHEST_PERIOD + 1;
    struct Case {
        std::string key;
        std::function<int()> read;
        int stored;
        int reads;
    };
    const std::vector<Case> cases{
        {"level", GameData::GetCurrentLevel, HIGHEST, StoredCounter::LEVEL_MAX},
        {"level", GameData::GetCurrentLevel, -3, 0},
        {"level", GameData::GetCurrentLevel, 41, 41},
        {"startIndex", GameData::GetCurrentStartIndex, HIGHEST, StoredCounter::START_INDEX_MAX},
        {"startIndex", GameData::GetCurrentStartIndex, LOWEST, 0},
        {"startIndex", GameData::GetCurrentStartIndex, 900, 900},
        {"LevelChestReward", GameData::GetLevelChestRewardNext, HIGHEST, lastChest},
        {"LevelChestReward", GameData::GetLevelChestRewardNext, 0, 1},
        {"LevelChestReward", GameData::GetLevelChestRewardNext, 7, 7},
        {"StarChestProgress", GameData::GetStarChestProgress, HIGHEST, GameData::STAR_CHEST_MAX},
        {"StarChestProgress", GameData::GetStarChestProgress, LOWEST, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + std::to_string(c.stored));
        prefs::SetInt(c.key, c.stored);
        // A new capture per case, opened after the value is stored, so the count covers this
        // case's read alone.
        test::LogCapture log;
        EXPECT_EQ(c.read(), c.reads);
        // A value already in range reads silently; one pulled to a limit gives exactly one
        // warning. For "level", 41 is quiet while -3 reads as 0 and warns.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.stored == c.reads ? 0 : 1);
        EXPECT_EQ(prefs::GetInt(c.key, 0), c.stored) << "reading rewrites nothing";
    }
    // The home screen's chest rule: display level against chest number times the period.
    prefs::SetInt("LevelChestReward", HIGHEST);
    // Widened to 64 bits before multiplying, so the test's own product cannot overflow and hide a
    // chest number that is too large.
    EXPECT_LT(std::int64_t{GameData::GetLevelChestRewardNext()} * GameData::LEVEL_CHEST_PERIOD, HIGHEST);
}

TEST_F(GameDataTest, StarChestProgressIsCappedAtTheChest) {
    GameData::IncreaseStarChestProgress(900);
    // 900 + 300 would be 1200 and is held at 1000, and the excess is lost: taking 400 away below
    // gives 600, not 800.
    GameData::IncreaseStarChestProgress(300);
    EXPECT_EQ(GameData::GetStarChestProgress(), 1000);
    GameData::IncreaseStarChestProgress(-400);
    EXPECT_EQ(GameData::GetStarChestProgress(), 600) << "only the top is capped";
    GameData::ResetStarChestProgress();
    EXPECT_EQ(GameData::GetStarChestProgress(), 0);
    // Resetting the progress also counts as a claim, which is what drives the star chest
    // milestones.
    EXPECT_EQ(prefs::GetInt("ClaimStarChestTime", -1), 1);
}

TEST_F(GameDataTest, LevelChestIsNextDueAboveTheDisplayLevel) {
    // The next chest is worked out from the level, not counted up per claim. With a period of 5,
    // level 13 displays as 14 and 14 / 5 + 1 = 3, the same as for level 9; level 14 displays as 15
    // and gives 4.
    for (auto [level, next] : std::vector<std::pair<int, int>>{{0, 1}, {3, 1}, {4, 2}, {9, 3}, {13, 3}, {14, 4}}) {
        SCOPED_TRACE(level);
        GameData::SetCurrentLevel(level);
        GameData::OnClaimLevelChest();
        EXPECT_EQ(GameData::GetLevelChestRewardNext(), next);
    }
    // The claim counter goes up by one per call, six here, even when the next chest number did not
    // move.
    EXPECT_EQ(prefs::GetInt("ClaimLevelChestTime", -1), 6);
}

TEST_F(GameDataTest, ChestClaimsSendMilestonesOnlyOnTheirCounts) {
    // One claim past 20, the last star milestone. The level stays at 0 throughout, so the
    // milestones follow the number of claims and not the level reached.
    for (int claim = 0; claim < 21; ++claim) {
        GameData::OnClaimLevelChest();
        GameData::ResetStarChestProgress();
    }
    Trace level;
    Trace star;
    for (const std::string& entry : rig_.Trace()) {
        // rfind with position 0 matches only at the start of the entry, and substr(6) drops the
        // six characters of "first:" to leave the event name.
        if (entry.rfind("first:ua_claim_level_chest_", 0) == 0) level.push_back(entry.substr(6));
        if (entry.rfind("first:ua_claim_star_chest_", 0) == 0) star.push_back(entry.substr(6));
    }
    EXPECT_EQ(level, (Trace{"ua_claim_level_chest_2", "ua_claim_level_chest_4", "ua_claim_level_chest_6",
                            "ua_claim_level_chest_8", "ua_claim_level_chest_10"}));
    EXPECT_EQ(star, (Trace{"ua_claim_star_chest_4", "ua_claim_star_chest_8", "ua_claim_star_chest_12",
                           "ua_claim_star_chest_16", "ua_claim_star_chest_20"}));
    // Five level and five star milestones make ten events, each recorded once per sink, hence 20.
    EXPECT_EQ(rig_.events.size(), 20u) << "ordinary events, to both sinks, nothing else";
}

TEST_F(GameDataTest, SessionCountReachesTheEventLog) {
    // Starting from 4 shows that the event name carries the count after the increase:
    // user_play_SS5.
    prefs::SetInt("session", 4);
    GameData::IncreaseSession();
    EXPECT_EQ(GameData::GetSessions(), 5);
    EXPECT_EQ(rig_.MobileNames(), (Trace{"user_play_SS5"}));
    EXPECT_EQ(rig_.Trace(), (Trace{"limited:user_play_SS5"}));
}

TEST_F(GameDataTest, ClearingDeletesTheSavedLevelWhileAnEmptySaveKeepsTheKey) {
    GameData::SaveGame(R"({"level":3})");
    EXPECT_TRUE(GameData::HasSaveGame());
    EXPECT_EQ(GameData::GetGameData(), R"({"level":3})");

    GameData::ClearSaveGame();
    // Clearing removes the key itself, whereas the empty save below leaves it in place.
    // HasSaveGame is false for both, so it depends on the stored text and not on the key being
    // there.
    EXPECT_FALSE(prefs::HasKey("gameData"));
    EXPECT_FALSE(GameData::HasSaveGame());

    GameData::SaveGame("");
    EXPECT_TRUE(prefs::HasKey("gameData"));
    EXPECT_FALSE(GameData::HasSaveGame());
}

}  // namespace
