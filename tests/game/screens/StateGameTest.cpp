// The in-game screen over a small play area: star flights per match and per clear, the booster
// and pause buttons with their guards, the booster looks, the clock panel, the extra-time
// animation. The HUD is the one BuildStateGameUi makes for the game scene.
#include "game/screens/StateGame.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GPoolManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/ComboBar.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayAreaRig.h"
#include "game/scenes/StateGameLayout.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The stocks are moved by the difference to what is held now, which may be negative: with 5 hints
// in stock, SetStock(2, 0) adds -3. The result therefore doesn't depend on what earlier steps of a
// test left behind.
void SetStock(int hints, int freezes) {
    GameData::IncreaseHint(hints - GameData::GetHint());
    GameData::IncreaseFreeze(freezes - GameData::GetFreeze());
}

bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }

class StateGameTest : public ::testing::Test {
protected:
    StateGameTest() {
        // The rig's bare screen and clock make way for the built HUD.
        engine::DestroyImmediate(rig_.stateGame->GetGameObject());
        engine::DestroyImmediate(rig_.clock->GetGameObject());
        engine::GameObject& canvas = engine::GameObject::Create("GameCanvas");
        ui_ = BuildStateGameUi(canvas.AddComponent<engine::Canvas>());
        screen_ = ui_.screen;
        // The rig, the state manager and the level object are pointed at the new screen and clock
        // before the next frame runs, so the gameplay code and the tests work on the same HUD and
        // nothing here keeps using the destroyed objects.
        rig_.stateGame = screen_;
        rig_.clock = ui_.clock;
        rig_.stateManager->StateGame = screen_;
        rig_.level->ClockController = ui_.clock;
        rig_.Step();
    }

    // A started level `level` (0-based) with a few triples in play.
    void Play(int level) {
        // The level stored in GameData and the one handed to Ready are kept equal. The booster
        // looks follow the stored level, so a test that wants a booster unlocked has to pass a
        // level that unlocks it.
        GameData::SetCurrentLevel(level);
        rig_.PlaceTriples(3);
        rig_.Ready(level);
    }

    // Searches the whole list of open popups by name, so a popup is found even when another one
    // lies above it.
    bool Opened(const std::string& popup) const {
        for (const engine::Ref<GameState>& open : rig_.stateManager->_showingPopups) {
            if (open->Name() == popup) return true;
        }
        return false;
    }

    // Stars come from an object pool, so the ones in flight are the spawned instances of the pool
    // whose template is the screen's Star. If no pool has that template, no star has been spawned
    // and the count is 0.
    int Flying() const {
        GPoolManager::Instances buffer;
        for (const GPoolManager::ObjectPool& pool : GPoolManager::I()->Pools()) {
            if (pool.Template() == screen_->Star.get()) return static_cast<int>(pool.GetSpawned(buffer).size());
        }
        return 0;
    }

    // Waits until a moment counted from a fixed start instead of for a length of time. Whole
    // frames overshoot a little, and with several waits in a row those overshoots would add up if
    // each wait began where the last one ended.
    void StepUntil(double start, double seconds) {
        while (engine::Time::UnscaledSeconds() - start < seconds) rig_.Step();
    }

    playarea::PlayAreaRig rig_;
    StateGameUi ui_;
    StateGame* screen_ = nullptr;
};

TEST(StateGameMathTest, AMatchGivesOneStarUpToComboTwoThenOneLessThanTheCombo) {
    const int expected[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 4}, {10, 9}};
    for (const auto& [combo, stars] : expected) EXPECT_EQ(StateGame::StarsForCombo(combo), stars) << combo;
}

TEST(StateGameMathTest, TheFlightCurveStartsAndEndsOnItsEndsAndBendsTowardsItsMiddle) {
    const Vector3 p0{0.0f, 0.0f, 0.0f};
    const Vector3 p1{100.0f, 200.0f, 0.0f};
    const Vector3 p2{400.0f, 0.0f, 8.0f};
    EXPECT_EQ(StateGame::QuadraticBezier(p0, p1, p2, 0.0f), p0);
    EXPECT_EQ(StateGame::QuadraticBezier(p0, p1, p2, 1.0f), p2);
    // At 0.5 the three points weigh 1/4, 1/2 and 1/4: x is 0 + 50 + 100 = 150, y is 0 + 100 + 0 =
    // 100 and z is 0 + 0 + 2 = 2.
    EXPECT_EQ(StateGame::QuadraticBezier(p0, p1, p2, 0.5f), (Vector3{150.0f, 100.0f, 2.0f}));
}

TEST_F(StateGameTest, ComboFiveFliesFourStarsATenthOfASecondApart) {
    Play(5);
    ui_.comboBar->comboIndex = 5;
    const double start = engine::Time::UnscaledSeconds();
    screen_->OnMatch({}, 5);
    EXPECT_EQ(Flying(), 1) << "the first star leaves at once";
    // The stars leave at 0, 0.1, 0.2 and 0.3 s. The samples lie halfway between departures, at
    // 0.05, 0.15, 0.25 and 0.35 s, so a departure that slips by a frame doesn't upset the count.
    const int startedBy[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        StepUntil(start, 0.05 + 0.1 * i);
        EXPECT_EQ(Flying(), startedBy[i]) << "at " << 0.05 + 0.1 * i << " s";
    }
    // A star counts when it lands, not when it leaves: four are in the air and the total is still
    // 0.
    EXPECT_EQ(screen_->StarCount, 0);
    // The last star leaves at 0.3 s and needs the full flight time from there; the 0.4 s added
    // here cover that and leave 0.1 s to spare.
    StepUntil(start, StateGame::LONG_FLIGHT_DURATION + 0.35 + 0.05);
    EXPECT_EQ(screen_->StarCount, 4);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(screen_->StarQuanlity->GetText(), "4");
}

TEST_F(StateGameTest, LevelsZeroAndOneGiveOneStarPerMatchWhateverTheCombo) {
    // Pairs of level and expected stars. The combo is 7 throughout, which by the normal rule gives
    // 7 - 1 = 6 stars; levels 0 and 1 cut that to one.
    const int levels[][2] = {{0, 1}, {1, 1}, {2, 6}};
    for (const auto& [level, stars] : levels) {
        SCOPED_TRACE(level);
        rig_.level->currentLevel = level;
        screen_->OnStartNewLevel();
        // Set after OnStartNewLevel, because from level 2 on that call puts the combo index back
        // to 1. The call also clears the star count, so the rows don't add up.
        ui_.comboBar->comboIndex = 7;
        screen_->OnMatch({}, 7);
        // Long enough for six stars: the last one leaves after 0.5 s and then still has to fly.
        rig_.StepSeconds(1.6);
        EXPECT_EQ(screen_->StarCount, stars);
    }
}

TEST_F(StateGameTest, AClearStarFliesInHalfASecond) {
    Play(5);
    screen_->AddStarOnClear();
    // The two samples lie 0.05 s before and 0.05 s after the end of the flight, which pins down
    // its length.
    rig_.StepSeconds(StateGame::CLEAR_FLIGHT_DURATION - 0.05);
    EXPECT_EQ(screen_->StarCount, 0);
    rig_.StepSeconds(0.1);
    EXPECT_EQ(screen_->StarCount, 1);
}

TEST_F(StateGameTest, ANewLevelResetsTheStarsAndShowsTheComboBarFromLevelTwo) {
    // The visible part of the combo bar is the first child, and that child is what gets switched
    // on and off, not the object that carries the ComboBar component.
    engine::GameObject& bar = ui_.comboBar->GetTransform().GetChild(0).GetGameObject();
    const bool shownFrom[] = {false, false, true, true};
    for (int level = 0; level < 4; ++level) {
        screen_->StarCount = 9;
        ui_.comboBar->comboIndex = 4;
        rig_.level->currentLevel = level;
        screen_->OnStartNewLevel();
        EXPECT_EQ(screen_->StarCount, 0);
        EXPECT_EQ(screen_->StarQuanlity->GetText(), "0");
        EXPECT_EQ(bar.ActiveSelf(), shownFrom[level]) << level;
        // On levels 0 and 1 the combo index isn't touched and keeps the 4 set above; where the bar
        // is shown it starts again at 1.
        EXPECT_EQ(ui_.comboBar->ComboIndex(), shownFrom[level] ? 1 : 4) << level;
    }
}

// One row of conditions under which pausing is tried; `opens` tells whether the popup is expected,
// for the button and for the back key alike. In the table below, each row that expects no popup
// differs from "Running" in exactly one field, so a failure points to the guard concerned.
struct PauseCase {
    const char* name;
    int level;
    bool spawning;
    int playingEffects;
    bool touchBlocked;
    bool opens;
};

class StateGamePauseTest : public StateGameTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(StateGamePauseTest, ThePauseButtonAndTheBackKeyPauseOnlyARunningLevel) {
    const PauseCase& c = GetParam();
    rig_.AddPopup("Pause");
    Play(c.level);
    rig_.selection->SetIsSpawning(c.spawning);
    PlayState::values.numPlayingEffect = c.playingEffects;
    rig_.level->SetDisableTouch(c.touchBlocked);
    screen_->ButtonPause->Press();
    EXPECT_EQ(Opened("Pause"), c.opens);
    // Opening the popup also blocks touches on the play area. When it stays closed the block must
    // be as it was before the press.
    EXPECT_EQ(rig_.level->DisableTouch(), c.opens || c.touchBlocked);

    // The second half repeats the attempt with the back key. The popup has to be gone, the touch
    // block has to be set back to the row's value because opening changed it, and the screen has
    // to be the manager's current state to be given the key.
    rig_.stateManager->ExitPopUpAll();
    rig_.StepSeconds(0.5);
    rig_.level->SetDisableTouch(c.touchBlocked);
    rig_.stateManager->_currentGameState = screen_;
    engine::Input::Current().QueueBackKey();
    rig_.Step();
    EXPECT_EQ(Opened("Pause"), c.opens) << "the back key acts as the pause button";
}

INSTANTIATE_TEST_SUITE_P(StateGame, StateGamePauseTest,
                         ::testing::Values(PauseCase{"Tutorial", 0, false, 0, false, false},
                                           PauseCase{"Running", 3, false, 0, false, true},
                                           PauseCase{"Spawning", 3, true, 0, false, false},
                                           PauseCase{"MatchInFlight", 3, false, 1, false, false},
                                           PauseCase{"TouchBlocked", 3, false, 0, true, false}),
                         [](const ::testing::TestParamInfo<PauseCase>& param) { return std::string(param.param.name); });

TEST_F(StateGameTest, TheBackKeyWaitsWhileTheScreensAreBusy) {
    rig_.AddPopup("Pause");
    Play(3);
    rig_.stateManager->_currentGameState = screen_;
    // Apart from this flag the setup matches the "Running" row above, where the back key does
    // pause, so the busy flag alone must hold the key back.
    rig_.stateManager->_isBusy = true;
    engine::Input::Current().QueueBackKey();
    rig_.Step();
    EXPECT_FALSE(Opened("Pause"));
}

TEST_F(StateGameTest, TwoHintTapsWithinHalfASecondUseOneHint) {
    Play(StateGame::HINT_UNLOCK_LEVEL);
    SetStock(2, 0);
    screen_->OnHintClicked();
    // One frame passes, far less than FAST_HINT_GUARD, so the next tap falls inside the guard and
    // mustn't take the second hint.
    rig_.Step();
    screen_->OnHintClicked();
    EXPECT_EQ(GameData::GetHint(), 1);
    EXPECT_EQ(screen_->HintQuanlity->GetText(), "1");
    rig_.StepSeconds(StateGame::FAST_HINT_GUARD + 0.1);
    screen_->OnHintClicked();
    EXPECT_EQ(GameData::GetHint(), 0);
}

TEST_F(StateGameTest, AnEmptyHintStockOpensTheShopOnlyWhenNothingSpawns) {
    rig_.AddPopup("StateShopHint");
    Play(StateGame::HINT_UNLOCK_LEVEL);
    SetStock(0, 0);
    rig_.selection->SetIsSpawning(true);
    screen_->OnHintClicked();
    EXPECT_FALSE(Opened("StateShopHint"));

    rig_.selection->SetIsSpawning(false);
    // The tap above may have started the guard although it opened nothing. Waiting it out makes
    // sure that the next tap is judged by the stock and the spawning alone.
    rig_.StepSeconds(StateGame::FAST_HINT_GUARD + 0.1);
    screen_->OnHintClicked();
    EXPECT_TRUE(Opened("StateShopHint"));
    EXPECT_TRUE(rig_.level->DisableTouch());
    EXPECT_EQ(GameData::GetHint(), 0);
}

TEST_F(StateGameTest, FreezeWhileFrozenNeitherUsesOneNorOpensTheShop) {
    rig_.AddPopup("StateShopFreeze");
    Play(StateGame::FREEZE_UNLOCK_LEVEL);
    SetStock(0, 2);
    rig_.StepSeconds(ClockController::INIT_HOLD);
    screen_->OnFreezeTimeClicked();
    // The checks below say something only while a freeze is running, so the test stops here if
    // none has started.
    ASSERT_TRUE(ui_.clock->IsFreeze());
    EXPECT_EQ(GameData::GetFreeze(), 1);

    screen_->OnFreezeTimeClicked();
    EXPECT_EQ(GameData::GetFreeze(), 1);
    EXPECT_FALSE(Opened("StateShopFreeze"));

    // No frame has passed since the last tap, so the clock is still frozen: an empty stock is
    // looked at before the running freeze.
    SetStock(0, 0);
    screen_->OnFreezeTimeClicked();
    EXPECT_TRUE(Opened("StateShopFreeze")) << "an empty stock leads to the shop";
}

TEST_F(StateGameTest, BoosterButtonsFollowTheLevelTheStockAndTheFreeze) {
    struct Case {
        int level;
        int hints;
        int freezes;
        bool frozen;
        bool hintUnlocked, hintTappable, hintPlus;
        bool freezeUnlocked, freezeTappable, freezeOverlay, freezePlus;
    };
    // The levels lie on both sides of the two unlock points: hints open between 3 and 4, freezes
    // between 8 and 9. A freeze button that is unlocked but frozen stays tappable yet gets the
    // overlay, and the overlay takes the place of the plus sign even with no stock, as the fifth
    // row shows.
    const Case cases[] = {
        {3, 5, 5, false, false, false, false, false, false, true, false},
        {4, 0, 5, false, true, true, true, false, false, true, false},
        {8, 2, 5, false, true, true, false, false, false, true, false},
        {9, 2, 0, false, true, true, false, true, true, false, true},
        {9, 2, 0, true, true, true, false, true, false, true, false},
        {9, 2, 3, true, true, true, false, true, false, true, false},
        {9, 2, 3, false, true, true, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " hints " << c.hints << " freezes " << c.freezes
                                        << (c.frozen ? " frozen" : ""));
        GameData::SetCurrentLevel(c.level);
        SetStock(c.hints, c.freezes);
        // The flag is set by hand, so the looks can be checked without a freeze running and taking
        // time.
        ui_.clock->isFreeze = c.frozen;
        screen_->UpdateBoosterUI();
        EXPECT_EQ(Shown(screen_->Hints[1].Get()), c.hintUnlocked);
        EXPECT_EQ(Shown(screen_->Hints[0].Get()), !c.hintUnlocked);
        EXPECT_EQ(screen_->ButtonHint->Interactable(), c.hintTappable);
        EXPECT_EQ(Shown(screen_->overlayButtonHint.Get()), !c.hintUnlocked);
        EXPECT_EQ(Shown(screen_->hintPlusSign.Get()), c.hintPlus);
        EXPECT_EQ(Shown(screen_->Freeze[1].Get()), c.freezeUnlocked);
        EXPECT_EQ(Shown(screen_->Freeze[0].Get()), !c.freezeUnlocked);
        EXPECT_EQ(screen_->ButtonFreeze->Interactable(), c.freezeTappable);
        EXPECT_EQ(Shown(screen_->overlayButtonFreeze.Get()), c.freezeOverlay);
        EXPECT_EQ(Shown(screen_->freezePlusSign.Get()), c.freezePlus);
        // The badge is the parent of the number. It follows the unlocking and not the stock, so an
        // unlocked booster with nothing left still shows "0" beside its plus sign.
        const engine::GameObject& hintBadge = screen_->HintQuanlity->GetTransform().Parent()->GetGameObject();
        EXPECT_EQ(hintBadge.ActiveSelf(), c.hintUnlocked);
        if (c.hintUnlocked) {
            EXPECT_EQ(screen_->HintQuanlity->GetText(), std::to_string(c.hints));
        }
        if (c.freezeUnlocked) {
            EXPECT_EQ(screen_->FreezeQuanlity->GetText(), std::to_string(c.freezes));
        }
    }
}

TEST_F(StateGameTest, TheClockPanelSlidesInExceptOnTheTutorialLevel) {
    engine::RectTransform& panel = *screen_->TransformTimeProgress;
    const Vector2 laidOut = screen_->TransformTimeProgressAnchorMin;
    // Pairs of level and distance. Anchors are fractions of the parent, so 1 means that the panel
    // rests one whole parent height above its laid-out place, and 0 means that it has arrived.
    const int levels[][2] = {{0, 1}, {3, 0}};
    for (const auto& [level, away] : levels) {
        SCOPED_TRACE(level);
        GameData::SetCurrentLevel(level);
        screen_->OnEnter(false);
        rig_.StepSeconds(StateGame::PANEL_SLIDE_DURATION + 0.05);
        EXPECT_FLOAT_EQ(panel.AnchorMin().y, laidOut.y + static_cast<float>(away));
        EXPECT_FLOAT_EQ(panel.AnchorMin().x, laidOut.x);
    }
}

TEST_F(StateGameTest, BoosterButtonsTakeTapsOnlyOnceFadedIn) {
    Play(5);
    screen_->OnEnter(false);
    // The samples at 0.7 s and 0.85 s enclose the moment when the buttons begin to take taps.
    // OnExit takes that away at once, without a frame in between.
    rig_.StepSeconds(0.7);
    EXPECT_FALSE(screen_->BoosterCanvasGroup->BlocksRaycasts());
    rig_.StepSeconds(0.15);
    EXPECT_TRUE(screen_->BoosterCanvasGroup->BlocksRaycasts());
    screen_->OnExit(true);
    EXPECT_FALSE(screen_->BoosterCanvasGroup->BlocksRaycasts());
}

TEST_F(StateGameTest, LeavingTheScreenDuringAFreezeEndsIt) {
    Play(StateGame::FREEZE_UNLOCK_LEVEL);
    ui_.clock->StartFreeze();
    rig_.StepSeconds(1.0);
    screen_->OnExit(true);
    // Checked after the full length of the effect: whatever OnExit stopped, the clock mustn't be
    // left frozen with nothing to end it.
    rig_.StepSeconds(ui_.clock->freezeEffectDuration + 0.1);
    EXPECT_FALSE(ui_.clock->IsFreeze());
}

TEST_F(StateGameTest, TheExtraTimeBoosterLandsSixtySecondsOnTheClock) {
    Play(5);
    ui_.clock->PrepareAddTime();
    const float before = ui_.clock->RemainTime();
    screen_->OnUsePreboosterTime();
    EXPECT_TRUE(screen_->PreboosterTimeImage->GetGameObject().ActiveSelf());
    rig_.StepSeconds(0.7);
    // The animation is still on its way after 0.7 s, so no time has been added yet. The next wait
    // covers its end and the clock's own count up to the new time.
    EXPECT_FLOAT_EQ(ui_.clock->RemainTime(), before);
    rig_.StepSeconds(0.2 + ClockController::ADD_TIME_DURATION);
    EXPECT_NEAR(ui_.clock->RemainTime(), before + GameManager::PREBOOSTER_TIME, 0.1f);
    EXPECT_FALSE(screen_->PreboosterTimeImage->GetGameObject().ActiveSelf());
}

}  // namespace
