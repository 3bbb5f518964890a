// The time-up popup: its two layouts, the continues by advertisement and by coins, the coin
// advertisements with their daily limit, the no-thanks path and its counters.
#include "game/screens/StateTimeUp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateShop.h"
#include "game/screens/TimeUpAndBoosterRig.h"
#include "game/services/FirebaseRemoteConfigMgr.h"

namespace {

using namespace std::chrono_literals;

// Both the name the popup is opened under and the name that taps and lookups use.
constexpr const char* TIME_UP = "TimeUp";

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Shared ground for the time-up tests. Remote values, star counts and stored counters have to be
// set before Open, because the popup picks its layout and fills its labels as it opens.
class StateTimeUpTest : public ::testing::Test {
protected:
    StateTimeUp& Popup() { return rig.screens.Popup<StateTimeUp>(TIME_UP); }
    void Open() { rig.screens.Open(TIME_UP); }
    // Past the no-thanks button's wait and fade.
    void OpenAndWaitForNoThanks() {
        Open();
        rig.screens.StepSeconds(StateTimeUp::NO_THANKS_DELAY + StateTimeUp::NO_THANKS_FADE);
    }
    // The two parts are read separately, so a popup that shows both layouts, or neither, fails the
    // layout test.
    bool FreeLayout() { return Popup().FreePart->ActiveSelf(); }
    bool CoinLayout() { return Popup().CoinPart->ActiveSelf(); }

    boosterrig::Rig rig;
};

// The inputs are the remote option and whether today's free continue is already used; free and
// banner are the expected results. The name becomes the suffix of the test's name.
struct LayoutCase {
    const char* name;
    int option;
    bool freeContinueToday;
    bool free;
    bool banner;
};

class StateTimeUpLayoutTest : public StateTimeUpTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(StateTimeUpLayoutTest, ChoosesTheLayoutByTheRemoteOptionAndTheDailyFreeContinue) {
    const LayoutCase& layout = GetParam();
    FirebaseRemoteConfigMgr::values.optionLimitVideoContinue = layout.option;
    // Records the free continue as used today, which is what turns the daily option over to the
    // coin layout.
    if (layout.freeContinueToday) TimeFromEventHelper::OnEventExecute(StateTimeUp::FREE_CONTINUE);
    Open();
    StateTimeUp& popup = Popup();
    EXPECT_EQ(FreeLayout(), layout.free);
    EXPECT_EQ(CoinLayout(), !layout.free);
    // The banner does not simply follow the free layout: option 1 is free without it, because
    // nothing there is limited to once a day.
    EXPECT_EQ(popup.DailyFreeBanner->ActiveSelf(), layout.banner);
    EXPECT_EQ(popup.VideoReward->GetGameObject().ActiveSelf(), !layout.free);
    if (layout.free) {
        EXPECT_FLOAT_EQ(popup.panelPopup->SizeDelta().y, StateTimeUp::FREE_LAYOUT_HEIGHT);
        EXPECT_FLOAT_EQ(popup.RBackground->SizeDelta().y, StateTimeUp::FREE_LAYOUT_HEIGHT);
    } else {
        EXPECT_FLOAT_EQ(popup.panelPopup->SizeDelta().y, StateTimeUp::COIN_LAYOUT_HEIGHT);
        // The coin layout fixes both width and height of the background, while the free layout is
        // checked by height alone.
        EXPECT_EQ(popup.RBackground->SizeDelta(), StateTimeUp::COIN_LAYOUT_BACKGROUND);
    }
}

// Option 0 is free until the day's continue is used, 1 stays free even after that, and 2 asks for
// coins even before it. A value outside these, such as 7, has to fall back to the daily rule.
INSTANTIATE_TEST_SUITE_P(Options, StateTimeUpLayoutTest,
                         ::testing::Values(LayoutCase{"DailyFreeNotUsed", 0, false, true, true},
                                           LayoutCase{"DailyFreeUsedToday", 0, true, false, false},
                                           LayoutCase{"AlwaysFree", 1, true, true, false},
                                           LayoutCase{"AlwaysCoins", 2, false, false, false},
                                           LayoutCase{"UnknownOptionActsAsDaily", 7, false, true, true}),
                         [](const ::testing::TestParamInfo<LayoutCase>& param) {
                             // GoogleTest accepts just letters, digits and underscores in these
                             // suffixes, so the case names have no spaces.
                             return std::string(param.param.name);
                         });

TEST_F(StateTimeUpTest, FreeLayoutOffersTheCoinContinueOnlyWithTwoOptions) {
    FirebaseRemoteConfigMgr::values.continueWithTwoOption = false;
    Open();
    EXPECT_FALSE(Popup().ButtonCoinContinueFreePart->ActiveSelf());
    // The popup has to close and open again, since the option takes effect on opening.
    rig.screens.Screens().ExitPopUp();
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    FirebaseRemoteConfigMgr::values.continueWithTwoOption = true;
    Open();
    EXPECT_TRUE(Popup().ButtonCoinContinueFreePart->ActiveSelf());
}

TEST_F(StateTimeUpTest, RewardedContinueUsesUpTodaysFreeLayoutUntilTheNextDay) {
    // Installed before the popup opens, because the advertisement buttons cannot be tapped without
    // a network.
    boosterrig::ManualAdNetwork& ads = rig.InstallAds();
    Open();
    ASSERT_TRUE(FreeLayout());
    rig.Tap(TIME_UP, "VideoContinue");
    ASSERT_EQ(ads.rewardedVideos, 1);
    boosterrig::Rig::EndReward(ads, true);
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);

    // An empty name means that no popup is left open, so play goes on.
    EXPECT_EQ(rig.screens.Top(), "");
    EXPECT_FALSE(rig.screens.play.level->DisableTouch());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StateTimeUp::CONTINUE_COUNT), 1);
    EXPECT_TRUE(Has(rig.Events(), "CONTINUE"));

    // Opened again on the same day: the rewarded video has used up the free continue, so the coin
    // layout appears.
    Open();
    EXPECT_TRUE(CoinLayout());
    rig.screens.Screens().ExitPopUp();
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    // A full day ahead is a new date whatever the hour, which brings the free layout back.
    rig.screens.play.Harness().AdvanceWallClock(24h);
    Open();
    EXPECT_TRUE(FreeLayout());
}

TEST_F(StateTimeUpTest, UnrewardedContinueLosesTheLevel) {
    boosterrig::ManualAdNetwork& ads = rig.InstallAds();
    Open();
    rig.Tap(TIME_UP, "VideoContinue");
    boosterrig::Rig::EndReward(ads, false);
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), "Fail");
    EXPECT_FALSE(rig.screens.IsOpen(TIME_UP));
    // The key is written for a granted reward alone, so an unrewarded video does not use up the
    // day's free continue.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateTimeUp::FREE_CONTINUE));
}

TEST_F(StateTimeUpTest, AdvertisementButtonsCannotBeTappedWithoutAnAdvertisement) {
    // The two buttons belong to different layouts, so the popup is opened twice: option 2 shows
    // the coin advertisement and option 1 the continue by video.
    FirebaseRemoteConfigMgr::values.optionLimitVideoContinue = 2;
    Open();
    EXPECT_FALSE(Popup().VideoReward->IsInteractable());
    rig.screens.Screens().ExitPopUp();
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    FirebaseRemoteConfigMgr::values.optionLimitVideoContinue = 1;
    Open();
    EXPECT_FALSE(Popup().VideoContinue->IsInteractable());
}

TEST_F(StateTimeUpTest, CoinsExactlyThePriceContinueAndLeaveNothing) {
    FirebaseRemoteConfigMgr::values.optionLimitVideoContinue = 2;
    // Exactly the price is the lowest balance that may pay, so a strict comparison in the popup
    // would fail here.
    GameData::IncreaseGem(FirebaseRemoteConfigMgr::values.coinToContinue);
    // Touch is switched off beforehand so that the moment the level takes it back can be seen.
    rig.screens.play.level->SetDisableTouch(true);
    Open();
    rig.Tap(TIME_UP, "ButtonCoinContinue");
    // The coins are taken at the tap, before the balance on screen counts down, so an interrupted
    // animation cannot leave them unpaid.
    EXPECT_EQ(GameData::GetGem(), 0);
    EXPECT_EQ(GameData::GetSpendCredits(), FirebaseRemoteConfigMgr::values.coinToContinue);
    EXPECT_TRUE(Has(rig.Events(), "CoinContinue"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StateTimeUp::CONTINUE_COUNT), 1);
    // The level goes on only once the balance has counted down.
    EXPECT_TRUE(rig.screens.play.level->DisableTouch());
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(Popup().CoinValue->GetText(), "0");
    EXPECT_EQ(rig.screens.Top(), "");
    EXPECT_FALSE(rig.screens.play.level->DisableTouch());
    // The tolerance leaves room for the time the clock runs between the continue and this check.
    EXPECT_NEAR(rig.screens.play.clock->RemainTime(), GameManager::CONTINUE_TIME, 1.0f);
}

TEST_F(StateTimeUpTest, TooFewCoinsOpenTheCoinShopAndChargeNothing) {
    FirebaseRemoteConfigMgr::values.optionLimitVideoContinue = 2;
    // One coin short of the price, the highest balance that must be refused.
    GameData::IncreaseGem(FirebaseRemoteConfigMgr::values.coinToContinue - 1);
    Open();
    rig.Tap(TIME_UP, "ButtonCoinContinue");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), "Shop");
    // The popup stays open beneath the shop, so the player comes back to the same choice.
    EXPECT_TRUE(rig.screens.IsOpen(TIME_UP));
    EXPECT_EQ(GameData::GetGem(), FirebaseRemoteConfigMgr::values.coinToContinue - 1);
}

TEST_F(StateTimeUpTest, CoinAdvertisementsStopAtTenADayAndComeBackTheNextDay) {
    FirebaseRemoteConfigMgr::values.optionLimitVideoContinue = 2;
    boosterrig::ManualAdNetwork& ads = rig.InstallAds();
    // The coin shop's own keys: the daily count is one for both screens.
    engine::PlayerPrefs::SetInt(StateShop::VIDEO_COIN_COUNT, StateTimeUp::VIDEO_COIN_PER_DAY - 1);
    // Marks the stored count as today's; a count from an earlier day would be dropped and the full
    // number offered.
    TimeFromEventHelper::OnEventExecute(StateShop::VIDEO_COIN_KEY);
    Open();
    StateTimeUp& popup = Popup();
    // The label tells how many videos are left, not how many were watched: a stored count one
    // short of the daily number leaves 1.
    EXPECT_EQ(popup.VideoCoinCount->GetText(), "1");
    rig.Tap(TIME_UP, "VideoReward");
    boosterrig::Rig::EndReward(ads, true);
    // Long enough for the coins to fly and the balance to count up.
    rig.screens.StepSeconds(2.0);

    EXPECT_EQ(GameData::GetGem(), StateTimeUp::VIDEO_COIN_REWARD);
    EXPECT_EQ(popup.CoinValue->GetText(), std::to_string(StateTimeUp::VIDEO_COIN_REWARD));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StateShop::VIDEO_COIN_COUNT), StateTimeUp::VIDEO_COIN_PER_DAY);
    // Reaching the daily number switches the whole button over: no taps, the inactive part with
    // its countdown shown, and the badge around the count hidden.
    EXPECT_FALSE(popup.VideoReward->IsInteractable());
    EXPECT_TRUE(popup.InactivePart->ActiveSelf());
    EXPECT_FALSE(popup.ActivePart->ActiveSelf());
    EXPECT_FALSE(popup.VideoCoinCount->GetTransform().Parent()->GetGameObject().ActiveSelf());
    // The rig's day starts at 12:00 UTC with no local offset and runs to 23:59:59.
    EXPECT_THAT(popup.VideoTimeText->GetText(), ::testing::MatchesRegex("11:59:5[0-9]"));

    rig.Tap(TIME_UP, "VideoReward");
    // Still the one video from before, so the tap on the spent button started nothing.
    EXPECT_EQ(ads.rewardedVideos, 1);

    // The day began at noon and a few seconds have passed since, so twelve hours more lands just
    // after midnight.
    rig.screens.play.Harness().AdvanceWallClock(12h);
    rig.screens.Step();
    // The popup was open all along: a single step is enough for it to notice the new day, clear
    // the count and free the button.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateShop::VIDEO_COIN_COUNT));
    EXPECT_TRUE(popup.VideoReward->IsInteractable());
    EXPECT_TRUE(popup.ActivePart->ActiveSelf());
    rig.screens.Screens().ExitPopUp();
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    Open();
    // Uses the reference taken before the popup closed, which relies on the same popup object
    // serving both openings.
    EXPECT_EQ(popup.VideoCoinCount->GetText(), std::to_string(StateTimeUp::VIDEO_COIN_PER_DAY));
}

TEST_F(StateTimeUpTest, NoThanksTakesNoTapsInItsFirstTwoSeconds) {
    Open();
    rig.Tap(TIME_UP, "ButtonNoThanks");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    // The early tap is dropped, not kept for later: the popup is still on top after the settling
    // time.
    EXPECT_EQ(rig.screens.Top(), TIME_UP);
    rig.screens.StepSeconds(StateTimeUp::NO_THANKS_DELAY);
    rig.Tap(TIME_UP, "ButtonNoThanks");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), "Fail");
}

// The number of taps on no-thanks that ends the level: one with nothing to lose, two when the
// first tap has to show the stars at stake.
struct GiveUpCase {
    const char* name;
    int stars;
    int tapsToFail;
};

class StateTimeUpGiveUpTest : public StateTimeUpTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(StateTimeUpGiveUpTest, StarsToLoseAreShownBeforeTheLevelIsLost) {
    const GiveUpCase& giveUp = GetParam();
    GameData::SetCurrentLevel(6);
    rig.screens.play.stateGame->StarCount = giveUp.stars;
    OpenAndWaitForNoThanks();
    // Runs one time fewer than the taps needed: not at all without stars, and once for 12 stars,
    // where the tap opens the strip and the popup stays.
    for (int tap = 1; tap < giveUp.tapsToFail; ++tap) {
        rig.Tap(TIME_UP, "ButtonNoThanks");
        rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
        EXPECT_EQ(rig.screens.Top(), TIME_UP);
        EXPECT_TRUE(rig.Shown(TIME_UP, "LoseStar"));
        // The strip grows to its full height by animation, hence the tolerance of half a unit.
        EXPECT_NEAR(Popup()._rtLoseStar->SizeDelta().y, Popup()._rtLoseStarHeight, 0.5f);
        EXPECT_EQ(Popup()._textStarLoseQuantity->GetText(),
                  "<sprite name=\"star_sad\">" + std::to_string(giveUp.stars));
    }
    // The warning tap must not count as a loss; the event belongs to the tap that ends the level.
    EXPECT_FALSE(Has(rig.Events(), "GAME_OVER"));
    rig.Tap(TIME_UP, "ButtonNoThanks");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), "Fail");
    EXPECT_FALSE(rig.screens.IsOpen(TIME_UP));
    EXPECT_TRUE(Has(rig.Events(), "GAME_OVER"));
    // Compared as a whole list, so a second level-end placement, for example from the warning tap,
    // would fail.
    EXPECT_EQ(rig.LevelPlacements(), std::vector<std::string>{"level_end:time_up"});
}

INSTANTIATE_TEST_SUITE_P(Stars, StateTimeUpGiveUpTest,
                         ::testing::Values(GiveUpCase{"NoStars", 0, 1}, GiveUpCase{"SomeStars", 12, 2}),
                         [](const ::testing::TestParamInfo<GiveUpCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(StateTimeUpTest, LoseStripIsClosedAgainOnTheNextOpening) {
    rig.screens.play.stateGame->StarCount = 3;
    OpenAndWaitForNoThanks();
    rig.Tap(TIME_UP, "ButtonNoThanks");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    // Kept before closing, to be compared with the height after the next opening. The popup must
    // hold on to this value and not measure it again from a collapsed strip, or the strip could
    // never grow back.
    const float fullHeight = Popup()._rtLoseStarHeight;
    rig.screens.Screens().ExitPopUp();
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    Open();
    EXPECT_FALSE(rig.Shown(TIME_UP, "LoseStar"));
    EXPECT_FLOAT_EQ(Popup()._rtLoseStar->SizeDelta().y, 0.0f);
    EXPECT_FLOAT_EQ(Popup()._rtLoseStarHeight, fullHeight);
    // Without this check, two heights of zero would pass as equal.
    EXPECT_GT(fullHeight, 0.0f);
}

TEST_F(StateTimeUpTest, BackKeyDoesNothing) {
    // Waiting until no-thanks takes taps rules out that the back key is ignored just because of
    // that button's delay.
    OpenAndWaitForNoThanks();
    rig.screens.Back();
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), TIME_UP);
}

TEST_F(StateTimeUpTest, OpeningsAreCountedAndTheFifthIsReported) {
    // The first opening raises the count from 4 to 5 and is reported both ways; the second makes
    // it 6 and sends no report of its own.
    engine::PlayerPrefs::SetInt(StateTimeUp::TIME_UP_COUNT, 4);
    Open();
    EXPECT_TRUE(Has(rig.Events(), "TimeUp_5"));
    EXPECT_TRUE(Has(rig.LimitedEvents(), "TimeUp_5"));
    rig.screens.Screens().ExitPopUp();
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    Open();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StateTimeUp::TIME_UP_COUNT), 6);
    EXPECT_FALSE(Has(rig.Events(), "TimeUp_6"));
}

// Counts from a damaged store neither wrap past the int's limit nor show more videos than a day has.
TEST_F(StateTimeUpTest, CountsAtTheIntsLimitStayThereAndTheDailyVideosStayWithinTheDay) {
    engine::PlayerPrefs::SetInt(StateTimeUp::TIME_UP_COUNT, std::numeric_limits<int>::max());
    // Subtracting the smallest int from the daily number would overflow, so the count must be
    // brought into range first. The label then shows a full day's videos.
    engine::PlayerPrefs::SetInt(StateShop::VIDEO_COIN_COUNT, std::numeric_limits<int>::min());
    // Today's count, so the popup keeps it.
    TimeFromEventHelper::OnEventExecute(StateShop::VIDEO_COIN_KEY);
    Open();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StateTimeUp::TIME_UP_COUNT), std::numeric_limits<int>::max());
    EXPECT_EQ(Popup().VideoCoinCount->GetText(), std::to_string(StateTimeUp::VIDEO_COIN_PER_DAY));
}

TEST_F(StateTimeUpTest, ContinuesAreReportedAtEverySecond) {
    FirebaseRemoteConfigMgr::values.optionLimitVideoContinue = 2;
    // Starting at 1, the first round makes 2 and is reported, and the second makes 3 and is not.
    engine::PlayerPrefs::SetInt(StateTimeUp::CONTINUE_COUNT, 1);
    // Enough for exactly two continues, one in each round.
    GameData::IncreaseGem(FirebaseRemoteConfigMgr::values.coinToContinue * 2);
    for (int round = 0; round < 2; ++round) {
        Open();
        rig.Tap(TIME_UP, "ButtonCoinContinue");
        rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    }
    const std::vector<std::string> events = rig.Events();
    EXPECT_TRUE(Has(events, "Continue_2"));
    EXPECT_FALSE(Has(events, "Continue_3"));
    // The plain event goes out with both continues, whether or not the numbered one does.
    EXPECT_EQ(std::count(events.begin(), events.end(), "CONTINUE"), 2);
}

}  // namespace
