// A small game scene for the level controller and the selection: a camera looking straight down
// on a floor, a few object kinds made of cubes in the "Packs/" folders, the level controller,
// the selection controller, the clock, the in-game screen and a full-screen touch surface that
// forwards the finger to the selection controller, as the game scene does. Taps go through the
// engine's input and UI event system.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/resources/ResourceRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/IAdsAdapter.h"
#include "game/core/Utility.h"
#include "game/data/SaveGameManager.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/WallManager.h"
#include "game/levels/Constant.h"
#include "game/levels/ObjectLoader.h"
#include "game/scenes/LevelScreenLinks.h"
#include "game/screens/GameState.h"
#include "game/screens/StateGame.h"
#include "game/scenes/SettableValues.h"
#include "game/screens/StateManager.h"
#include "game/services/PlatformServices.h"
#include "game/services/RecordingAnalytics.h"

namespace playarea {

// Height of the camera above the floor; the pick ray reaches 20 units.
constexpr float CAMERA_HEIGHT = 12.0f;
// Objects are unit cubes resting on the floor.
constexpr float OBJECT_Y = 0.5f;

// An ad network whose interstitial is always ready and never shows.
class ReadyAdNetwork final : public VUzizuzezo::Ads::IAdsAdapter {
public:
    void SetBannerPosition(VUzizuzezo::Ads::BannerPosition) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterstitialReady() const override { return true; }
    // Returns false and drops the callback, so no result is ever reported; a caller sees an advert
    // that was ready but did not show.
    bool ShowInterstitial(ResultCallback) override { return false; }
    bool ShowRewardedVideo(ResultCallback) override { return false; }
    bool IsRewardShowing() const override { return false; }
    void StartAdsThread(const std::array<bool, static_cast<int>(VUzizuzezo::Ads::AdsType::NUM)>&) override {}
    void SetRewardedAvailabilityListener(std::function<void(bool)>) override {}
};

struct RigOptions {
    // Regular kinds in "Packs/Default": kind0, kind1, ...
    int kinds = 6;
    bool adNetwork = false;
    // Where the save files go; none are kept when empty.
    std::string dataDirectory{};
};

class PlayAreaRig {
public:
    explicit PlayAreaRig(RigOptions options = {})
        : harness_(HarnessOptionsFor(options)), wasDiagnostic_(engine::Log::IsDiagnosticEnabled()) {
        // Like a game scene: what the test installed before the rig (as the app would before the
        // scene) is kept. The rig's device is online unless the test says otherwise.
        SettableValues::ResetForGameScene();
        auto& reachable = PlatformServices::values.IsNetworkReachable;
        if (!reachable) reachable = [] { return true; };
        if (options.adNetwork) {
            VUzizuzezo::Ads::AdsManager::values.AdapterFactory = [](engine::GameObject&) {
                return std::unique_ptr<VUzizuzezo::Ads::IAdsAdapter>(std::make_unique<ReadyAdNetwork>());
            };
        }
        engine::Screen::SetSize(1080, 1920);
        AddPack("Default", "kind", options.kinds);
        MakeCamera();
        MakeFloor();
        MakeWalls();
        engine::GameObject& screens = engine::GameObject::Create("StateManager");
        stateManager = &screens.AddComponent<StateManager>();
        engine::GameObject& gameScreen = engine::GameObject::Create("Game");
        stateGame = &gameScreen.AddComponent<StateGame>();
        stateManager->StateGame = stateGame;
        loader = &engine::GameObject::Create("ObjectLoader").AddComponent<ObjectLoader>();
        clock = &engine::GameObject::Create("Clock").AddComponent<ClockController>();
        selection = &engine::GameObject::Create("GameLogicController").AddComponent<GameLogicController>();
        engine::GameObject& levelObject = engine::GameObject::Create("GameManager");
        level = &levelObject.AddComponent<GameManager>();
        level->ClockController = clock;
        LevelScreenLinks::Connect(*level, *stateManager);
        MakeTouchSurface();
        harness_.Step();
        // The level controller quiets the diagnostic log when it starts; tests read it.
        engine::Log::SetDiagnosticEnabled(true);
    }

    ~PlayAreaRig() {
        VUzizuzezo::SaveGameManager::instance().UnregisterAll();
        // The next test starts from a fresh run.
        SettableValues::ResetAll();
        VUzizuzezo::Utility::ResetCache();
        engine::Log::SetDiagnosticEnabled(wasDiagnostic_);
    }

    // A copy would share pointers into the same scene, and its destructor would reset the statics
    // a second time.
    PlayAreaRig(const PlayAreaRig&) = delete;
    PlayAreaRig& operator=(const PlayAreaRig&) = delete;

    engine::HeadlessHarness& Harness() { return harness_; }
    void Step(int frames = 1) { harness_.Step(frames); }
    void StepSeconds(double seconds) { harness_.StepSeconds(seconds); }

    // Adds `count` unit-cube kinds named prefix0, prefix1, ... under "Packs/<pack>/".
    void AddPack(const std::string& pack, const std::string& prefix, int count) {
        // With prefix "kind" and count 6 this registers "Packs/Default/kind0" to
        // "Packs/Default/kind5"; a count of zero adds nothing.
        for (int i = 0; i < count; ++i) {
            const std::string name = prefix + std::to_string(i);
            auto prefab = std::make_shared<engine::Prefab>(name, [](engine::GameObject& object) {
                // The mesh is made once per spawned object and shared by its renderer and its
                // collider, so what is drawn and what is hit have the same shape.
                auto mesh = engine::MeshFactory::Cube();
                object.AddComponent<engine::MeshRenderer>(mesh);
                auto& collider = object.AddComponent<engine::MeshCollider>(mesh);
                collider.SetConvex(true);
                auto& outline = object.AddComponent<engine::Outline>();
                // The outline starts with no width and disabled, so one seen later in a test was
                // switched on by the game code.
                outline.width = 0.0f;
                outline.SetEnabled(false);
                object.SetLayer(Constant::DRAGABLE_LAYER_INDEX);
                object.SetTag(std::string(Constant::DRAGABLE_TAG));
            });
            harness_.GetEngine().Resources().Add<engine::Prefab>("Packs/" + pack + "/" + name, prefab);
        }
    }

    // Puts an object of `kind` (regular template `kind`) on the floor at (x, z), as a restore
    // does. Call Ready() once the play area is laid out.
    DragableObject& Place(int kind, float x, float z) {
        // The kind must be below the number of loaded templates. at() throws for a larger one, and
        // also for a negative one, which the cast turns into a huge index.
        const engine::Prefab* prefab = loader->GetTemplates().at(static_cast<std::size_t>(kind)).get();
        DragableObject* object = GameLogicController::SpawnObject(prefab);
        // The floor's top is at y = 0, so a unit cube centred at 0.5 just touches it.
        const engine::Vector3 position{x, OBJECT_Y, z};
        object->GetTransform().SetPosition(position);
        object->InitStep1(kind);
        // Ready counts this list and InPlay searches it, so an object missing from it would not be
        // part of the level.
        selection->DragableObjects().push_back(object);
        object->InitStep2(position, false);
        object->UpdateConstraints();
        return *object;
    }

    // Triples of kinds 0, 1, ... in rows two units apart; returns them by kind.
    std::vector<std::vector<DragableObject*>> PlaceTriples(int triples) {
        // Sized up front so that the kind can be used as the index. Asking for more triples than
        // there are templates throws inside Place.
        std::vector<std::vector<DragableObject*>> byKind(static_cast<std::size_t>(triples));
        for (int kind = 0; kind < triples; ++kind) {
            for (int i = 0; i < 3; ++i) {
                const float x = -2.0f + 2.0f * static_cast<float>(i);
                // Kind 3 gives z = 2, and its three objects stand at x = -2, 0 and 2. Centres two
                // units apart leave a gap of one unit between cubes, so a tap on one does not meet
                // its neighbour.
                const float z = -4.0f + 2.0f * static_cast<float>(kind);
                byKind[static_cast<std::size_t>(kind)].push_back(&Place(kind, x, z));
            }
        }
        return byKind;
    }

    // A started level `levelNumber` whose play area is what was placed.
    void Ready(int levelNumber, float seconds = 300.0f) {
        level->currentLevel = levelNumber;
        // The count is in triples and the division drops a remainder: 18 objects give 6, and 7
        // objects give 2.
        level->SetObjectCount(static_cast<int>(selection->DragableObjects().size()) / 3);
        level->SetIsStarted(true);
        level->SetIsComplete(false);
        level->SetDisableTouch(false);
        selection->SetIsSpawning(false);
        // Comes after the objects are listed, since the pair count has to reflect the finished
        // layout.
        selection->UpdatePairCount();
        // The same value is passed twice, so the level begins with its full time; the frame
        // stepped next already runs with the clock set.
        clock->Init(seconds, seconds);
        Step();
    }

    engine::Vector2 ScreenPointOf(engine::Vector3 world) const {
        // The third component of the result is dropped, because the pointer input takes only x and
        // y in screen units.
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // A finger down on the object, held for a frame, and up.
    void Tap(const DragableObject& object) { TapAt(ScreenPointOf(object.GetTransform().Position())); }
    void TapAt(engine::Vector2 point) {
        engine::Input& input = engine::Input::Current();
        // Queued input is taken up by the next frame. A step after each event puts press and
        // release in separate frames, so one tap also moves the game on by two frames.
        input.QueuePointerDown(point);
        Step();
        input.QueuePointerUp(point);
        Step();
    }

    bool InPlay(const DragableObject* object) const {
        // Only addresses are compared and the object is never read, so the question can also be
        // asked about one that has left play.
        const auto& objects = selection->DragableObjects();
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    // A popup of that name for the state machine to find.
    GameState& AddPopup(const std::string& name) {
        GameState& popup = engine::GameObject::Create(name).AddComponent<GameState>();
        // Creating the object is not enough: the state machine's lookup needs it in this list too.
        // The rig itself adds no popups.
        stateManager->popups.push_back(&popup);
        return popup;
    }

    // These pointers do not own anything: the objects belong to the scene, and the rig never
    // deletes them. They are valid until the harness is destroyed.
    StateManager* stateManager = nullptr;
    StateGame* stateGame = nullptr;
    ObjectLoader* loader = nullptr;
    ClockController* clock = nullptr;
    GameLogicController* selection = nullptr;
    GameManager* level = nullptr;
    engine::Camera* camera = nullptr;
    WallManager* walls = nullptr;

private:
    static engine::HarnessOptions HarnessOptionsFor(const RigOptions& options) {
        // The save path is cached by the first engine that asks; this one may have its own.
        VUzizuzezo::Utility::ResetCache();
        engine::HarnessOptions harness;
        harness.dataDirectory = options.dataDirectory;
        return harness;
    }

    void MakeCamera() {
        engine::GameObject& object = engine::GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0.0f, CAMERA_HEIGHT, 0.0f});
        // A quarter turn about x points the view down the y axis, so up on the screen is +z in the
        // world. The floor is 12 units away and the top of a cube 11, both within the pick ray's
        // reach.
        object.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        camera = &object.AddComponent<engine::Camera>();
    }

    void MakeWalls() {
        engine::GameObject& object = engine::GameObject::Create("WallManager");
        walls = &object.AddComponent<WallManager>();
        // Needs the camera made by MakeCamera, so the two calls in the constructor cannot be
        // swapped.
        walls->CameraMain = camera;
        auto wall = [](const char* name, engine::Vector3 size) {
            engine::GameObject& wallObject = engine::GameObject::Create(name);
            wallObject.AddComponent<engine::BoxCollider>(size);
            wallObject.SetTag(std::string(DragableObject::WALL_TAG));
            return &wallObject.GetTransform();
        };
        // Only sizes are given here, not positions. The top and bottom walls are long in x, the
        // left and right ones long in z, and all are 10 units high, far above the cubes.
        walls->TopBoundary = wall("TopWall", {40.0f, 10.0f, 1.0f});
        walls->BotBoundary = wall("BotWall", {40.0f, 10.0f, 1.0f});
        walls->LeftBoundary = wall("LeftWall", {1.0f, 10.0f, 40.0f});
        walls->RightBoundary = wall("RightWall", {1.0f, 10.0f, 40.0f});
    }

    static void MakeFloor() {
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        // Centred half a unit down with a thickness of one, so its upper face lies at y = 0.
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>(engine::Vector3{40.0f, 1.0f, 40.0f});
    }

    void MakeTouchSurface() {
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& canvasObject = engine::GameObject::Create("PlayCanvas");
        canvasObject.AddComponent<engine::Canvas>();
        engine::RectTransform& surface = engine::RectTransform::Create("TouchSurface", canvasObject.GetTransform());
        // Anchors at opposite corners with a size delta of zero stretch the surface over the whole
        // canvas at any screen size.
        surface.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        surface.SetSizeDelta({0.0f, 0.0f});
        auto& image = surface.GetGameObject().AddComponent<engine::Image>();
        // Fully transparent, so the surface is not seen, but the image still gives the event
        // system something to hit.
        image.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
        auto& trigger = surface.GetGameObject().AddComponent<engine::EventTrigger>();
        // A local copy lets the listeners capture the controller's pointer alone instead of the
        // whole rig.
        GameLogicController* target = selection;
        trigger.AddListener(engine::EventTriggerType::PointerDown, [target](engine::PointerEventData&) { target->PointerDown(); });
        trigger.AddListener(engine::EventTriggerType::PointerUp, [target](engine::PointerEventData&) { target->PointerUp(); });
    }

    // As a member it is built before the constructor body runs, so the engine exists before the
    // first GameObject is created there.
    engine::HeadlessHarness harness_;
    bool wasDiagnostic_ = true;
};

}  // namespace playarea
