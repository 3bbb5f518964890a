// The game scene as built: the camera over the play area, the walls around the spawn and
// rescue ranges, the references between its parts, the layers, the touch surface and the
// HUD's place inside the safe area, a level started straight away, and the press feedback of
// every button of every screen. Object kinds are a few cubes standing in for the game's
// content.
#include "game/scenes/GameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/ResourceRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/VibrateManager.h"
#include "game/core/ScreenNames.h"
#include "game/data/GameData.h"
#include "game/gameplay/CardListManager.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/ComboBar.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/MagnetManager.h"
#include "game/gameplay/ParticleHighlight.h"
#include "game/gameplay/ParticleMatchManager.h"
#include "game/gameplay/SoundSpawnObjects.h"
#include "game/gameplay/TutorialBoosters.h"
#include "game/gameplay/TutorialMain.h"
#include "game/gameplay/TutorialManager.h"
#include "game/gameplay/WallManager.h"
#include "game/levels/Constant.h"
#include "game/levels/LevelManager.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/SettableValues.h"
#include "game/screens/AdvancedButton.h"
#include "game/screens/ButtonTapSound.h"
#include "game/screens/CustomBaseButton.h"
#include "game/screens/CustomButton.h"
#include "game/screens/GButton.h"
#include "game/screens/GameState.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateHome.h"
#include "game/screens/StateManager.h"
#include "sdk/haptics/HapticsSdk.h"
#include "game/scenes/CubeKinds.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector3;

// Sizes in screen pixels. The notch is cut from the top and bottomInset from the bottom. The name
// becomes the suffix of the parameterised test, so it may hold only letters, digits and
// underscores.
struct ScreenShape {
    const char* name;
    int width;
    int height;
    int notch;
    int bottomInset;
};

// A 9:16 phone and a taller one with a notch and a home bar.
constexpr std::array<ScreenShape, 2> SCREENS{{{"Phone9x16", 1080, 1920, 0, 0}, {"TallWithNotch", 1080, 2340, 132, 60}}};

// Shared base of the scene tests: it owns a headless engine with the cube kinds registered, and
// each test calls Load to build the scene before looking up its parts with Find.
class GameSceneRig : public ::testing::Test {
protected:
    // Settable values are reset so that one test's changes do not leak into the next, and the cube
    // kinds are added here because the scene needs them by the time Load builds it.
    GameSceneRig() {
        SettableValues::ResetAll();
        cubekinds::AddTo(engine_);
    }

    // The screen size and insets are set before the scene is loaded, so its layout is built for
    // that shape. Without a level the scene opens on the home screen; with one it goes straight
    // into play. A test may call this again to replace the scene.
    void Load(const ScreenShape& screen, std::optional<int> level = std::nullopt) {
        engine::Screen::SetSize(screen.width, screen.height);
        engine::Screen::SetSafeAreaInsets(screen.notch, screen.bottomInset);
        GameScene::Register(engine_.Scenes(), level);
        engine_.Scenes().LoadScene(GameScene::NAME);
    }

    // The search includes inactive objects, since many parts start hidden. A missing part throws
    // with its type name, which fails the test with a readable message instead of dereferencing
    // null.
    template <typename T>
    static T& Find() {
        T* found = engine::FindObjectOfType<T>(true);
        if (!found) throw std::runtime_error("the scene has no " + engine::TypeName<T>());
        return *found;
    }

    // The screen pixels of a UI rect's corners: bottom-left and top-right.
    static std::array<engine::Vector2, 2> Corners(const engine::RectTransform& rect) {
        auto corners = rect.GetWorldCorners();
        return {corners[0], corners[2]};
    }

    // Declared before engine_, which is a reference taken from it during construction.
    engine::HeadlessHarness harness_;
    engine::Engine& engine_ = harness_.GetEngine();
    test::LogCapture log_;
};

class GameSceneTest : public GameSceneRig, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(GameSceneTest, CameraLooksStraightDownAndThePickRayReachesTheFloorEverywhere) {
    const ScreenShape& screen = GetParam();
    Load(screen);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The world origin must land on the middle of the screen, within half a pixel: at (540, 960)
    // on the 1080 by 1920 shape.
    const Vector3 centre = camera->WorldToScreenPoint(Vector3::Zero());
    EXPECT_NEAR(centre.x, screen.width * 0.5f, 0.5f);
    EXPECT_NEAR(centre.y, screen.height * 0.5f, 0.5f);
    // Projecting one unit along +z and one along +x shows how the view is turned: each point may
    // move along one screen axis only, and in the positive direction. A rolled or mirrored camera
    // would fail here.
    const Vector3 up = camera->WorldToScreenPoint({0.0f, 0.0f, 1.0f});
    const Vector3 right = camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f});
    EXPECT_GT(up.y, centre.y + 1.0f) << "screen up is +z";
    EXPECT_NEAR(up.x, centre.x, 0.5f);
    EXPECT_GT(right.x, centre.x + 1.0f) << "screen right is +x";
    EXPECT_NEAR(right.y, centre.y, 0.5f);

    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    for (engine::Vector2 corner : {engine::Vector2{0, 0}, {w, 0}, {0, h}, {w, h}}) {
        const engine::Ray ray = camera->ScreenPointToRay({corner.x, corner.y, 0.0f});
        ASSERT_LT(ray.direction.y, 0.0f);
        // Solves origin.y + t * direction.y = 0 for the floor at y = 0. A ray from height 10 with
        // direction.y of -0.8 gives t = 12.5. The assertion above keeps the divisor negative, so t
        // is positive for a camera above the floor. The corners are the longest rays, so if they
        // reach, every pixel does.
        const float toFloor = -ray.origin.y / ray.direction.y;
        EXPECT_LT(toFloor, GameLogicController::PICK_DISTANCE) << corner.x << "," << corner.y;
    }
}

TEST_P(GameSceneTest, WallsHoldTheSpawnAndRescueRangesWithinTheVisibleWidth) {
    Load(GetParam());
    harness_.Step();
    WallManager& walls = Find<WallManager>();
    // The order is top, bottom, left, right, and the index tests in the loop below depend on it.
    const std::array<engine::Transform*, 4> bodies{walls.TopBoundary.Get(), walls.BotBoundary.Get(),
                                                   walls.LeftBoundary.Get(), walls.RightBoundary.Get()};
    std::array<float, 4> inner{};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        ASSERT_NE(bodies[i], nullptr);
        EXPECT_TRUE(bodies[i]->GetGameObject().CompareTag(DragableObject::WALL_TAG));
        const auto* box = bodies[i]->GetGameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        const Vector3 at = bodies[i]->Position();
        // Takes half the wall's thickness, along z for the top and bottom walls and along x for
        // the side walls. The next line moves from the wall's centre by that much towards the play
        // area: a top wall centred at z = 5 and 1 thick has its inner face at 4.5.
        const float half = i < 2 ? box->Size().z * 0.5f : box->Size().x * 0.5f;
        inner[i] = i == 0 ? at.z - half : i == 1 ? at.z + half : i == 2 ? at.x + half : at.x - half;
    }
    const float top = inner[0];
    const float bottom = inner[1];
    const float left = inner[2];
    const float right = inner[3];
    // Nothing rests beyond the screen's edges, and the walls do not eat into the view.
    const float visible = walls.ScreenBounds().x;
    // ScreenBounds().x is used as a half width, measured from the centre to either side. Each side
    // wall's inner face may lie on the screen's edge or up to half a unit inside it, but not
    // outside, where a piece could rest unseen.
    EXPECT_LE(right, visible);
    EXPECT_GE(right, visible - 0.5f);
    EXPECT_GE(left, -visible);
    EXPECT_LE(left, -visible + 0.5f);

    // Spawn points leave room for a piece (half a unit) inside the walls; so do rescue points,
    // whose x range is fixed, on the screen shape the layout is made for.
    constexpr float ROOM = 0.5f;
    // Compares the aspect ratio in whole numbers, free of rounding: 1920 * 9 and 1080 * 16 are
    // both 17280, while 2340 * 9 is 21060 and does not match.
    const bool referenceShape = GetParam().height * 9 == GetParam().width * 16;
    std::vector<Vector3> points;
    // The positions are random, so many are drawn. The argument runs from 0 to 179 and then from 0
    // to 19 again. The reference shape collects 400 points, the other one 200.
    for (int i = 0; i < 200; ++i) {
        points.push_back(walls.RandomPosInBounce(i % 180));
        if (referenceShape) points.push_back(walls.GetRandomPosInBound(100));
    }
    for (const Vector3& p : points) {
        EXPECT_GE(p.x, left + ROOM);
        EXPECT_LE(p.x, right - ROOM);
        EXPECT_GE(p.z, bottom + ROOM);
        EXPECT_LE(p.z, top - ROOM);
    }
}

TEST_P(GameSceneTest, HudSitsInsideTheSafeAreaAndTouchesReachThePlayArea) {
    const ScreenShape& screen = GetParam();
    Load(screen);
    harness_.Step();
    StateGame& game = Find<StateGame>();
    // Screen y grows upwards, so the safe area's top is the height less the notch: 2340 - 132 =
    // 2208 on the tall shape.
    const float safeTop = static_cast<float>(screen.height - screen.notch);
    for (const engine::RectTransform* panel :
         {game.RtPanelStar.Get(), game.RtPanelLevel.Get(), game.TransformTimeProgress.Get()}) {
        ASSERT_NE(panel, nullptr);
        const auto corners = Corners(*panel);
        EXPECT_LE(corners[1].y, safeTop + 0.5f) << panel->Name();
        // The panels must also stay near the top: their lower edge may lie at most 12% of the
        // screen height below the safe top. On the tall shape that is 280.8 pixels, so no lower
        // than 1927.2.
        EXPECT_GE(corners[0].y, safeTop - 0.12f * static_cast<float>(screen.height)) << panel->Name();
    }

    // With the in-game screen shown, a touch on the play area goes to the selection; one on a
    // HUD button does not.
    for (const auto& state : Find<StateManager>().states) {
        // Switches the canvases directly instead of through LoadState, so there is no transition
        // to wait for and the home's canvas cannot catch the touches below.
        state->GetComponent<engine::Canvas>()->SetEnabled(state == &game);
    }
    // Lifts the block on touches, so that the result depends only on what lies under the finger.
    GameManager::I()->SetDisableTouch(false);
    GameLogicController& selection = Find<GameLogicController>();
    engine::Input& input = engine_.GetInput();
    const engine::Vector2 middle{screen.width * 0.5f, screen.height * 0.5f};
    // A queued pointer event is taken up by the next step, so each press and each lift is followed
    // by one before the state is read.
    input.QueuePointerDown(middle);
    harness_.Step();
    EXPECT_TRUE(selection.MouseState());
    input.QueuePointerUp(middle);
    harness_.Step();
    EXPECT_FALSE(selection.MouseState());

    // The first press has been lifted and checked by now, so a true state after this one could
    // only come from the touch on the button.
    const engine::Vector2 onButton = engine::RectTransform::Of(game.ButtonPause->GetGameObject()).ScreenPosition();
    input.QueuePointerDown(onButton);
    harness_.Step();
    EXPECT_FALSE(selection.MouseState());
    // Lifts the finger again so that the test does not end with a press still held.
    input.QueuePointerUp(onButton);
    harness_.Step();
}

// Runs each GameSceneTest once per screen shape, with the shape's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Screens, GameSceneTest, ::testing::ValuesIn(SCREENS),
                         [](const auto& shape) { return std::string(shape.param.name); });

// Tests whose outcome does not depend on the screen shape; they load the first one, without notch
// or inset.
class GameSceneContentTest : public GameSceneRig {};

TEST_F(GameSceneContentTest, EveryPartHasTheReferencesItNeeds) {
    Load(SCREENS[0]);
    const GameManager& level = Find<GameManager>();
    const WallManager& walls = Find<WallManager>();
    const MagnetManager& magnet = Find<MagnetManager>();
    const ClockController& clock = Find<ClockController>();
    const ComboBar& combo = Find<ComboBar>();
    const TutorialManager& tutorial = Find<TutorialManager>();
    const TutorialBoosters& boosters = Find<TutorialBoosters>();
    const StateGame& game = Find<StateGame>();
    const StateManager& screens = Find<StateManager>();
    struct Reference {
        const char* name;
        bool set;
    };
    // Each row reduces one group of references to a bool, so a single run can report all the
    // broken groups by name. Handles are tested before anything is read through them, as with
    // TutorialMain. The expected counts follow from the setup: three tutorial kinds for "cup",
    // "pen" and "hat", and two states for home and game.
    const Reference references[] = {
        {"GameManager.ClockController", level.ClockController == &clock},
        {"GameManager.CameraMain", level.CameraMain == engine::Camera::Main()},
        {"GameManager.Piles", !level.Piles.empty() && level.PileParent && level.PileHead},
        {"WallManager.CameraMain", walls.CameraMain == engine::Camera::Main()},
        {"MagnetManager arms", magnet.Magnet && magnet.LeftMagnet && magnet.RightMagnet},
        {"CardListManager.safeArea", Find<CardListManager>()._safeAreaPanel != nullptr},
        {"ClockController widgets", clock.TimeText && clock.FreezeImage && clock.FreezeEffect && clock.Freeze},
        {"ComboBar widgets", combo.ComboText && combo.ComboBackground && combo._canvasGroup},
        {"TutorialManager hand", tutorial.HandTransform && tutorial.HandImage},
        {"TutorialManager parts", tutorial.TutorialMain && tutorial.TutorialBoosters == &boosters},
        {"TutorialManager kinds", tutorial.TutorialObjects.size() == 3},
        {"TutorialMain widgets", tutorial.TutorialMain && tutorial.TutorialMain->TutInstruction &&
                                     tutorial.TutorialMain->TextTutInstruction && tutorial.TutorialMain->Compliment},
        {"TutorialBoosters widgets", boosters.BoosterTutCanvasgroup && boosters.TutHandHint && boosters.TutHandFreeze &&
                                         boosters.TutHintInstruction && boosters.TutFreezeInstruction &&
                                         boosters.hintButton == game.ButtonHint &&
                                         boosters.freezeButton == game.ButtonFreeze && boosters.boosterMarker &&
                                         boosters.screenCamera && boosters.stateGameTransform},
        {"StateGame buttons", game.ButtonHint && game.ButtonFreeze && game.ButtonPause && game.ImagePause &&
                                  game.BoosterCanvasGroup && game.TRButton},
        {"StateGame booster looks", game.Hints[0] && game.Hints[1] && game.Freeze[0] && game.Freeze[1] &&
                                        game.overlayButtonHint && game.overlayButtonFreeze && game.hintPlusSign &&
                                        game.freezePlusSign && game.HintQuanlity && game.FreezeQuanlity},
        {"StateGame panels", game.RtPanelStar && game.RtPanelLevel && game.TransformTimeProgress &&
                                 game.TransformTextLevel && game.TextLevel && game.StarQuanlity},
        {"StateGame flights", game.RectStart && game.MiddlePoint && game.RectStart01 && game.RectTo && game.Star &&
                                  game.MagicPos && game.PreboosterTimeImage && game.Clock &&
                                  !game.LightEffectNoLoops.empty()},
        {"StateGame markers", game.CameraMain && game.worldTransformBooster && game.worldTransformComboBar},
        {"StateManager", screens.StateGame == &game && screens.Shield && screens.states.size() == 2},
        {"ParticleMatchManager", !Find<ParticleMatchManager>()._particleSystems.empty()},
        // Hidden objects are not found by the singleton's search; the glow must wake with the scene.
        {"ParticleHighlight awake", engine::FindObjectOfType<ParticleHighlight>() != nullptr},
        {"SoundSpawnObjects", !Find<SoundSpawnObjects>()._audioSources.empty()},
    };
    // Uses EXPECT and not ASSERT, so one missing reference does not hide the rest.
    for (const Reference& reference : references) EXPECT_TRUE(reference.set) << reference.name;
    // The order of the states matters as well as their number: home comes first.
    EXPECT_EQ(screens.states.front()->GetGameObject().Name(), ScreenNames::HOME);
    EXPECT_EQ(game.GetGameObject().Name(), ScreenNames::GAME);
    // The booster tutorial lifts a button over the overlay by sibling index: they share a parent.
    EXPECT_EQ(game.ButtonHint->GetTransform().GetSiblingIndex(), TutorialBoosters::HINT_SIBLING_INDEX);
    EXPECT_EQ(game.ButtonFreeze->GetTransform().GetSiblingIndex(), TutorialBoosters::FREEZE_SIBLING_INDEX);
    EXPECT_EQ(boosters.BoosterTutCanvasgroup->GetTransform().GetSiblingIndex(), TutorialBoosters::FRONT_SIBLING_INDEX);
}

TEST_F(GameSceneContentTest, ObjectsTakenOutOfPlayTouchNothing) {
    Load(SCREENS[0]);
    constexpr int OUT_OF_PLAY = DragableObject::OUT_OF_PLAY_LAYER;
    // Covers the default layer, the pieces in play and the out-of-play layer itself, so two pieces
    // that have both been taken out do not push each other either.
    for (int layer : {0, Constant::DRAGABLE_LAYER_INDEX, OUT_OF_PLAY}) {
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(OUT_OF_PLAY, layer)) << layer;
    }
    // The other half of the rule: pieces in play must still collide with each other and with the
    // default layer. Without these checks, a scene that ignored every collision would pass.
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(Constant::DRAGABLE_LAYER_INDEX, Constant::DRAGABLE_LAYER_INDEX));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(Constant::DRAGABLE_LAYER_INDEX, 0));
}

TEST_F(GameSceneContentTest, AStartLevelIsPlayedOnTheInGameScreenFromTheFirstFrame) {
    struct Case {
        int level;
        std::size_t objects;
    };
    // Level 0 is expected to hold 9 objects. For level 3 the number is three times what
    // LevelManager reports, so the test follows a change to that level's count.
    for (const Case c : {Case{0, 9}, Case{3, 3u * static_cast<std::size_t>(LevelManager::GetObjectCountByLevel(3))}}) {
        SCOPED_TRACE(c.level);
        Load(SCREENS[0], c.level);
        // One step is all the level gets before it must be current and started; only the spawning
        // is given more time below.
        harness_.Step();
        EXPECT_EQ(GameData::GetCurrentLevel(), c.level);
        const GameManager& level = Find<GameManager>();
        EXPECT_EQ(level.CurrentLevel(), c.level);
        EXPECT_TRUE(level.IsStarted());
        const GameLogicController& selection = Find<GameLogicController>();
        // Both conditions are needed: the count alone could match while spawning still runs, and
        // the flag alone would accept a wrong number of objects. RunUntil gives up after 10
        // simulated seconds and returns false, which fails the test.
        EXPECT_TRUE(harness_.RunUntil([&] { return !selection.IsSpawning() && selection.DragableObjects().size() == c.objects; },
                                      10.0));
        // The switch to the in-game screen takes its own short while.
        harness_.StepSeconds(StateManager::STATE_SWITCH_DURATION + 0.1);
        EXPECT_EQ(Find<StateManager>().CurrentStateName(), ScreenNames::GAME);
    }
}

// The home's opaque backdrop hides the play area: the camera draws nothing under it, and gets
// back what it drew as soon as the home starts to go, so the level shows through the fade.
TEST_F(GameSceneContentTest, TheHomeScreenHidesThePlayAreaOnlyWhileItCoversIt) {
    Load(SCREENS[0]);
    harness_.Step();
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    StateManager& screens = Find<StateManager>();
    ASSERT_EQ(screens.CurrentStateName(), ScreenNames::HOME);
    // A culling mask of 0 has no layer bit set, so the camera draws nothing.
    EXPECT_EQ(camera->cullingMask, 0u);
    screens.LoadState(ScreenNames::GAME);
    // A single step, well before the switch is over: the mask must return at the start of the
    // fade, not at its end.
    harness_.Step();
    EXPECT_EQ(camera->cullingMask, 0xFFFFFFFFu);
    // Lets the switch finish, with a small margin, so that the next LoadState does not arrive in
    // the middle of it.
    harness_.StepSeconds(StateManager::STATE_SWITCH_DURATION + 0.1);
    // A mask the level set comes back after the home covered it, not a default.
    const std::uint32_t drawn = ~(1u << 7);
    // Every layer bit but bit 7, that is 0xFFFFFF7F. It differs from the full mask, so restoring a
    // fixed "draw everything" value would be caught at the end.
    camera->cullingMask = drawn;
    screens.LoadState(ScreenNames::HOME);
    harness_.Step();
    EXPECT_EQ(camera->cullingMask, 0u);
    harness_.StepSeconds(StateManager::STATE_SWITCH_DURATION + 0.1);
    screens.LoadState(ScreenNames::GAME);
    harness_.Step();
    EXPECT_EQ(camera->cullingMask, drawn);
}

// A scene object destroyed while others still refer to it: every handle to it reads empty, and
// its holders go on without it.
class SceneReferencesTest : public GameSceneRig {};

TEST_F(SceneReferencesTest, AHandleToADestroyedWidgetReadsEmptyAndTheLevelGoesOn) {
    // The target and the handle are looked up by functions, because this table is built before the
    // scene is loaded. Each lookup runs when it is called: target before the object is destroyed,
    // handleSet after.
    struct Case {
        const char* name;
        std::function<engine::GameObject*()> target;
        std::function<bool()> handleSet;
    };
    const std::vector<Case> cases{
        {"the clock's time text", [] { return &Find<ClockController>().TimeText->GetGameObject(); },
         [] { return static_cast<bool>(Find<ClockController>().TimeText); }},
        {"the combo bar's label", [] { return &Find<ComboBar>().ComboText->GetGameObject(); },
         [] { return static_cast<bool>(Find<ComboBar>().ComboText); }},
        {"the level's pile head", [] { return &Find<GameManager>().PileHead->GetGameObject(); },
         [] { return static_cast<bool>(Find<GameManager>().PileHead); }},
    };
    // Starts in a level so that the clock is running when its text is taken away.
    Load(SCREENS[0], 1);
    harness_.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* target = c.target();
        ASSERT_NE(target, nullptr);
        // The object is gone when this returns, so target must not be used afterwards; the handle
        // is read afresh from its holder.
        engine::DestroyImmediate(*target);
        EXPECT_FALSE(c.handleSet());
    }
    // remainTime counts down, so a smaller value after two seconds shows that the holders kept
    // updating with their widgets gone.
    const float before = Find<ClockController>().remainTime;
    harness_.StepSeconds(2.0);
    EXPECT_LT(Find<ClockController>().remainTime, before) << "the clock runs on without its text";
}

TEST_F(SceneReferencesTest, APopupDestroyedWhileOpenLeavesTheStateMachineWorking) {
    Load(SCREENS[0]);
    harness_.Step();
    StateManager& screens = Find<StateManager>();
    screens.LoadPopup(ScreenNames::SETTING);
    harness_.StepSeconds(1.0);
    // Stops the test unless exactly one popup is open, which also makes the call to back() below
    // valid.
    ASSERT_EQ(screens._showingPopups.size(), 1u);
    GameState* setting = screens.FindPopupByName(ScreenNames::SETTING);
    ASSERT_NE(setting, nullptr);

    // Destroys the popup behind the state machine's back. The list of open popups keeps its entry,
    // now an empty handle, until ExitPopUp removes it.
    engine::DestroyImmediate(setting->GetGameObject());
    EXPECT_FALSE(screens._showingPopups.back()) << "the open popup reads empty";
    EXPECT_EQ(screens.FindPopupByName(ScreenNames::SETTING), nullptr);
    // Closing must cope with the empty entry: afterwards the list is empty and the state machine
    // is not left busy, which would otherwise block later screens.
    screens.ExitPopUp();
    harness_.StepSeconds(1.0);
    EXPECT_TRUE(screens._showingPopups.empty());
    EXPECT_FALSE(screens.IsBusy());

    // Counted just before the second attempt, so the final check demands exactly one new error,
    // whatever was logged earlier.
    const int errors = log_.Count(engine::LogLevel::Error);
    screens.LoadPopup(ScreenNames::SETTING);
    harness_.StepSeconds(1.0);
    EXPECT_TRUE(screens._showingPopups.empty()) << "a destroyed popup is not opened again";
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), errors + 1) << "and the attempt is logged";
}

// The button's path from its screen, e.g. "Game/SafeArea/TRButton/Back".
std::string PathOf(const engine::Button& button) {
    // Starts from the button's own name and puts each parent's name in front while climbing, so
    // the root ends up first: "Back", then "TRButton/Back", and so on.
    std::string path = button.Name();
    for (const engine::Transform* t = button.GetTransform().Parent(); t; t = t->Parent()) {
        path = t->GetGameObject().Name() + "/" + path;
    }
    return path;
}

// One of the press-feedback family: a button class of its own, or a component beside it.
bool GivesPressFeedback(engine::Button& button) {
    // Feedback can come from the button's own class, found by the casts, or from a component on
    // the same object, found below. A new kind of feedback has to be added to one of the two, or
    // its buttons are reported as silent.
    if (dynamic_cast<CustomBaseButton*>(&button) || dynamic_cast<KovanaLibs::AdvancedButton*>(&button) ||
        dynamic_cast<DavoViziz::SupportLib::CustomButton*>(&button)) {
        return true;
    }
    const engine::GameObject& object = button.GetGameObject();
    return object.GetComponent<GButton>() || object.GetComponent<ButtonTapSound>();
}

TEST_F(GameSceneContentTest, EveryButtonOfEveryScreenGivesPressFeedback) {
    Load(SCREENS[0]);
    harness_.Step();
    const StateManager& screens = Find<StateManager>();
    // A copy, so appending the popups leaves the state manager's own list unchanged.
    std::vector<engine::Ref<GameState>> all = screens.states;
    all.insert(all.end(), screens.popups.begin(), screens.popups.end());
    std::string silent;
    int buttons = 0;
    // Hidden ones too: each shows in some state of its screen.
    for (const engine::Ref<GameState>& screen : all) {
        for (engine::Button* button : screen->GetGameObject().GetComponentsInChildren<engine::Button>(true)) {
            // Counted so that the test cannot pass by finding no buttons at all. The silent ones
            // are gathered by path and reported together.
            ++buttons;
            if (!GivesPressFeedback(*button)) silent += "\n  " + PathOf(*button);
        }
    }
    EXPECT_GT(buttons, 0);
    EXPECT_TRUE(silent.empty()) << "buttons without press feedback:" << silent;
}

// Keeps the patterns in the order they were played, so a test can check both how many there were
// and which came last.
class RecordingHaptics final : public sdk::HapticsSdk {
public:
    void Play(sdk::HapticPattern pattern) override { played.push_back(pattern); }
    std::vector<sdk::HapticPattern> played;
};

// The game scene with the click sound as a silent clip and the haptic taps recorded; a button is
// pressed by a finger on its middle, held, slid off and lifted there, so it is never clicked.
class PressFeedbackTest : public GameSceneRig {
protected:
    PressFeedbackTest() {
        // Two seconds of silence in one channel. The clip has to outlast the 0.2 second hold in
        // CheckPress, so that the click is still among the sounding effects when it is counted.
        std::vector<float> samples(engine::AudioClip::SAMPLE_RATE * 2, 0.0f);
        engine_.Resources().Add<engine::AudioClip>(
            std::string("Sounds/") + GButton::CLICK_SOUND,
            engine::AudioClip::FromSamples(GButton::CLICK_SOUND, engine::AudioClip::SAMPLE_RATE, 1, std::move(samples)));
        // Hands over a plain pointer to a member of this fixture, which therefore has to be
        // withdrawn before the member dies.
        VibrateManager::SetHaptics(&haptics_);
    }
    // The destructor's body runs before the members are destroyed, so the manager lets go of
    // haptics_ while it still exists.
    ~PressFeedbackTest() override { VibrateManager::SetHaptics(nullptr); }

    // Counts the entries in the audio system's effect list that bear the click's name, skipping
    // empty ones.
    static int ClicksSounding() {
        const auto& effects = AudioSystem::instance.sfxs;
        return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const auto& effect) {
            return effect && effect->Name() == GButton::CLICK_SOUND;
        }));
    }

    // Presses the button and checks the feedback while it is held and after it is let go.
    void CheckPress(const std::string& name, engine::Button& button) {
        // Names the button in each failure below, since several buttons go through the same
        // checks.
        SCOPED_TRACE(name);
        engine::RectTransform& rect = engine::RectTransform::Of(button.GetGameObject());
        // The part that moves may differ from the rect that takes the touch: the finger goes to
        // the middle of rect, while the movement is measured on face.
        const engine::RectTransform& face = SceneUi::FaceOf(rect);
        const auto atRest = face.GetWorldCorners();
        // Sounds and taps are compared with their numbers before the press, as clicks from earlier
        // buttons may still be playing. One check lasts about 0.7 seconds, so the third button's
        // hold ends about 1.6 seconds after the first click, before that two-second clip runs out
        // and could upset the count.
        const int sounding = ClicksSounding();
        const std::size_t taps = haptics_.played.size();
        engine::Input& input = engine_.GetInput();
        const engine::Vector2 middle = rect.ScreenPosition();
        input.QueuePointerDown(middle);
        harness_.StepSeconds(0.2);
        EXPECT_EQ(ClicksSounding(), sounding + 1) << "the click sound";
        // An ASSERT, because back() on the next line needs at least one recorded tap.
        ASSERT_EQ(haptics_.played.size(), taps + 1) << "the haptic tap";
        EXPECT_EQ(haptics_.played.back(), sdk::HapticPattern::LightImpact);
        EXPECT_NE(face.GetWorldCorners(), atRest) << "the face sinks or shrinks while held";
        // Moves 600 pixels up, away from the button, before lifting. Lifting on the button would
        // click it, using a booster or opening the pause screen and disturbing the checks that
        // follow.
        const engine::Vector2 away{middle.x, middle.y + 600.0f};
        input.QueuePointerMove(away);
        harness_.Step();
        input.QueuePointerUp(away);
        // Leaves time for the way back. The corners must then equal the resting ones exactly, so a
        // face left slightly off its place fails.
        harness_.StepSeconds(0.5);
        EXPECT_EQ(face.GetWorldCorners(), atRest) << "and comes back";
    }

    RecordingHaptics haptics_;
};

TEST_F(PressFeedbackTest, TheInGameBoostersPauseAndTheHomeCoinPlusSoundTapAndSink) {
    constexpr int LEVEL = 12;
    Load(SCREENS[0], LEVEL);
    const GameLogicController& selection = Find<GameLogicController>();
    // Waits until the level has started and its objects are in, so the buttons are pressed in a
    // settled level.
    ASSERT_TRUE(harness_.RunUntil([&] { return GameManager::I()->IsStarted() && !selection.IsSpawning(); }, 20.0));
    harness_.StepSeconds(1.0);
    StateGame& game = Find<StateGame>();
    CheckPress("hint", *game.ButtonHint);
    CheckPress("freeze", *game.ButtonFreeze);
    CheckPress("pause", *game.ButtonPause);

    // Replaces the scene, so selection and game from the first half must not be used from here on.
    // Without a level it opens on the home screen.
    Load(SCREENS[0]);
    StateHome& home = Find<StateHome>();
    // Turned off before any time passes, so that no popup opens by itself over the button about to
    // be pressed.
    home.automaticPopups = false;
    harness_.StepSeconds(1.0);
    engine::Button* plus = nullptr;
    // Searches active buttons only, unlike the sweep over every screen, because a finger has to be
    // able to reach this one. It is recognised by the end of its path, so the objects above
    // "Coins" may change freely.
    for (engine::Button* button : home.GetGameObject().GetComponentsInChildren<engine::Button>()) {
        if (PathOf(*button).ends_with("/Coins/Buy")) plus = button;
    }
    ASSERT_NE(plus, nullptr);
    CheckPress("coin plus", *plus);
}

}  // namespace
