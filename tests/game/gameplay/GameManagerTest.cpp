// The level controller: starting levels (and the tutorial), time-up and continue, the clear and
// what follows it, the per-frame gate of play, the hint, and coming back to the app.
#include "game/gameplay/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/ads/AdsLimiter.h"
#include "game/ads/SessionFlag.h"
#include "game/data/GameData.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/PlayAreaRig.h"
#include "game/levels/NewPackController.h"
#include "game/screens/GameState.h"
#include "game/services/PlatformServices.h"
#include "game/services/RecordingAnalytics.h"

namespace {

using brimvale_test::AnalyticsRig;
using brimvale_test::ValueOf;
using playarea::PlayAreaRig;
using playarea::RigOptions;
using VUzizuzezo::AnalyticsValue;
using Names = std::vector<std::string>;

// Keeps the events recorded under the sink named "first", in the order they arrived. Tests compare
// the whole list with one expected list, so an extra, a missing or a reordered event fails, not
// just a wrong name.
Names OrdinaryEvents(const AnalyticsRig& analytics) {
    Names names;
    for (const auto& event : analytics.events) {
        if (event.sink == "first") names.push_back(event.name);
    }
    return names;
}

// Returns the earliest "first" event of that name, or null if there is none. The pointer refers to
// the element in the rig's own list, so callers assert it is not null and read it before running
// anything that could record more events.
const brimvale_test::RecordedEvent* FindEvent(const AnalyticsRig& analytics, const std::string& name) {
    const auto found = std::find_if(analytics.events.begin(), analytics.events.end(),
                                    [&name](const auto& event) { return event.sink == "first" && event.name == name; });
    return found == analytics.events.end() ? nullptr : &*found;
}

TEST(GameManagerTest, TutorialLevelStartsWithoutCountClockOrLevelEvent) {
    PlayAreaRig rig;
    AnalyticsRig analytics;
    GameData::SetCurrentLevel(0);
    // 7 and -1 are marker values that no level start would produce here. Finding both unchanged
    // afterwards shows that the tutorial start wrote neither the object count nor the clock,
    // rather than happening to write the same value.
    rig.level->SetObjectCount(7);
    rig.clock->SetRemainTime(-1.0f);

    rig.level->StartNewLevel();

    EXPECT_TRUE(rig.level->IsStarted());
    EXPECT_FALSE(rig.level->DisableTouch());
    EXPECT_EQ(rig.level->ObjectCount(), 7);
    EXPECT_EQ(rig.clock->RemainTime(), -1.0f) << "level 0 has no clock";
    // The exact list also rules out the "START" event that the test below expects from an ordinary
    // level.
    EXPECT_EQ(OrdinaryEvents(analytics), (Names{"PlayWithInternet", "StartTutorial"}));
}

TEST(GameManagerTest, LevelStartFillsThePlayAreaAndSetsTheClock) {
    PlayAreaRig rig(RigOptions{.kinds = 12});
    AnalyticsRig analytics;
    GameData::SetCurrentLevel(1);
    rig.level->StartNewLevel();

    EXPECT_EQ(rig.level->CurrentLevel(), 1);
    // The count is in triples, not objects: 10 here becomes 30 objects and 10 pairs once the spawn
    // has ended.
    EXPECT_EQ(rig.level->ObjectCount(), 10);
    EXPECT_EQ(rig.clock->MAXTime(), 480.0f);
    EXPECT_TRUE(rig.selection->IsSpawning());
    const AnalyticsValue one{std::string("1")};
    const auto* start = FindEvent(analytics, "START");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(ValueOf(*start->parameters, "level"), one);

    // Spawning goes on over many frames after StartNewLevel returns, so the totals below hold only
    // once the flag drops. The ten second limit makes a spawn that never ends fail here instead of
    // hanging.
    ASSERT_TRUE(rig.Harness().RunUntil([&] { return !rig.selection->IsSpawning(); }, 10.0));
    EXPECT_EQ(rig.selection->DragableObjects().size(), 30u);
    EXPECT_EQ(rig.selection->PairCount(), 10);
}

TEST(GameManagerTest, RestartAndClearMoveTheStartIndexByTheirShare) {
    {
        SCOPED_TRACE("a restart of 10 triples moves it by 5 before the kinds are chosen");
        PlayAreaRig rig(RigOptions{.kinds = 12});
        GameData::SetCurrentLevel(1);
        // The argument true marks the start as a restart. Starting from index 0, 10 triples move
        // it to 5.
        rig.level->StartNewLevel(true);
        EXPECT_EQ(GameData::GetCurrentStartIndex(), 5);
        ASSERT_TRUE(rig.Harness().RunUntil([&] { return !rig.selection->IsSpawning(); }, 10.0));
        const auto& objects = rig.selection->DragableObjects();
        // Index 0 is the first kind chosen for the level, and the object's name tells which of the
        // rig's 12 kinds that was. "kind5" shows that the choice began at the moved index; had the
        // index moved after the choice, this would still be the kind at index 0.
        const auto first = std::find_if(objects.begin(), objects.end(), [](const DragableObject* o) { return o->Index() == 0; });
        ASSERT_NE(first, objects.end());
        EXPECT_EQ((*first)->GetGameObject().Name(), "kind5(Clone)");
    }
    {
        SCOPED_TRACE("a clear of 10 triples moves it by 7");
        PlayAreaRig rig;
        GameData::SetCurrentLevel(1);
        // Level and count are set by hand so that OnClear can run without spawning a level first.
        // The count matters, because the size of the index move depends on it.
        rig.level->currentLevel = 1;
        rig.level->SetObjectCount(10);
        rig.level->OnClear();
        EXPECT_EQ(GameData::GetCurrentStartIndex(), 7);
    }
}

TEST(GameManagerTest, ClearRecordsTheLevelAndAdvancesTheProfile) {
    PlayAreaRig rig;
    AnalyticsRig analytics;
    std::vector<int> posted;
    // Stands in for the leaderboard service and keeps each total it is sent. The lambda holds a
    // reference to the local vector, so it must not be called after this test body ends.
    PlatformServices::values.PostTotalLevel = [&posted](int total) { posted.push_back(total); };
    GameData::SetCurrentLevel(3);
    rig.level->currentLevel = 3;
    rig.level->SetObjectCount(26);

    rig.level->OnClear();

    EXPECT_TRUE(rig.level->DisableTouch());
    // One clear reports three different numbers for level 3: "Clear" carries 3, "level_end"
    // carries the profile's new level 4, and the leaderboard gets 5. OnClear therefore has to
    // advance the profile while still holding on to the level that was cleared.
    EXPECT_EQ(GameData::GetCurrentLevel(), 4);
    EXPECT_EQ(rig.level->CurrentLevel(), 3) << "the controller keeps the cleared level";
    EXPECT_EQ(OrdinaryEvents(analytics), (Names{"CompleteLevel3", "level_end", "Clear"}));
    const auto* end = FindEvent(analytics, "level_end");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(ValueOf(*end->parameters, "level"), AnalyticsValue{std::string("4")});
    EXPECT_EQ(ValueOf(*end->parameters, "success"), AnalyticsValue{true});
    // A cleared level sends "level_end" without a placement, so the key must be absent altogether,
    // not present with an empty value.
    EXPECT_FALSE(end->parameters->Contains("param_placement"));
    const auto* clear = FindEvent(analytics, "Clear");
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(ValueOf(*clear->parameters, "level"), AnalyticsValue{std::string("3")}) << "the cleared level";
    EXPECT_EQ(posted, (std::vector<int>{5})) << "the leaderboard gets the new level + 1";
}

TEST(GameManagerTest, TimeUpDropsTheTouchAndContinueGivesSixtySeconds) {
    PlayAreaRig rig;
    AnalyticsRig analytics;
    const auto triples = rig.PlaceTriples(2);
    rig.Ready(3, 400.0f);
    // The press goes through the input queue and is handled in the next step, so time runs out
    // while a finger is really held on an object.
    engine::Input::Current().QueuePointerDown(rig.ScreenPointOf(triples[0][0]->GetTransform().Position()));
    rig.Step();
    ASSERT_TRUE(rig.selection->MouseState());

    rig.level->OnTimeUp();
    EXPECT_FALSE(rig.selection->MouseState());
    EXPECT_TRUE(rig.level->DisableTouch());
    const auto* timeUp = FindEvent(analytics, "TimeUp");
    ASSERT_NE(timeUp, nullptr);
    EXPECT_EQ(ValueOf(*timeUp->parameters, "Level"), AnalyticsValue{std::string("3")});
    // The release lands on the same object as the press. If OnTimeUp had left the touch open, this
    // would complete a tap and the object would be chosen.
    engine::Input::Current().QueuePointerUp(rig.ScreenPointOf(triples[0][0]->GetTransform().Position()));
    rig.Step();
    EXPECT_TRUE(rig.selection->ChosenObjects().empty()) << "the dropped touch selects nothing";

    rig.level->OnContinue();
    EXPECT_FALSE(rig.level->DisableTouch());
    // Both the remaining time and the maximum become 60, although the rig was readied with 400.
    EXPECT_EQ(rig.clock->RemainTime(), 60.0f);
    EXPECT_EQ(rig.clock->MAXTime(), 60.0f) << "whatever the level's time";
}

TEST(GameManagerTest, EachFrameGatesTheAdBreakTimer) {
    struct Case {
        const char* what;
        int level;
        bool pairsLeft;
        bool touchBlocked;
        bool spawning;
        bool runningBefore;
        bool runningAfter;
    };
    // In the first four rows the flag starts at the opposite of the expected value, so a frame
    // that leaves it alone fails. The last two rows start from both values and expect no change:
    // with no triple left, the frame does not write the flag at all.
    const Case cases[] = {
        {"play runs the timer", 3, true, false, false, false, true},
        {"the tutorial level does not", 0, true, false, false, true, false},
        {"blocked touches pause it", 3, true, true, false, true, false},
        {"spawning pauses it", 3, true, false, true, true, false},
        {"no triple left leaves it running", 3, false, false, false, true, true},
        {"no triple left leaves it paused", 3, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAreaRig rig;
        if (c.pairsLeft) rig.PlaceTriples(1);
        rig.Ready(c.level);
        rig.level->SetDisableTouch(c.touchBlocked);
        rig.selection->SetIsSpawning(c.spawning);
        VUzizuzezo::Ads::AdsLimiter::values.IsAdBreakTimerRunning = c.runningBefore;
        // One frame is enough, because the gate is worked out anew on each update and not only
        // when a state changes.
        rig.Step();
        EXPECT_EQ(VUzizuzezo::Ads::AdsLimiter::values.IsAdBreakTimerRunning, c.runningAfter);
    }
}

TEST(GameManagerTest, HintCompletesTheSelectionOrTakesTheLastListedKind) {
    struct Case {
        const char* what;
        // Each tap is a kind and the position of the object within that kind's triple, so {0, 2}
        // is the third object of kind 0.
        std::vector<std::pair<int, int>> taps;
        int matchedKind;
    };
    const Case cases[] = {
        {"two of kind A selected", {{0, 0}, {0, 2}}, 0},
        {"nothing selected: the kind of the last listed object", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAreaRig rig;
        // Three kinds of three objects are listed kind by kind, so with no selection the last
        // listed object belongs to kind 2, and that whole triple is expected to go.
        const auto triples = rig.PlaceTriples(3);
        rig.Ready(5);
        for (const auto& [kind, i] : c.taps) rig.Tap(*triples[static_cast<std::size_t>(kind)][static_cast<std::size_t>(i)]);
        ASSERT_TRUE(rig.level->CanUseBooster());

        rig.level->OnHint();
        for (const DragableObject* object : triples[static_cast<std::size_t>(c.matchedKind)]) EXPECT_FALSE(rig.InPlay(object));
        // The matched objects leave the list at once, 9 - 3 = 6, and a partial selection is used
        // up with them. The pair count is read only after 0.75 s, when the lift and the match that
        // follows have had time to finish.
        EXPECT_EQ(rig.selection->DragableObjects().size(), 6u);
        EXPECT_TRUE(rig.selection->ChosenObjects().empty());
        EXPECT_TRUE(rig.level->DisableTouch()) << "touches wait for the lift";
        // Touches come back within 0.25 s, before the pair count is checked, so the player does
        // not have to wait for the whole effect.
        rig.StepSeconds(0.25);
        EXPECT_FALSE(rig.level->DisableTouch());
        rig.StepSeconds(0.5);
        EXPECT_EQ(rig.selection->PairCount(), 2);
    }
}

TEST(GameManagerTest, BoostersNeedATripleAndNoSpawning) {
    PlayAreaRig rig;
    EXPECT_FALSE(rig.level->CanUseBooster()) << "an empty play area";
    rig.PlaceTriples(1);
    rig.Ready(5);
    EXPECT_TRUE(rig.level->CanUseBooster());
    rig.selection->SetIsSpawning(true);
    EXPECT_FALSE(rig.level->CanUseBooster());
    // OnHint is called directly here, without asking CanUseBooster first. It must refuse by
    // itself, since taking objects during a spawn would break up the list being filled.
    rig.level->OnHint();
    EXPECT_EQ(rig.selection->DragableObjects().size(), 3u) << "no hint while spawning";
}

TEST(GameManagerTest, AfterTheStarCountDownTheClearedLevelPicksTheNextScreen) {
    struct Case {
        int clearedLevel;
        int packProgress;
        double wait;
        const char* popup;
        int starChestGain;
    };
    const Case cases[] = {
        {0, 0, 1.5, "Clear", 12},
        {1, 1, 0.5, "NewPackProgress", 12},
        {2, 0, 0.5, "StarMultiple", 0},
        {3, 0, 0.5, "StarMultiple", 0},
        {4, 0, 0.5, "StatePiggyBankAnimation", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cleared level " + std::to_string(c.clearedLevel));
        PlayAreaRig rig;
        // All four popups exist in each case, so a wrong choice shows a wrong name instead of
        // nothing at all.
        for (const char* name : {"Clear", "NewPackProgress", "StarMultiple", "StatePiggyBankAnimation"}) {
            rig.AddPopup(name);
        }
        // Level 1 is the case with pack progress, and it is the one that leads to the pack popup.
        for (int i = 0; i < c.packProgress; ++i) NewPackController::IncreaseLevelProgressUnlockPack();
        rig.level->currentLevel = c.clearedLevel;
        rig.stateGame->StarCount = 12;

        rig.level->AfterClockAddStar();
        // The two waits bracket the delay by 0.1 s on each side. For level 0 nothing may show at
        // 1.4 s, and the popup must be there by 1.6 s plus its opening animation.
        rig.StepSeconds(c.wait - 0.1);
        EXPECT_TRUE(rig.stateManager->_showingPopups.empty()) << "nothing before the wait";
        EXPECT_EQ(GameData::GetStarChestProgress(), 0);
        rig.StepSeconds(0.2 + GameState::DEFAULT_UI_ANIMATION_DURATION);
        ASSERT_FALSE(rig.stateManager->_showingPopups.empty());
        EXPECT_EQ(rig.stateManager->_showingPopups.back()->GetGameObject().Name(), c.popup);
        // The 12 stars have reached the chest by now for "Clear" and "NewPackProgress". For the
        // other popups the chest is still at 0 when they open.
        EXPECT_EQ(GameData::GetStarChestProgress(), c.starChestGain);
    }
}

TEST(GameManagerTest, ComingBackShowsTheAppOpenAdOnlyWhenTheSessionFlagAllows) {
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag ? "flag set" : "flag cleared by a flow that left the app");
        PlayAreaRig rig;
        VUzizuzezo::Ads::SessionFlag::values.Enable = flag;
        const int sessions = GameData::GetSessions();
        rig.Harness().SetApplicationPaused(true);
        rig.Harness().SetApplicationPaused(false);
        // The session count tells the two returns apart: it grows by one when the flag is set and
        // stays put when it is cleared. The cleared flag skips a single return, because coming
        // back sets it again.
        EXPECT_EQ(GameData::GetSessions(), sessions + (flag ? 1 : 0));
        if (!flag) {
            EXPECT_TRUE(VUzizuzezo::Ads::SessionFlag::values.Enable) << "the next return may show it";
        }
    }
}

}  // namespace
