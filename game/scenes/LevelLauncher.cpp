/*
 * Runs the whole start sequence in one static call, so the component's Start and other callers
 * share one path. The level number is stored before the controller starts the level, and the
 * in-game screen is looked up after its state is loaded.
 */
#include "game/scenes/LevelLauncher.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/ScreenNames.h"
#include "game/data/GameData.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateManager.h"

void LevelLauncher::Start() { StartLevel(level); }

void LevelLauncher::StartLevel(int level) {
    GameData::SetCurrentLevel(level);
    GameManager& controller = *GameManager::I();
    if (::ClockController* clock = controller.GetClock()) clock->_Reset();
    controller.StartNewLevel(false);
    StateManager& screens = *StateManager::I();
    screens.LoadState(ScreenNames::GAME);
    StateGame* game = screens.StateGame.Get();
    if (!game) return;
    // Level 0, the tutorial, skips the time progress but still gets its level text.
    if (level > 0) game->ShowTimeProgress();
    game->UpdateLevelText();
}

LevelLauncher& LevelLauncher::AddTo(engine::Scene& scene, int level) {
    return scene.CreateObject("LevelLauncher").AddComponent<LevelLauncher>(level);
}
