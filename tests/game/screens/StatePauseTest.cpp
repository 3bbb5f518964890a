// The pause popup over a running level: continue and home, with and without an interstitial,
// the back key, restart through the booster selection, and the two switches.
#include "game/screens/StatePause.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdsLimiter.h"
#include "game/ads/AdsManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/ComboBar.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/StateBoosterSelection.h"

namespace {

using VUzizuzezo::Ads::AdsLimiter;
using VUzizuzezo::Ads::AdsManager;

// The tests compare these as shared pointers, so it is the identity of the sprite that counts, not
// its picture. The fixture hands the same two to the popup.
const std::shared_ptr<const engine::Sprite> ON = engine::Sprite::FromIcon("on", {});
const std::shared_ptr<const engine::Sprite> OFF = engine::Sprite::FromIcon("off", {});

// The search includes inactive children and returns the first match. A missing name throws, so the
// test fails with that name instead of following a null pointer.
engine::Button& ButtonNamed(const GameState& screen, const std::string& name) {
    std::vector<engine::Button*> buttons = screen.GetGameObject().GetComponentsInChildren<engine::Button>(true);
    for (engine::Button* button : buttons) {
        if (button->Name() == name) return *button;
    }
    throw std::logic_error("no button " + name);
}

// Every test starts from a level in play, with the Game state loaded and a long tween running
// under the combo bar's id. That tween stands for the bar itself: the popup finds it by its id, so
// the tests can watch it being held and resumed.
class StatePauseTest : public ::testing::Test {
protected:
    // The rig is built with an ad network, without which the cases that expect an interstitial
    // could not pass.
    StatePauseTest() : rig_({&ScreenBuilders::AddOptionPopups}, {.kinds = 6, .adNetwork = true}) {
        pause_ = &rig_.Popup<StatePause>("Pause");
        // These four fields supply the pictures that the switches choose between, so they are
        // filled in before the popup is first opened.
        pause_->SoundOn = ON;
        pause_->SoundOff = OFF;
        pause_->VibrateOn = ON;
        pause_->VibrateOff = OFF;
        GameData::SetCurrentLevel(3);
        rig_.play.PlaceTriples(2);
        rig_.play.Ready(3);
        rig_.Screens().LoadState("Game");
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
        // A combo bar running down, which the pause holds.
        combo_ =
            engine::DoVirtualFloat(0.0f, 1.0f, 100.0f, [](float) {}).SetId(std::string(ComboBar::COMBO_BAR_TWEEN_ID));
    }

    // Goes through the game screen's own handler, as the pause button would, and then waits until
    // the popup is fully open, because it ignores the back key until then.
    void Pause() {
        rig_.play.stateGame->OnPauseClicked();
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    }
    void AllowInterstitial(bool allowed) {
        // A timer that has reached AdInterTime lets the next interstitial through, while 0 means
        // the wait has only just begun. The last location is cleared as well, so a name found
        // there later was written by the step under test.
        AdsLimiter::values.TimerForNextInterTime = allowed ? AdsLimiter::values.AdInterTime : 0.0f;
        AdsManager::values.LastLocationShowAds.clear();
    }
    void Tap(const std::string& button) {
        rig_.Tap(ButtonNamed(*pause_, button));
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    }

    screenrig::ScreenRig rig_;
    StatePause* pause_ = nullptr;
    engine::Tween combo_;
};

TEST_F(StatePauseTest, ThePauseButtonHoldsTheLevelAndTheCombo) {
    Pause();
    EXPECT_EQ(rig_.Top(), "Pause");
    EXPECT_TRUE(rig_.play.level->DisableTouch());
    // The tween was started in the fixture to last 100 seconds, so it can't have ended by itself
    // here; it is the pause that holds it.
    EXPECT_FALSE(combo_.IsPlaying());
}

TEST_F(StatePauseTest, ContinuingResumesTheLevelAndTheComboWithOrWithoutAnAd) {
    struct Case {
        const char* button;
        bool adAllowed;
    };
    // Close and ButtonContinue are two buttons for one way out, which is why the third case
    // expects the same ad location as the second. Each pass ends back in the running level, ready
    // for the next Pause.
    const Case cases[] = {{"Close", false}, {"Close", true}, {"ButtonContinue", true}};
    for (const Case& c : cases) {
        Pause();
        AllowInterstitial(c.adAllowed);
        Tap(c.button);
        EXPECT_EQ(rig_.Top(), "") << c.button;
        EXPECT_EQ(rig_.State(), "Game");
        EXPECT_FALSE(rig_.play.level->DisableTouch());
        EXPECT_TRUE(combo_.IsPlaying());
        EXPECT_EQ(AdsManager::values.LastLocationShowAds, c.adAllowed ? "PauseClose" : "");
    }
}

TEST_F(StatePauseTest, HomeLeavesTheLevelWithOrWithoutAnAd) {
    for (const bool adAllowed : {false, true}) {
        // Going home empties the selection, so each pass lays out its own objects.
        rig_.play.PlaceTriples(2);
        rig_.play.Ready(3);
        // The first pass is already in the Game state from the fixture; the second begins at Home
        // and has to load it again.
        if (rig_.State() != "Game") rig_.Screens().LoadState("Game");
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
        Pause();
        AllowInterstitial(adAllowed);
        Tap("ButtonHome");
        EXPECT_EQ(rig_.Top(), "");
        EXPECT_EQ(rig_.State(), "Home");
        EXPECT_TRUE(rig_.play.selection->DragableObjects().empty());
        // An ad on the way home is recorded under a location of its own, apart from that of the
        // close button.
        EXPECT_EQ(AdsManager::values.LastLocationShowAds, adAllowed ? "PauseHome" : "");
    }
}

TEST_F(StatePauseTest, TheBackKeyLeavesForHomeNotBackToTheLevel) {
    AllowInterstitial(false);
    // While the popup still opens the key is ignored.
    rig_.play.stateGame->OnPauseClicked();
    // No time has been stepped since the pause was requested, so the popup is still on its way in.
    rig_.Back();
    EXPECT_TRUE(rig_.IsOpen("Pause"));
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    // The same key after the popup has settled, and now it works. It takes the path of the home
    // button, not that of continue.
    rig_.Back();
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig_.Top(), "");
    EXPECT_EQ(rig_.State(), "Home");
}

TEST_F(StatePauseTest, RestartGoesThroughTheBoosterSelection) {
    // The fixture's builder covers the option popups; the popup that restart leads to is added
    // here, before it is needed.
    rig_.play.AddPopup("StateBoosterSelect");
    // Both values are static, so they are cleared first to make sure that what is read afterwards
    // was set by the restart. The checks here don't end the test early, so the last line gets to
    // clear the flag again even when one fails.
    StateBoosterSelection::values.OpenWhenRestart = false;
    StateBoosterSelection::values.LastScreen.clear();
    Pause();
    Tap("ButtonRestart");
    EXPECT_TRUE(StateBoosterSelection::values.OpenWhenRestart);
    EXPECT_EQ(StateBoosterSelection::values.LastScreen, "Pause");
    EXPECT_EQ(rig_.Top(), "StateBoosterSelect");
    EXPECT_FALSE(rig_.IsOpen("Pause"));
    StateBoosterSelection::values.OpenWhenRestart = false;
}

TEST_F(StatePauseTest, TheSwitchesFlipTheProfileAndTheirImages) {
    Pause();
    EXPECT_EQ(pause_->Sound->GetSprite(), ON);
    EXPECT_EQ(pause_->Vibrate->GetSprite(), ON);
    Tap("ButtonSound");
    Tap("ButtonVibrate");
    EXPECT_FALSE(GameData::GetIsSound());
    EXPECT_FALSE(GameData::GetIsVibrate());
    EXPECT_EQ(pause_->Sound->GetSprite(), OFF);
    EXPECT_EQ(pause_->Vibrate->GetSprite(), OFF);
    // Sound is tapped a second time to show that the switch works in both directions and doesn't
    // merely turn things off.
    Tap("ButtonSound");
    EXPECT_TRUE(GameData::GetIsSound());
    EXPECT_EQ(pause_->Sound->GetSprite(), ON);
}

}  // namespace
