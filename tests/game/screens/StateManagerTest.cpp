// The screen state machine: start-up, state switches, the popup stack and its timing, the
// shield, the back key, and names no screen has.
#include "game/screens/StateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/GameState.h"
#include "support/LogCapture.h"

namespace {

// A screen that keeps the base behaviour and records what the state machine asked of it.
class RecordingScreen : public GameState {
public:
    // One entry per OnEnter call, holding the isAnim flag it came with, so a test can check both
    // how often a screen was entered and whether it was told to animate.
    std::vector<bool> enters;
    int exits = 0;
    int backKeys = 0;
    int topRightHidden = 0;
    int topRightShown = 0;

    // The flag is stored first and the call is then forwarded, so the base entry still runs.
    // OnExit below counts and forwards in the same way.
    void OnEnter(bool isAnim) override {
        enters.push_back(isAnim);
        GameState::OnEnter(isAnim);
    }
    void OnExit(bool isAnim) override {
        ++exits;
        GameState::OnExit(isAnim);
    }
    // Unlike OnEnter and OnExit, these three overrides do not forward to the base: the call is
    // counted and nothing else happens on the screen.
    void OnKeyBack() override { ++backKeys; }
    void HideTopRightFunctionButton() override { ++topRightHidden; }
    void ShowTopRightFunctionButton() override { ++topRightShown; }
};

// Builds a StateManager with two states, three popups and a shield, then runs one frame so that
// start-up is over before a test body begins. Tests call the manager directly, move time on
// through the harness and read the result from the recorded calls, the canvases, the shield and
// the popup list.
class StateManagerTest : public ::testing::Test {
protected:
    StateManagerTest() {
        manager_ = &engine::GameObject::Create("StateManager").AddComponent<StateManager>();
        home_ = &Add("Home", manager_->states);
        game_ = &Add("Game", manager_->states);
        // The order here fixes the indices used with Popup(): 0 is Pause, 1 is Shop and 2 is
        // Setting.
        for (const char* name : {"Pause", "Shop", "Setting"}) popups_.push_back(&Add(name, manager_->popups));
        engine::GameObject& shield = engine::GameObject::Create("Shield");
        shield.AddComponent<engine::Canvas>();
        manager_->Shield = &engine::RectTransform::Create("Graphic", shield.GetTransform())
                                .GetGameObject()
                                .AddComponent<engine::Image>();
        // This first frame comes last because the state list, the popup list and the shield must
        // all be filled in before the manager starts up.
        harness_.Step();
    }

    // Makes a screen with its own canvas and a movable panel, and registers it in the given list;
    // that list alone decides whether it is a state or a popup. The anchors give the panel 80% of
    // the width (0.1 to 0.9) and 60% of the height (0.2 to 0.8).
    RecordingScreen& Add(const std::string& name, std::vector<engine::Ref<GameState>>& list) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<engine::Canvas>();
        auto& screen = object.AddComponent<RecordingScreen>();
        engine::RectTransform& panel = engine::RectTransform::Create("Panel", object.GetTransform());
        panel.SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
        screen.moveablePanel = &panel;
        list.push_back(&screen);
        return screen;
    }

    // A button over the whole screen that counts its clicks.
    static void CountTaps(GameState& screen, int& taps) {
        // Anchors from 0 to 1 with a zero size delta make the button exactly as large as its
        // parent, so a tap anywhere on the screen hits it.
        engine::RectTransform& rect = engine::RectTransform::Create("Button", screen.GetTransform());
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.GetGameObject().AddComponent<engine::Image>().SetRaycastTarget(true);
        // The listener keeps a reference to the caller's counter, so the counter must live as long
        // as the button can still be clicked.
        rect.GetGameObject().AddComponent<engine::Button>().onClick.AddListener([&taps] { ++taps; });
    }
    // A finger down and up in the middle of the screen.
    void Tap() {
        engine::Input& input = engine::Input::Current();
        const engine::Vector2 middle{100.0f, 100.0f};
        // Press and release are handled in separate frames. A tap therefore moves time on by two
        // steps, which also counts towards any transition that is running.
        input.QueuePointerDown(middle);
        harness_.Step();
        input.QueuePointerUp(middle);
        harness_.Step();
    }

    static bool CanvasOn(const GameState& screen) { return screen.ScreenCanvas()->Enabled(); }
    bool Shielded() const { return manager_->Shield->RaycastTarget(); }
    // Lists the popups from bottom to top, so the last one is on top. A popup on its way out is
    // still included until its exit has ended.
    std::vector<GameState*> Open() const {
        std::vector<GameState*> open;
        for (const engine::Ref<GameState>& popup : manager_->_showingPopups) open.push_back(popup.Get());
        return open;
    }
    RecordingScreen& Popup(int i) { return *popups_[static_cast<std::size_t>(i)]; }

    engine::HeadlessHarness harness_;
    StateManager* manager_ = nullptr;
    RecordingScreen* home_ = nullptr;
    RecordingScreen* game_ = nullptr;
    std::vector<RecordingScreen*> popups_;
};

TEST_F(StateManagerTest, StartsOnTheHomeScreenWithEveryOtherCanvasOff) {
    EXPECT_EQ(manager_->CurrentStateName(), "Home");
    EXPECT_EQ(home_->enters, std::vector<bool>{false});
    EXPECT_TRUE(CanvasOn(*home_));
    EXPECT_FALSE(CanvasOn(*game_));
    for (RecordingScreen* popup : popups_) EXPECT_FALSE(CanvasOn(*popup));
    EXPECT_FALSE(Shielded());
    EXPECT_FALSE(manager_->IsBusy());
}

TEST_F(StateManagerTest, AStateSwitchRunsBothScreensForAThirdOfASecond) {
    // No frame runs between this call and the checks below, so they show what LoadState does at
    // once: both canvases are on, the shield is up, and both screens have been told.
    manager_->LoadState("Game");
    EXPECT_TRUE(manager_->IsBusy());
    EXPECT_TRUE(Shielded());
    EXPECT_TRUE(CanvasOn(*game_));
    EXPECT_TRUE(CanvasOn(*home_));
    EXPECT_EQ(manager_->CurrentStateName(), "Home") << "the previous state stays current during the switch";
    EXPECT_EQ(game_->enters, std::vector<bool>{false}) << "entering Game never scales in";
    EXPECT_EQ(home_->exits, 1);

    // The extra 0.02 s carries the clock past the end of the switch, so the checks do not depend
    // on landing exactly on it. The other waits in these tests use the same margin.
    harness_.StepSeconds(StateManager::STATE_SWITCH_DURATION + 0.02);
    EXPECT_EQ(manager_->CurrentStateName(), "Game");
    EXPECT_FALSE(CanvasOn(*home_));
    EXPECT_FALSE(manager_->IsBusy());
    EXPECT_FALSE(Shielded());

    manager_->LoadState("Home");
    EXPECT_EQ(home_->enters, (std::vector<bool>{false, true})) << "entering Home scales in";
}

TEST_F(StateManagerTest, AStateSwitchIsIgnoredWhileATransitionRunsButAPopupStillOpens) {
    // The popup's entry makes the manager busy, and that is what turns away the switch to Game in
    // the next line.
    manager_->LoadPopup("Pause");
    manager_->LoadState("Game");
    EXPECT_TRUE(game_->enters.empty());

    manager_->LoadPopup("Shop");
    EXPECT_EQ(Open(), (std::vector<GameState*>{&Popup(0), &Popup(1)}));
    harness_.StepSeconds(GameState::DEFAULT_UI_ANIMATION_DURATION + 0.02);
    EXPECT_FALSE(manager_->IsBusy());

    // Game is accepted because nothing is running any more; Home, asked for in the same frame, is
    // turned away. The single entry counted for Home below is the one from start-up.
    manager_->LoadState("Game");
    manager_->LoadState("Home");
    harness_.StepSeconds(StateManager::STATE_SWITCH_DURATION + 0.02);
    EXPECT_EQ(manager_->CurrentStateName(), "Game");
    EXPECT_EQ(home_->enters.size(), 1u) << "the second switch came while the first ran";
}

TEST_F(StateManagerTest, ReportsEveryScreenEnteredAndNothingItRefused) {
    std::vector<std::string> entered;
    manager_->onScreenEntered.AddListener([&entered](const std::string& name) { entered.push_back(name); });
    // Of these calls only the first Pause is reported: the second is already open, Nowhere does
    // not exist, and Game comes while Pause is entering. Refused switches are dropped, not queued,
    // or Game would appear before Shop in the result. The next Game is refused while Shop enters,
    // and the last one succeeds although both popups are still open.
    manager_->LoadPopup("Pause");
    manager_->LoadPopup("Pause");
    manager_->LoadPopup("Nowhere");
    manager_->LoadState("Game");
    harness_.StepSeconds(GameState::DEFAULT_UI_ANIMATION_DURATION + 0.02);
    manager_->LoadPopup("Shop");
    manager_->LoadState("Game");
    harness_.StepSeconds(GameState::DEFAULT_UI_ANIMATION_DURATION + 0.02);
    manager_->LoadState("Game");
    EXPECT_EQ(entered, (std::vector<std::string>{"Pause", "Shop", "Game"}));
}

TEST_F(StateManagerTest, NamesThatChangeNothingAreLogged) {
    struct Case {
        const char* what;
        bool popup;
        const char* name;
    };
    const Case cases[] = {{"the current state", false, "Home"},
                          {"no such state", false, "Nowhere"},
                          {"no such popup", true, "StateShopHint"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case, so the count of one error below belongs to that case
        // alone.
        test::LogCapture log;
        if (c.popup) {
            manager_->LoadPopup(c.name);
        } else {
            manager_->LoadState(c.name);
        }
        harness_.Step();
        const std::vector<std::string> errors = log.Lines(engine::LogLevel::Error);
        // Must be an ASSERT: front() on an empty vector in the next line would be undefined.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().find(c.name), std::string::npos);
        EXPECT_EQ(manager_->CurrentStateName(), "Home");
        EXPECT_TRUE(Open().empty());
        EXPECT_FALSE(manager_->IsBusy());
        EXPECT_FALSE(Shielded());
        // A refused popup must be turned away before the top right buttons are hidden, since no
        // close would follow to bring them back.
        EXPECT_EQ(home_->topRightHidden, 0);
    }
}

TEST_F(StateManagerTest, APopupOpensOnTopAndHidesTheTopRightButtonsUntilClosed) {
    manager_->LoadPopup("Pause");
    EXPECT_EQ(Open(), std::vector<GameState*>{&Popup(0)});
    EXPECT_TRUE(CanvasOn(Popup(0)));
    // Popups are entered with animation, while the start-up entry of Home has the flag false.
    EXPECT_EQ(Popup(0).enters, std::vector<bool>{true});
    EXPECT_EQ(home_->topRightHidden, 1);
    EXPECT_TRUE(manager_->IsBusy());
    harness_.StepSeconds(Popup(0).durationIn + 0.02);
    EXPECT_FALSE(manager_->IsBusy());
    EXPECT_FALSE(Shielded());

    manager_->LoadPopup("Pause");
    EXPECT_EQ(Popup(0).enters.size(), 1u) << "an open popup is not opened again";

    // Closing has two phases. OnExit and the return of the top right buttons happen within the
    // call; leaving the list and switching the canvas off wait for durationOut.
    manager_->ExitPopUp();
    EXPECT_EQ(home_->topRightShown, 1);
    EXPECT_EQ(Popup(0).exits, 1);
    EXPECT_EQ(Open().size(), 1u) << "it leaves the list when its exit is over";
    harness_.StepSeconds(Popup(0).durationOut + 0.02);
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(CanvasOn(Popup(0)));
}

TEST_F(StateManagerTest, TwoClosesWithinOneExitBothTakeTheSameTopPopup) {
    manager_->LoadPopup("Pause");
    manager_->LoadPopup("Shop");
    harness_.StepSeconds(0.5);
    manager_->ExitPopUp();
    harness_.Step();
    // Shop is still in the list one frame into its exit, so it is still the top and receives this
    // second close too. Its exit count becomes 2, yet only one popup is removed and Pause stays
    // open.
    manager_->ExitPopUp();
    harness_.StepSeconds(0.5);
    EXPECT_EQ(Popup(1).exits, 2);
    EXPECT_EQ(Popup(0).exits, 0);
    EXPECT_EQ(Open(), std::vector<GameState*>{&Popup(0)});
}

TEST_F(StateManagerTest, APopupOpenedWhileAnotherClosesIsOnTopAndTheClosingOneLeavesLater) {
    manager_->LoadPopup("Pause");
    harness_.StepSeconds(0.5);
    manager_->ExitPopUp();
    // The list is now Pause, Shop with Pause closing. When that exit ends, Pause has to be the one
    // removed, although it is no longer the top.
    manager_->LoadPopup("Shop");
    EXPECT_EQ(Open(), (std::vector<GameState*>{&Popup(0), &Popup(1)}));
    harness_.StepSeconds(Popup(0).durationOut + 0.02);
    EXPECT_EQ(Open(), std::vector<GameState*>{&Popup(1)});
}

TEST_F(StateManagerTest, ReopeningThePopupBeingClosedLeavesItClosed) {
    manager_->LoadPopup("Pause");
    harness_.StepSeconds(0.5);
    manager_->ExitPopUp();
    // Pause is still in the list, so this counts as opening an open popup and is ignored. The exit
    // already running then completes, and nothing is left open.
    manager_->LoadPopup("Pause");
    EXPECT_EQ(Popup(0).enters.size(), 1u);
    harness_.StepSeconds(Popup(0).durationOut + 0.02);
    EXPECT_TRUE(Open().empty());
}

TEST_F(StateManagerTest, ClosingAllDropsTheLowerPopupsAtOnceAndAnimatesTheTop) {
    // A long exit of its own sets this popup apart from EXIT_ALL_DURATION, the time that closing
    // all really waits for.
    popups_[2]->durationOut = 1.0f;
    for (const char* name : {"Pause", "Shop", "Setting"}) manager_->LoadPopup(name);
    harness_.StepSeconds(0.5);
    manager_->ExitPopUpAll();
    EXPECT_FALSE(CanvasOn(Popup(0)));
    EXPECT_FALSE(CanvasOn(Popup(1)));
    // The lower popups get no OnExit call; only their canvases go off. Counts cannot be negative,
    // so a sum of zero means neither was called.
    EXPECT_EQ(Popup(0).exits + Popup(1).exits, 0);
    EXPECT_EQ(Popup(2).exits, 1);
    EXPECT_TRUE(CanvasOn(Popup(2)));
    EXPECT_TRUE(Shielded());
    // A fixed wait, whatever the top popup's own exit takes.
    harness_.StepSeconds(StateManager::EXIT_ALL_DURATION + 0.02);
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(CanvasOn(Popup(2)));
    EXPECT_FALSE(Shielded());
}

TEST_F(StateManagerTest, APopupOnItsWayOutTakesNoTapsButOneOpenedOverItDoes) {
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    int homeTaps = 0;
    int pauseTaps = 0;
    int shopTaps = 0;
    CountTaps(*home_, homeTaps);
    CountTaps(Popup(0), pauseTaps);
    CountTaps(Popup(1), shopTaps);
    manager_->LoadPopup("Pause");
    harness_.StepSeconds(0.5);
    Tap();
    // Shows that the button does react while Pause is open. Without this, the unchanged counts
    // checked later would prove nothing.
    ASSERT_EQ(pauseTaps, 1);

    // Closing, with the shield switched off meanwhile (a coin count ending does that).
    manager_->ExitPopUp();
    manager_->DisableShield();
    Tap();
    EXPECT_EQ(pauseTaps, 1);
    EXPECT_EQ(homeTaps, 0) << "nor does the tap fall through to the screen beneath";

    manager_->LoadPopup("Shop");
    // With the shield off again, the tap tests the popups themselves and not the shield.
    manager_->DisableShield();
    Tap();
    EXPECT_EQ(shopTaps, 1) << "a popup opened over a closing one takes taps";
    harness_.StepSeconds(0.5);
    manager_->ExitPopUp();
    harness_.StepSeconds(0.5);

    // Closing all stops the taps of every open popup.
    manager_->LoadPopup("Pause");
    manager_->LoadPopup("Shop");
    harness_.StepSeconds(0.5);
    Tap();
    EXPECT_EQ(shopTaps, 2);
    manager_->ExitPopUpAll();
    manager_->DisableShield();
    Tap();
    // Still one tap for Pause, two for Shop and none for Home, so the last tap reached no button.
    EXPECT_EQ(pauseTaps + shopTaps + homeTaps, 3);
    harness_.StepSeconds(0.5);
    manager_->LoadPopup("Pause");
    harness_.StepSeconds(0.5);
    Tap();
    EXPECT_EQ(pauseTaps, 2) << "opened again, it takes taps again";
}

TEST_F(StateManagerTest, ClosingWithNothingOpenWarns) {
    for (bool all : {false, true}) {
        test::LogCapture log;
        if (all) {
            manager_->ExitPopUpAll();
        } else {
            manager_->ExitPopUp();
        }
        EXPECT_EQ(log.Lines(engine::LogLevel::Warning), std::vector<std::string>{"NO CURRENT POP-UP"});
        // A close that finds nothing to close must not leave the shield up, as no exit would end
        // to lower it.
        EXPECT_FALSE(Shielded());
    }
}

TEST_F(StateManagerTest, TheBackKeyGoesToTheTopPopupOnlyElseToTheCurrentState) {
    engine::Input& input = engine::Input::Current();
    input.QueueBackKey();
    harness_.Step();
    EXPECT_EQ(home_->backKeys, 1);

    // Both popups are loaded and the key is queued without any wait, so the key does not depend on
    // the entries having finished.
    manager_->LoadPopup("Pause");
    manager_->LoadPopup("Shop");
    input.QueueBackKey();
    harness_.Step();
    EXPECT_EQ(Popup(1).backKeys, 1);
    EXPECT_EQ(Popup(0).backKeys, 0);
    EXPECT_EQ(home_->backKeys, 1);
}

}  // namespace
