#include "game/scenes/ScreenSetBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/scenes/SceneUi.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateHome.h"
#include "game/screens/StateManager.h"
#include "game/screens/StateTimeUp.h"

using engine::RectTransform;
using Layout = GameSceneLayout;

engine::Image& ScreenSetBuilder::AddShield(engine::Scene& scene) {
    RectTransform& canvas = SceneUi::ScreenCanvas(scene, "Shield", Layout::SHIELD_SORTING);
    RectTransform& cover = SceneUi::Stretch(canvas.GetTransform(), "Cover");
    // Fully transparent; the state machine makes it a touch target while screens change.
    return SceneUi::Fill(cover, engine::Color::Clear());
}

StateManager& ScreenSetBuilder::Build(engine::Scene& scene, StateGame& game) {
    ScreenSet set{scene, game, {}, {}};
    // The home screen comes first: the state machine starts on it.
    ScreenBuilders::AddHome(set);
    set.states.push_back(&game);
    ScreenBuilders::AddOptionPopups(set);
    ScreenBuilders::AddLevelEndPopups(set);
    ScreenBuilders::AddChestAndBreakPopups(set);
    ScreenBuilders::AddTimeUpAndBoosterPopups(set);
    ScreenBuilders::AddShopAndOffers(set);
    ScreenBuilders::AddPiggyBank(set);
    engine::Image& shield = AddShield(scene);
    auto& screens = scene.CreateObject("StateManager").AddComponent<StateManager>();
    screens.states.assign(set.states.begin(), set.states.end());
    screens.popups.assign(set.popups.begin(), set.popups.end());
    screens.Shield = &shield;
    screens.StateGame = &game;
    screens.StateHome = set.home;
    screens.StateTimeUp = set.timeUp;
    return screens;
}
