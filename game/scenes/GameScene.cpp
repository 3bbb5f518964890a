#include "game/scenes/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/BackgroundMusicManager.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/GameManager.h"
#include "game/scenes/GameHudBuilder.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/LevelLauncher.h"
#include "game/scenes/LevelScreenLinks.h"
#include "game/scenes/PlayAreaBuilder.h"
#include "game/scenes/ScreenSetBuilder.h"
#include "game/scenes/SettableValues.h"
#include "game/screens/StateHome.h"
#include "game/screens/StateManager.h"

StateManager& GameScene::Build(engine::Scene& scene) {
    // Before the level controller wakes and installs its hooks; what the app installed and the
    // remote values read before the scene are kept.
    SettableValues::ResetForGameScene();
    auto& level = scene.CreateObject("GameManager").AddComponent<GameManager>();
    level.Blue = GameSceneLayout::OUTLINE_COLOR;
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    PlayArea area = PlayAreaBuilder::Build(scene, level);
    level.CameraMain = area.camera;
    scene.CreateObject("BackgroundMusic").AddComponent<BackgroundMusicManager>();
    GameHud hud = GameHudBuilder::Build(scene, area);
    level.ClockController = hud.clock;
    StateManager& screens = ScreenSetBuilder::Build(scene, *hud.screen);
    LevelScreenLinks::Connect(level, screens);
    return screens;
}

void GameScene::Register(engine::SceneManager& scenes, std::optional<int> startLevel) {
    // The start level is captured by value because this runs at load time, after Register has
    // returned.
    scenes.Register(NAME, [startLevel](engine::Scene& scene) {
        StateManager& screens = Build(scene);
        if (!startLevel) return;
        LevelLauncher::AddTo(scene, *startLevel);
        // The level covers the home screen at once: no offer opens over it.
        if (screens.StateHome) screens.StateHome->automaticPopups = false;
    });
}
