/*
 * Puts the in-game canvas together and wires its parts to the play area built beforehand. Build
 * adds the screen, lets BuildStateGameUi make its widgets, lays a touch surface behind them and
 * then creates the tutorials, which take their targets from the finished screen. Presses on the
 * surface go to the play area's selection controller. The order matters twice: later steps read
 * fields that earlier ones set, and sibling order decides what covers what. The returned pointers
 * refer to objects that live in the scene.
 */
#include "game/scenes/GameHudBuilder.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/resources/ResourceRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"
#include "game/core/ScreenNames.h"
#include "game/gameplay/CardListManager.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/TutorialBoosters.h"
#include "game/gameplay/TutorialMain.h"
#include "game/gameplay/TutorialManager.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/SceneUi.h"
#include "game/screens/StateGame.h"
#include "game/scenes/StateGameLayout.h"

namespace {

using engine::RectTransform;

constexpr const char* TUTORIAL_FOLDER = "Tutorial/";

// Below every widget of the screen: invisible, but a pointer target, so every touch the HUD
// does not take lands on the play area.
void AddTouchSurface(RectTransform& canvas, const PlayArea& area) {
    RectTransform& rect = SceneUi::Stretch(canvas.GetTransform(), GameHudBuilder::TOUCH_SURFACE_NAME);
    // The widgets already exist when this runs, so the new surface would otherwise be the last
    // sibling, lie over the buttons and take their touches.
    rect.GetTransform().SetAsFirstSibling();
    SceneUi::Fill(rect, engine::Color::Clear()).SetRaycastTarget(true);
    auto& trigger = rect.GetGameObject().AddComponent<engine::EventTrigger>();
    // The listeners copy this Ref and test it on each event, so a press that arrives when the
    // controller is gone does nothing.
    engine::Ref<GameLogicController> selection(area.selection);
    trigger.AddListener(engine::EventTriggerType::PointerDown, [selection](engine::PointerEventData&) {
        if (selection) selection->PointerDown();
    });
    trigger.AddListener(engine::EventTriggerType::PointerUp, [selection](engine::PointerEventData&) {
        if (selection) selection->PointerUp();
    });
}

// The tutorial's hand lies last on the canvas, over everything; its objects are the
// tutorial kinds of the content.
TutorialManager& AddTutorialManager(RectTransform& canvas) {
    TutorialManager& tutorial = TutorialManager::Create(canvas);
    for (const auto& [path, prefab] : engine::Engine::Current().Resources().LoadAll<engine::Prefab>(TUTORIAL_FOLDER)) {
        tutorial.TutorialObjects.push_back(prefab);
    }
    return tutorial;
}

}  // namespace

GameHud GameHudBuilder::Build(engine::Scene& scene, const PlayArea& area) {
    RectTransform& canvasRect = SceneUi::ScreenCanvas(scene, ScreenNames::GAME, GameSceneLayout::GAME_SORTING);
    engine::GameObject& canvasObject = canvasRect.GetGameObject();
    // Set before the screen is built, which would otherwise look for a camera of the running
    // scene rather than this one's.
    auto& screen = canvasObject.AddComponent<StateGame>();
    screen.CameraMain = area.camera;
    const StateGameUi ui = BuildStateGameUi(*canvasObject.GetComponent<engine::Canvas>());
    screen.worldTransformBooster = area.boosterMarker;
    screen.worldTransformComboBar = area.comboBarMarker;
    AddTouchSurface(canvasRect, area);

    TutorialMain& main = TutorialMain::Create(canvasRect);
    // Reads the screen's buttons, booster marker and camera at this moment, so it has to stay
    // below BuildStateGameUi and the marker assignments.
    const TutorialBoosters::Targets targets{screen.ButtonHint.Get(), screen.ButtonFreeze.Get(),
                                            screen.worldTransformBooster.Get(), screen.CameraMain.Get()};
    TutorialBoosters& boosters = TutorialBoosters::Create(targets, canvasRect);
    TutorialManager& tutorial = AddTutorialManager(canvasRect);
    tutorial.TutorialMain = &main;
    tutorial.TutorialBoosters = &boosters;

    GameHud hud;
    hud.screen = &screen;
    hud.clock = ui.clock;
    hud.safeArea = canvasObject.GetComponentInChildren<engine::SafeAreaPanel>(true);
    // The tray is an object of its own in the scene, not a child of the canvas, so it is handed
    // the canvas's safe area panel explicitly.
    auto& tray = scene.CreateObject("CardListManager").AddComponent<CardListManager>();
    tray._safeAreaPanel = hud.safeArea;
    return hud;
}
