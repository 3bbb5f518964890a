#include "game/scenes/ScreenBuilders.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ui/StyledButton.h"
#include "game/content/ui/UiStyle.h"
#include "game/data/GameData.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/LevelLauncher.h"
#include "game/scenes/SceneUi.h"
#include "game/screens/GameState.h"
#include "game/screens/StateManager.h"

namespace {

using engine::RectTransform;
using Layout = GameSceneLayout;

constexpr engine::Color HOME_BACKGROUND{0.36f, 0.62f, 0.93f, 1.0f};
constexpr engine::Color TITLE_OUTLINE{0.10f, 0.20f, 0.50f, 1.0f};

// A plain home: the title and a play button that starts the profile's level.
GameState& AddPlainHome(engine::Scene& scene) {
    RectTransform& canvas = SceneUi::ScreenCanvas(scene, std::string(StateManager::HOME_STATE), Layout::HOME_SORTING);
    auto& home = canvas.GetGameObject().AddComponent<GameState>();
    RectTransform& backdrop = SceneUi::Stretch(canvas.GetTransform(), "Background");
    home.background = &SceneUi::Fill(backdrop, HOME_BACKGROUND);
    home.background->SetRaycastTarget(true);
    RectTransform& panel = SceneUi::Stretch(canvas.GetTransform(), "Panel");
    home.moveablePanel = &panel;
    RectTransform& title = SceneUi::Pin(panel.GetTransform(), "Title", {0.5f, 0.7f}, {0.0f, 0.0f}, {1000.0f, 220.0f});
    SceneUi::Label(title, "Brimvale", 170.0f, UiStyle::WHITE, TITLE_OUTLINE);
    RectTransform& play = SceneUi::Pin(panel.GetTransform(), "ButtonPlay", {0.5f, 0.3f}, {0.0f, 0.0f}, {520.0f, 170.0f});
    StyledButton& button = UiStyle::Button(play, ButtonKind::Primary, "PLAY");
    button.onClick.AddListener([] { LevelLauncher::StartLevel(GameData::GetCurrentLevel()); });
    return home;
}

}  // namespace

void ScreenBuilders::AddHome(ScreenSet& set) { set.states.push_back(&AddPlainHome(set.scene)); }
