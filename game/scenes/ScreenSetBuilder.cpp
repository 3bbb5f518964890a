/*
 * Gathers the screens of the game scene in one local set and copies them into a new state machine.
 * Build hands the set to each group of builders in turn; they append to its lists and fill its
 * home and time-up pointers, which the machine receives at the end. The save notice and the shield
 * stay out of the set, each on a canvas with its own sorting order.
 */
#include "game/scenes/ScreenSetBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"
#include "engine/ui/Shape.h"
#include "engine/ui/ShapeStyle.h"
#include "engine/ui/Text.h"
#include "game/content/ui/UiStyle.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/scenes/SceneUi.h"
#include "game/screens/SaveNotice.h"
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

SaveNotice& ScreenSetBuilder::AddSaveNotice(engine::Scene& scene) {
    RectTransform& canvas = SceneUi::ScreenCanvas(scene, "SaveNotice", Layout::SAVE_NOTICE_SORTING);
    // The component sits on the canvas while its `panel` is the pill below, so switching the pill
    // off leaves the component itself active.
    auto& notice = canvas.GetGameObject().AddComponent<SaveNotice>();
    RectTransform& safe = SceneUi::Stretch(canvas.GetTransform(), "SafeArea");
    safe.GetGameObject().AddComponent<engine::SafeAreaPanel>();
    RectTransform& pill = SceneUi::FromTop(safe, "Notice", Layout::SAVE_NOTICE_TOP, Layout::SAVE_NOTICE_SIZE);
    auto& group = pill.GetGameObject().AddComponent<engine::CanvasGroup>();
    // The group takes the whole pill out of raycasts, so taps near the top still reach the screen
    // underneath.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    engine::Shape& back = SceneUi::AddShape(pill, engine::ShapeKind::Capsule, Layout::SAVE_NOTICE_COLOR);
    back.SetBorder(Layout::SAVE_NOTICE_RIM_WIDTH, Layout::SAVE_NOTICE_RIM);
    const float textSize = Layout::SAVE_NOTICE_SIZE.y * 0.4f;
    engine::Text& text = SceneUi::Label(pill, SaveNotice::OTHER_TEXT, textSize, UiStyle::WHITE, UiStyle::INK);
    // Insets the text by two fifths of the pill's height at each side, which keeps it away from
    // the round ends: a pill 100 high would give 40 units.
    RectTransform::Of(text.GetGameObject()).SetOffsetMin({Layout::SAVE_NOTICE_SIZE.y * 0.4f, 0.0f});
    RectTransform::Of(text.GetGameObject()).SetOffsetMax({-Layout::SAVE_NOTICE_SIZE.y * 0.4f, 0.0f});
    notice.panel = &pill.GetGameObject();
    notice.group = &group;
    notice.message = &text;
    return notice;
}

StateManager& ScreenSetBuilder::Build(engine::Scene& scene, StateGame& game) {
    ScreenSet set{scene, game, {}, {}};
    // The home screen comes first: the state machine starts on it.
    ScreenBuilders::AddHome(set);
    // Pushed after AddHome, so that the home screen keeps the first place.
    set.states.push_back(&game);
    ScreenBuilders::AddOptionPopups(set);
    ScreenBuilders::AddLevelEndPopups(set);
    ScreenBuilders::AddChestAndBreakPopups(set);
    ScreenBuilders::AddTimeUpAndBoosterPopups(set);
    ScreenBuilders::AddShopAndOffers(set);
    ScreenBuilders::AddPiggyBank(set);
    AddSaveNotice(scene);
    engine::Image& shield = AddShield(scene);
    auto& screens = scene.CreateObject("StateManager").AddComponent<StateManager>();
    // The set dies with this function, so the machine takes copies of the pointers. A group called
    // after these two lines would never reach it.
    screens.states.assign(set.states.begin(), set.states.end());
    screens.popups.assign(set.popups.begin(), set.popups.end());
    screens.Shield = &shield;
    screens.StateGame = &game;
    screens.StateHome = set.home;
    screens.StateTimeUp = set.timeUp;
    return screens;
}
