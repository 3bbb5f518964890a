// The fail popup: restart through the booster selection, home with or without an interstitial,
// and the back key.
#include "game/screens/StateFail.h"

#include <gtest/gtest.h>

#include "game/ads/AdsLimiter.h"
#include "game/data/GameData.h"
#include "game/screens/StateBoosterSelection.h"
#include "game/screens/TimeUpAndBoosterRig.h"

namespace {

constexpr const char* FAIL = "Fail";

class StateFailTest : public ::testing::Test {
protected:
    // The Game state is loaded and settled before the popup opens, so each test starts with Fail
    // on top of a quiet Game state.
    StateFailTest() {
        GameData::SetCurrentLevel(4);
        rig.screens.Screens().LoadState("Game");
        rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
        rig.screens.Open(FAIL);
    }

    boosterrig::Rig rig;
};

TEST_F(StateFailTest, RestartReplaysTheLevelThroughTheBoosterSelection) {
    rig.Tap(FAIL, "ButtonRestart");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), "StateBoosterSelect");
    EXPECT_FALSE(rig.screens.IsOpen(FAIL));
    EXPECT_TRUE(StateBoosterSelection::values.OpenWhenRestart);
    EXPECT_EQ(StateBoosterSelection::values.LastScreen, "Fail");
}

TEST_F(StateFailTest, HomeGoesStraightHomeWhenNoInterstitialMayShow) {
    rig.Tap(FAIL, "ButtonHome");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), "");
    EXPECT_EQ(rig.screens.State(), "Home");
}

TEST_F(StateFailTest, HomeWaitsForTheInterstitialToEnd) {
    boosterrig::ManualAdNetwork& ads = rig.InstallAds();
    // One second past AdInterTime, so the waiting time between adverts no longer holds the
    // interstitial back. The test above leaves the timer alone and gets home without an advert.
    VUzizuzezo::Ads::AdsLimiter::values.TimerForNextInterTime = VUzizuzezo::Ads::AdsLimiter::values.AdInterTime + 1.0f;
    rig.Tap(FAIL, "ButtonHome");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    ASSERT_EQ(ads.interstitials, 1);
    // While the advert runs, neither the popup nor the state may change; the switch to Home goes
    // on only after EndInterstitial.
    EXPECT_EQ(rig.screens.Top(), FAIL);
    EXPECT_EQ(rig.screens.State(), "Game");
    boosterrig::Rig::EndInterstitial(ads);
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), "");
    EXPECT_EQ(rig.screens.State(), "Home");
}

TEST_F(StateFailTest, BackKeyDoesNothing) {
    rig.screens.Back();
    // A closing popup could need some frames to go, so the check waits until a change would have
    // shown.
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), FAIL);
}

}  // namespace
