// The booster selection: slot unlocks, the pre-booster switches and their stocks, and how Play
// starts the level (guard, interstitial, level-start logging).
#include "game/screens/StateBoosterSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdsLimiter.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/TimeUpAndBoosterRig.h"

namespace {

constexpr const char* SELECT = "StateBoosterSelect";

// Tests write the stored level, stocks and switches first and open the popup afterwards, since
// opening is when it reads them. Open waits until the popup has settled, which matters because
// Play is refused before that.
class StateBoosterSelectionTest : public ::testing::Test {
protected:
    StateBoosterSelection& Popup() { return rig.screens.Popup<StateBoosterSelection>(SELECT); }
    void Open() { rig.screens.Open(SELECT); }
    void Play() { rig.Tap(SELECT, "ButtonPlay"); }
    bool Started() { return rig.screens.play.level->IsStarted(); }
    // Lets the next interstitial request through the pacing.
    static void AllowInterstitial() {
        using VUzizuzezo::Ads::AdsLimiter;
        // The timer is put one second beyond the required interval, so the pacing cannot be the
        // reason when no interstitial appears.
        AdsLimiter::values.TimerForNextInterTime = AdsLimiter::values.AdInterTime + 1.0f;
    }
    bool Sent(const std::string& name) {
        const std::vector<std::string> events = rig.Events();
        return std::find(events.begin(), events.end(), name) != events.end();
    }

    boosterrig::Rig rig;
};

// The level is the stored one, which counts from zero; the two flags tell which slots must be
// unlocked at it.
struct UnlockCase {
    int level;
    bool magnet;
    bool time;
};

class StateBoosterSelectionUnlockTest : public StateBoosterSelectionTest,
                                        public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(StateBoosterSelectionUnlockTest, SlotsUnlockByTheStoredLevelAndLockedOnesAreSwitchedOff) {
    const UnlockCase& unlock = GetParam();
    GameData::SetCurrentLevel(unlock.level);
    GameData::SetMagnet(2);
    GameData::SetTimeBooster(2);
    // Both switches are on and both stocks filled before opening. A switch that reads off
    // afterwards was therefore turned off by the locked slot, and not by a default or an empty
    // stock.
    engine::PlayerPrefs::SetInt(StateBoosterSelection::MagnetKey, 1);
    engine::PlayerPrefs::SetInt(StateBoosterSelection::TimeKey, 1);
    Open();
    StateBoosterSelection& popup = Popup();
    // The label counts from one: stored level 13 reads "LEVEL 14".
    EXPECT_EQ(popup.LevelText->GetText(), "LEVEL " + std::to_string(unlock.level + 1));
    EXPECT_EQ(popup.MagnetUnlockedPart->ActiveSelf(), unlock.magnet);
    EXPECT_EQ(popup.MagnetLockedPart->ActiveSelf(), !unlock.magnet);
    EXPECT_EQ(popup.TimeUnlockedPart->ActiveSelf(), unlock.time);
    EXPECT_EQ(popup.TimeLockedPart->ActiveSelf(), !unlock.time);
    EXPECT_EQ(StateBoosterSelection::IsMagnetActive(), unlock.magnet);
    EXPECT_EQ(StateBoosterSelection::IsTimeActive(), unlock.time);
}

// The levels sit on both sides of each threshold: the magnet unlocks between stored levels 13 and
// 14, the time booster between 18 and 19.
INSTANTIATE_TEST_SUITE_P(Levels, StateBoosterSelectionUnlockTest,
                         ::testing::Values(UnlockCase{13, false, false}, UnlockCase{14, true, false},
                                           UnlockCase{18, true, false}, UnlockCase{19, true, true}),
                         [](const ::testing::TestParamInfo<UnlockCase>& param) {
                             return "Level" + std::to_string(param.param.level);
                         });

TEST_F(StateBoosterSelectionTest, TappingAStockedSlotTogglesItsSwitch) {
    // Stored level 20 is past both unlock thresholds, so the slot reacts to its stock and switch
    // alone.
    GameData::SetCurrentLevel(20);
    GameData::SetMagnet(2);
    Open();
    StateBoosterSelection& popup = Popup();
    EXPECT_EQ(popup.MagnetQuantity->GetText(), "2");
    EXPECT_TRUE(popup.MagnetDisactivePart->ActiveSelf());
    rig.Tap(SELECT, "MagnetSlotButton");
    EXPECT_TRUE(StateBoosterSelection::IsMagnetActive());
    EXPECT_TRUE(popup.MagnetActivePart->ActiveSelf());
    EXPECT_FALSE(popup.MagnetDisactivePart->ActiveSelf());
    rig.Tap(SELECT, "MagnetSlotButton");
    EXPECT_FALSE(StateBoosterSelection::IsMagnetActive());
    EXPECT_FALSE(popup.MagnetActivePart->ActiveSelf());
    EXPECT_TRUE(popup.MagnetDisactivePart->ActiveSelf());
}

TEST_F(StateBoosterSelectionTest, TheLastMagnetIsUsedAndTheNextSelectionShowsItOutOfStock) {
    GameData::SetCurrentLevel(20);
    GameData::SetMagnet(1);
    engine::PlayerPrefs::SetInt(StateBoosterSelection::MagnetKey, 1);
    Open();
    EXPECT_TRUE(Popup().MagnetActivePart->ActiveSelf());
    Play();
    // Play takes the magnet from the stock at once, but the switch stays on for the level that is
    // starting. Only the next opening, which finds a stock of 0, turns it off.
    EXPECT_EQ(GameData::GetMagnet(), 0);
    EXPECT_TRUE(Sent("startWithMagnet"));
    EXPECT_FALSE(Sent("startWithExtraTime"));
    EXPECT_TRUE(StateBoosterSelection::IsMagnetActive());
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.State(), "Game");

    // With no stock left, the out-of-stock part replaces both switch parts, so neither the active
    // nor the inactive one may show.
    Open();
    EXPECT_TRUE(Popup().MagnetOutOfStockPart->ActiveSelf());
    EXPECT_FALSE(Popup().MagnetActivePart->ActiveSelf());
    EXPECT_FALSE(Popup().MagnetDisactivePart->ActiveSelf());
    EXPECT_FALSE(StateBoosterSelection::IsMagnetActive());
}

TEST_F(StateBoosterSelectionTest, AnEmptySlotSwapsTheSelectionForItsShop) {
    GameData::SetCurrentLevel(20);
    GameData::SetTimeBooster(0);
    Open();
    // The tap on an empty slot does not toggle anything. The selection closes and the shop opens
    // in its place, so after settling only the shop may be open.
    rig.Tap(SELECT, "TimeSlotButton");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), "StateShopTime");
    EXPECT_FALSE(rig.screens.IsOpen(SELECT));
}

TEST_F(StateBoosterSelectionTest, PlayIsIgnoredWhileThePopupOpens) {
    GameData::SetCurrentLevel(2);
    // The popup is loaded directly because Open would wait until the opening is over. Two frames
    // later it is on top but still opening, so the first tap is dropped and the same tap works a
    // second later.
    rig.screens.Screens().LoadPopup(SELECT);
    rig.screens.Step(2);
    Play();
    EXPECT_EQ(rig.screens.Top(), SELECT);
    EXPECT_FALSE(Started());
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    Play();
    EXPECT_TRUE(Started());
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), "");
    EXPECT_EQ(rig.screens.State(), "Game");
}

TEST_F(StateBoosterSelectionTest, TheTutorialLevelStartsWithoutAnInterstitial) {
    boosterrig::ManualAdNetwork& ads = rig.InstallAds();
    GameData::SetCurrentLevel(0);
    Open();
    // An interstitial is allowed here on purpose, so the count of 0 comes from the level being the
    // first one and not from the pacing.
    AllowInterstitial();
    Play();
    EXPECT_EQ(ads.interstitials, 0);
    EXPECT_TRUE(Started());
}

TEST_F(StateBoosterSelectionTest, LaterLevelsStartJustAfterTheInterstitialEnds) {
    boosterrig::ManualAdNetwork& ads = rig.InstallAds();
    GameData::SetCurrentLevel(5);
    Open();
    AllowInterstitial();
    Play();
    ASSERT_EQ(ads.interstitials, 1);
    // Play has been accepted, but the level waits until the network reports the end of the
    // interstitial.
    EXPECT_FALSE(Started());
    boosterrig::Rig::EndInterstitial(ads);
    // Three frames are fewer than START_AFTER_AD_DELAY needs, so the level must still be waiting;
    // stepping the full delay on top of them starts it.
    rig.screens.Step(3);
    EXPECT_FALSE(Started());
    rig.screens.StepSeconds(StateBoosterSelection::START_AFTER_AD_DELAY);
    EXPECT_TRUE(Started());
}

TEST_F(StateBoosterSelectionTest, CloseButtonShowsOnlyWhenOpenedFromHome) {
    StateBoosterSelection::values.IsFromHome = true;
    Open();
    EXPECT_TRUE(Popup().ButtonClose->ActiveSelf());
    // Opening uses the flag up. That is why the second opening below, with nothing set again,
    // shows no close button.
    EXPECT_FALSE(StateBoosterSelection::values.IsFromHome);
    rig.Tap(SELECT, "Close");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), "");
    Open();
    EXPECT_FALSE(Popup().ButtonClose->ActiveSelf());
}

TEST_F(StateBoosterSelectionTest, BackKeyDoesNothing) {
    Open();
    rig.screens.Back();
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), SELECT);
}

// A case sets the three static values that describe where the selection was opened from, and lists
// the level events that Play must log, in order.
struct StartCase {
    const char* name;
    bool fromHome;
    bool restart;
    const char* lastScreen;
    std::vector<std::string> placements;
};

class StateBoosterSelectionStartTest : public StateBoosterSelectionTest,
                                       public ::testing::WithParamInterface<StartCase> {};

TEST_P(StateBoosterSelectionStartTest, LogsHowTheLevelWasStartedAndMovesOnOnRestart) {
    const StartCase& start = GetParam();
    GameData::SetCurrentLevel(3);
    const int startIndex = GameData::GetCurrentStartIndex();
    // These values are static and are read by the popup, so they have to be in place before it
    // opens.
    StateBoosterSelection::values.IsFromHome = start.fromHome;
    StateBoosterSelection::values.OpenWhenRestart = start.restart;
    StateBoosterSelection::values.LastScreen = start.lastScreen;
    Open();
    Play();
    EXPECT_EQ(rig.LevelPlacements(), start.placements);
    // A restart moves along the catalogue.
    EXPECT_EQ(GameData::GetCurrentStartIndex() > startIndex, start.restart);
    // Play clears what it has used, so the next opening does not count as a restart again or name
    // an old screen.
    EXPECT_FALSE(StateBoosterSelection::values.OpenWhenRestart);
    EXPECT_EQ(StateBoosterSelection::values.LastScreen, "");
}

// Two cases are restarts and only the last screen tells them apart. After "Fail" a single replay
// start is logged, while from "Pause" the running level is ended first and then started again.
INSTANTIATE_TEST_SUITE_P(
    Placements, StateBoosterSelectionStartTest,
    ::testing::Values(StartCase{"FromHome", true, false, "", {"level_start:play_home"}},
                      StartCase{"AfterAClear", false, false, "", {"level_start:play_next"}},
                      StartCase{"AfterAFail", false, true, "Fail", {"level_start:replay"}},
                      StartCase{"FromPause", false, true, "Pause", {"level_end:restart", "level_start:restart"}}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

}  // namespace
