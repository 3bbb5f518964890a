// The advertisement break: its one-second count-down, the callback after an interstitial that
// fails, the back key, and the break the selection controller opens during a level.
#include "game/screens/StateAdbreak.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/ads/AdsLimiter.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/ScreenRig.h"

namespace {

constexpr const char* POPUP = "StateAdbreak";

// The fixture counts runs of the break's static callback. Tests drive the popup by time, sampling
// halfway through the count-down and again just after its end.
class StateAdbreakTest : public ::testing::Test {
protected:
    // rig_ is declared before popup_ and so is built first; popup_ is looked up among the screens
    // that rig_ has just created.
    explicit StateAdbreakTest(bool adNetwork = false)
        : rig_({&ScreenBuilders::AddChestAndBreakPopups}, playarea::RigOptions{.adNetwork = adNetwork}),
          popup_(rig_.Popup<StateAdbreak>(POPUP)) {
        StateAdbreak::values.callback = [this] { ++calls_; };
    }
    // The callback is static and captures this fixture, so it must be cleared before the fixture
    // dies, or a later break would call into a destroyed object.
    ~StateAdbreakTest() override { StateAdbreak::values.callback = nullptr; }

    screenrig::ScreenRig rig_;
    StateAdbreak& popup_;
    int calls_ = 0;
};

TEST_F(StateAdbreakTest, TheCallbackRunsOnceAfterTheCountDownAndAFailedInterstitial) {
    rig_.Screens().LoadPopup(POPUP);
    // The count-down starts after the opening animation, so durationIn is added to reach its
    // middle, where the fill is strictly between 0 and 1.
    rig_.StepSeconds(popup_.durationIn + StateAdbreak::COUNT_DOWN * 0.5);
    EXPECT_GT(popup_.Fill->FillAmount(), 0.0f);
    EXPECT_LT(popup_.Fill->FillAmount(), 1.0f);
    EXPECT_EQ(calls_, 0) << "still counting down";
    rig_.Back();
    EXPECT_EQ(rig_.Top(), POPUP) << "the back key does nothing";
    rig_.StepSeconds(StateAdbreak::COUNT_DOWN * 0.5 + 0.05);
    EXPECT_EQ(calls_, 1);
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    // Another second passes while the popup closes, which would reveal a second run of the
    // callback.
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(rig_.Top(), "");
}

class StateAdbreakInLevelTest : public StateAdbreakTest {
protected:
    StateAdbreakInLevelTest() : StateAdbreakTest(true) {}
};

TEST_F(StateAdbreakInLevelTest, ABreakDuringALevelGivesTouchesBackWhenItEnds) {
    playarea::PlayAreaRig& play = rig_.play;
    // Four triples are placed and one is matched, so objects remain and the level is still running
    // when the break opens.
    const auto triples = play.PlaceTriples(4);
    play.Ready(5, 100.0f);
    // Both timers are raised well ahead so that the pacing lets the break through at the next
    // match.
    VUzizuzezo::Ads::AdsLimiter::values.TimerForNextAdBreak = 200.0f;
    VUzizuzezo::Ads::AdsLimiter::values.TimerForNextInterTime = 200.0f;

    play.selection->ChosenObjects() = triples[0];
    play.selection->StartCoroutine(play.selection->MatchObjects(false));
    play.StepSeconds(0.5);
    ASSERT_EQ(rig_.Top(), POPUP);
    EXPECT_TRUE(play.level->DisableTouch());
    EXPECT_TRUE(GameData::HasSaveGame());

    rig_.StepSeconds(popup_.durationIn + StateAdbreak::COUNT_DOWN + 0.1);
    EXPECT_FALSE(play.level->DisableTouch()) << "the failed interstitial still ends the break";
    // Opening the break from the level replaced the fixture's callback, so the count stays at 0
    // although the break has ended; the touches given back show that the other callback ran.
    EXPECT_EQ(calls_, 0) << "the opener set its own callback";
}

}  // namespace
