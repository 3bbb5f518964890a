// The level-cleared popup: the chest-ready rule on the next button, the pack progress and its
// rounding, the pack block after a new pack, the rating prompt on next, the way home with and
// without an interstitial, and the back key.
#include "game/screens/StateClear.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsLimiter.h"
#include "game/core/ScreenNames.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameLogicController.h"
#include "game/levels/NewPackController.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/screens/FakeAdNetwork.h"
#include "game/screens/RatingCotroller.h"
#include "game/screens/ScreenRig.h"

namespace {

using VUzizuzezo::Ads::AdsLimiter;

// Writes the stored values directly, so a test can begin at any point of the pack track without
// playing levels. The popup reads them when it opens, so call this first.
void SetPackState(int unlocked, int progress) {
    engine::PlayerPrefs::SetInt(std::string(NewPackController::TOTAL_PACK_KEY), unlocked);
    engine::PlayerPrefs::SetInt(std::string(NewPackController::LEVEL_PROGRESS_KEY), progress);
}

// A null object counts as not shown. Only the object's own switch is looked at, not whether its
// parents are active.
bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }

// The fractions 0.125, 0.375 and 0.625 are exact in binary, so they give true halves: 12.5 goes to
// 12, 37.5 to 38 and 62.5 to 62. Rounding halves up would give 13 and 63.
TEST(StateClearRoundingTest, PercentSignFirstAndHalvesToEven) {
    EXPECT_EQ(StateClear::PercentText(0.4f), "%40");
    EXPECT_EQ(StateClear::PercentText(0.125f), "%12");
    EXPECT_EQ(StateClear::PercentText(0.375f), "%38");
    EXPECT_EQ(StateClear::PercentText(0.625f), "%62");
    EXPECT_EQ(StateClear::PercentText(1.0f / 3.0f), "%33");
    EXPECT_EQ(StateClear::PercentText(0.0f), "%0");
    EXPECT_EQ(StateClear::PercentText(1.0f), "%100");
    EXPECT_EQ(StateClear::RoundHalfToEven(2.5f), 2);
    EXPECT_EQ(StateClear::RoundHalfToEven(3.5f), 4);
    // Values just beside the half go to the nearer integer, so the even rule applies to exact ties
    // only.
    EXPECT_EQ(StateClear::RoundHalfToEven(2.4999f), 2);
    EXPECT_EQ(StateClear::RoundHalfToEven(2.5001f), 3);
}

// The fixture holds the level-end popups plus bare popups for the screens that the next button
// leads to. The cases differ in the stored profile, the pack state and one static flag, all set
// before the popup opens.
class StateClearTest : public ::testing::Test {
protected:
    StateClearTest() {
        // The next button opens one of these two by name, so they must exist for a test to see
        // where it leads.
        rig_.play.AddPopup(std::string(ScreenNames::BOOSTER_SELECT));
        rig_.play.AddPopup(std::string(ScreenNames::RATING));
        StateClear::values.ShouldShowNewPackPart = true;
    }
    // The flag is static and outlives the fixture, so it is put back even when a test stops
    // halfway.
    ~StateClearTest() override { StateClear::values.ShouldShowNewPackPart = true; }

    StateClear& Screen() { return rig_.Popup<StateClear>("Clear"); }
    void Close() {
        // The wait lets the closing end, so the next opening starts from a popup that has fully
        // left.
        rig_.Screens().ExitPopUp();
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    }
    // The level just cleared, with the profile already advanced past it and no chest due.
    void Cleared(int level) {
        // The level just played and the stored one differ by one: Cleared(5) leaves currentLevel
        // at 5 and the stored level at 6.
        rig_.play.level->currentLevel = level;
        GameData::SetCurrentLevel(level + 1);
        // A ready chest hides the next button, and the rating tests have to tap it.
        GameData::OnClaimLevelChest();
    }

    screenrig::ScreenRig rig_{&ScreenBuilders::AddLevelEndPopups};
};

struct ChestCase {
    int storedLevel;
    int starChest;
    bool nextShown;
};

TEST_F(StateClearTest, ReadyChestReplacesTheNextButtonWithTheNotice) {
    // Stored levels 4 and 9 are ready by level, even with 0 stars. Level 0 becomes ready by stars
    // between 999 and 1000. Level 3 with 500 stars meets neither rule.
    const ChestCase cases[] = {{3, 500, true}, {4, 500, false}, {0, 999, true}, {0, 1000, false}, {9, 0, false}};
    for (const ChestCase& chest : cases) {
        GameData::SetCurrentLevel(chest.storedLevel);
        // The increase adds to what is stored. Without the reset the 500 stars of the first two
        // cases would sum to 1000 and make the star chest ready too, hiding whether the level rule
        // works.
        GameData::ResetStarChestProgress();
        GameData::IncreaseStarChestProgress(chest.starChest);
        rig_.Open("Clear");
        EXPECT_EQ(Shown(&Screen().ButtonNext->GetGameObject()), chest.nextShown)
            << "level " << chest.storedLevel << ", stars " << chest.starChest;
        EXPECT_EQ(Shown(&Screen().TextReward->GetGameObject()), !chest.nextShown);
        Close();
    }
}

TEST_F(StateClearTest, PackProgressStartsAtTheLastShareAndFillsThisClearsShareBeforeTakingTouches) {
    // Two packs unlocked: the next one needs 5 levels; this clear is the third.
    SetPackState(2, 3);
    // Loaded directly and stepped once, because Open would wait a second and miss the starting
    // values. With 3 of 5 levels done, the bar starts at the share before this clear, 2/5 or 40
    // percent, and ends at 3/5 or 60 percent.
    rig_.Screens().LoadPopup("Clear");
    rig_.Step();
    EXPECT_TRUE(Shown(Screen().HasPackToUnlockPart.Get()));
    EXPECT_FALSE(Shown(Screen().NoPackToUnlockPart.Get()));
    EXPECT_EQ(Screen().ProgressText->GetText(), "%40");
    EXPECT_FLOAT_EQ(Screen().ProgressImage->FillAmount(), 0.4f);
    EXPECT_FALSE(Screen()._canvasGroup->BlocksRaycasts());

    // This lands about halfway through the fill. Frames do not hit the exact middle, so only the
    // bounds are checked, and the text is compared with the fill actually read.
    rig_.StepSeconds(StateClear::PROGRESS_DELAY + StateClear::PROGRESS_DURATION * 0.5);
    const float midway = Screen().ProgressImage->FillAmount();
    EXPECT_GT(midway, 0.4f);
    EXPECT_LT(midway, 0.6f);
    EXPECT_EQ(Screen().ProgressText->GetText(), StateClear::PercentText(midway));
    EXPECT_FALSE(Screen()._canvasGroup->BlocksRaycasts());

    rig_.StepSeconds(StateClear::PROGRESS_DURATION * 0.5 + 0.05);
    EXPECT_EQ(Screen().ProgressText->GetText(), "%60");
    EXPECT_FLOAT_EQ(Screen().ProgressImage->FillAmount(), 0.6f);
    // Touches come back only once the fill has reached its end, which is what keeps the buttons
    // from being used earlier.
    EXPECT_TRUE(Screen()._canvasGroup->BlocksRaycasts());
}

TEST_F(StateClearTest, NextIsRefusedWhileTheProgressFills) {
    SetPackState(2, 3);
    // Open waits one second, and the first tap must still fall into the fill. The further second
    // must end it, so the delay and duration of the progress have to add up to between about one
    // and two seconds.
    rig_.Open("Clear");
    rig_.Tap(*Screen().ButtonNext);
    EXPECT_EQ(rig_.Top(), "Clear");

    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    rig_.Tap(*Screen().ButtonNext);
    EXPECT_EQ(rig_.Top(), ScreenNames::BOOSTER_SELECT);
}

TEST_F(StateClearTest, NoProgressShowsZeroAndTakesTouchesAtOnce) {
    // With no progress there is no share to animate, so touches are already accepted after one
    // frame.
    SetPackState(1, 0);
    rig_.Screens().LoadPopup("Clear");
    rig_.Step();
    EXPECT_EQ(Screen().ProgressText->GetText(), "%0");
    EXPECT_FLOAT_EQ(Screen().ProgressImage->FillAmount(), 0.0f);
    EXPECT_TRUE(Screen()._canvasGroup->BlocksRaycasts());
}

TEST_F(StateClearTest, EveryPackUnlockedShowsTheOtherPartWithoutAnimation) {
    // The unlocked count equals the size of the pack list, so no next pack exists, whatever number
    // of packs the list holds.
    SetPackState(static_cast<int>(NewPackController::packNames.size()), 0);
    rig_.Screens().LoadPopup("Clear");
    rig_.Step();
    EXPECT_FALSE(Shown(Screen().HasPackToUnlockPart.Get()));
    EXPECT_TRUE(Shown(Screen().NoPackToUnlockPart.Get()));
    EXPECT_TRUE(Screen()._canvasGroup->BlocksRaycasts());
}

TEST_F(StateClearTest, PackBlockHidesRightAfterANewPackAndReturnsWhenThePopupLeaves) {
    StateClear::values.ShouldShowNewPackPart = false;
    rig_.Open("Clear");
    EXPECT_FALSE(Shown(Screen().NewPackPart.Get()));
    Close();
    // The popup restores the flag itself as it leaves, so hiding the block lasts for one showing
    // only.
    EXPECT_TRUE(StateClear::values.ShouldShowNewPackPart);
    rig_.Open("Clear");
    EXPECT_TRUE(Shown(Screen().NewPackPart.Get()));
}

TEST_F(StateClearTest, BackKeyDoesNothing) {
    rig_.Open("Clear");
    rig_.Back();
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig_.Top(), "Clear");
    EXPECT_EQ(rig_.State(), "Home");
}

// Each case says which level was cleared, which showing of the popup gets the tap, and what is
// known about earlier prompts; next is the popup that must then be on top.
struct RatingCase {
    const char* name;
    int clearedLevel;
    int showing;
    bool rated;
    // Days since the prompt was last shown; negative: never shown.
    int promptedDaysAgo;
    std::string_view next;
};

class StateClearRatingTest : public StateClearTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(StateClearRatingTest, NextOffersTheRatingOnceADay) {
    const RatingCase& rating = GetParam();
    Cleared(rating.clearedLevel);
    if (rating.rated) engine::PlayerPrefs::SetInt(RatingCotroller::RATE_KEY, 1);
    // Three situations come from one number: -1 records nothing, 0 records a prompt and leaves the
    // clock alone, and 1 records it and then moves the clock 24 hours on.
    if (rating.promptedDaysAgo >= 0) {
        // The prompt is recorded before the clock moves, which is what makes the record old.
        TimeFromEventHelper::OnEventExecute(StateClear::RATING_KEY);
        rig_.play.Harness().AdvanceWallClock(std::chrono::hours(24) * rating.promptedDaysAgo);
    }
    // Runs showing - 1 times: not at all for the first showing, twice for the third. The opening
    // after the loop is the one that gets the tap.
    for (int earlier = 1; earlier < rating.showing; ++earlier) {
        rig_.Open("Clear");
        Close();
    }
    rig_.Open("Clear");
    // Makes sure that the popup's own count agrees with the case, since the prompt depends on it.
    ASSERT_EQ(Screen().count, rating.showing);

    rig_.Tap(*Screen().ButtonNext);
    EXPECT_EQ(rig_.Top(), rating.next);
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_FALSE(rig_.IsOpen("Clear"));
    if (rating.next == ScreenNames::RATING) {
        // Refused now means that the tap itself stored the time of the prompt, so another clear on
        // the same day would not offer it again.
        EXPECT_FALSE(TimeFromEventHelper::MeetConditionToExecuteNextEvent(StateClear::RATING_KEY))
            << "the prompt is recorded as shown today";
    }
}

// Level 1 prompts on the first showing, while level 5 prompts on the second but not on the first
// or third. The last three cases keep level 5 and the second showing, and change only the rated
// mark or the day of the last prompt.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateClearRatingTest,
    ::testing::Values(RatingCase{"SecondShowing", 5, 2, false, -1, ScreenNames::RATING},
                      RatingCase{"LevelOne", 1, 1, false, -1, ScreenNames::RATING},
                      RatingCase{"FirstShowing", 5, 1, false, -1, ScreenNames::BOOSTER_SELECT},
                      RatingCase{"ThirdShowing", 5, 3, false, -1, ScreenNames::BOOSTER_SELECT},
                      RatingCase{"AlreadyRated", 5, 2, true, -1, ScreenNames::BOOSTER_SELECT},
                      RatingCase{"PromptedToday", 5, 2, false, 0, ScreenNames::BOOSTER_SELECT},
                      RatingCase{"PromptedYesterday", 5, 2, false, 1, ScreenNames::RATING}),
    [](const ::testing::TestParamInfo<RatingCase>& param) { return std::string(param.param.name); });

// These tests start on the game screen with objects in the play area, so arriving at home and
// emptying the area are both real changes. The fake network holds an interstitial open until a
// test ends it.
class StateClearHomeTest : public StateClearTest {
protected:
    StateClearHomeTest() {
        network_ = &screenrig::InstallFakeAdNetwork();
        rig_.Screens().LoadState(ScreenNames::GAME);
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
        rig_.play.PlaceTriples(2);
    }

    void AllowInterstitial(bool allowed) {
        // A timer equal to the interval is already enough for the limiter; 0 is refused.
        AdsLimiter::values.TimerForNextInterTime = allowed ? AdsLimiter::values.AdInterTime : 0.0f;
    }

    void TapHome() {
        rig_.Open("Clear");
        rig_.Tap(*Screen().ButtonHome);
    }

    void ExpectHome() {
        // The wait covers the closing of the popup and the change of screen before anything is
        // checked.
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
        EXPECT_FALSE(rig_.IsOpen("Clear"));
        EXPECT_EQ(rig_.State(), "Home");
        EXPECT_TRUE(rig_.play.selection->DragableObjects().empty()) << "the play area is emptied";
    }

    screenrig::FakeAdNetwork* network_ = nullptr;
};

TEST_F(StateClearHomeTest, FirstTwoLevelsGoHomeWithoutAnInterstitial) {
    for (int level : {0, 1}) {
        Cleared(level);
        // The limiter would agree, so the missing interstitial is due to the level alone.
        AllowInterstitial(true);
        TapHome();
        ExpectHome();
        EXPECT_EQ(network_->interstitialsShown, 0) << "level " << level;
        // Goes back to the game screen, so the second level does not start from the home screen
        // that the first one ended on.
        rig_.Screens().LoadState(ScreenNames::GAME);
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    }
}

TEST_F(StateClearHomeTest, LaterLevelsShowTheWinHomeInterstitialFirst) {
    Cleared(5);
    AllowInterstitial(true);
    TapHome();
    // A whole second passes and the popup is still there. The way home therefore hangs on the end
    // of the interstitial and not on a timer.
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    ASSERT_EQ(network_->interstitialsShown, 1);
    EXPECT_EQ(VUzizuzezo::Ads::AdsManager::values.LastLocationShowAds, StateClear::HOME_AD_REASON);
    EXPECT_EQ(rig_.Top(), "Clear") << "home waits for the advertisement";
    EXPECT_EQ(rig_.State(), "Game");

    network_->EndInterstitial();
    ExpectHome();
}

TEST_F(StateClearHomeTest, WhileTheLimiterRefusesHomeIsAtOnce) {
    Cleared(5);
    // The same level as in the test before, so the limiter is the only difference. Its refusal
    // must not leave the player waiting: home follows with no interstitial to end.
    AllowInterstitial(false);
    TapHome();
    ExpectHome();
    EXPECT_EQ(network_->interstitialsShown, 0);
}

}  // namespace
