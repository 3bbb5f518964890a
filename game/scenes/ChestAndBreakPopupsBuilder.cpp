/*
 * Builds the chest, ad break and level-lock popups in code and registers them with the screen set.
 * For each one PopupKit::AddPopup creates the screen and its panel, the builder fills the panel,
 * and the widgets that the screen changes later are stored in its reference members. Button
 * handlers capture the screen by reference, so a screen must live as long as its buttons. Siblings
 * created later are drawn over earlier ones, which makes the order of the calls part of the
 * layout.
 */
#include "game/core/ScreenNames.h"
#include "game/scenes/ScreenBuilders.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CompoundIcon.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/content/ui/UiStyle.h"
#include "game/scenes/PopupKit.h"
#include "game/scenes/SceneUi.h"
#include "game/screens/StateAdbreak.h"
#include "game/screens/StateNotEnoughLevel.h"
#include "game/screens/StateOpenChest.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Color TEXT_OUTLINE{0.12f, 0.06f, 0.24f, 1.0f};
constexpr Color RAYS{1.0f, 0.9f, 0.45f, 0.55f};
constexpr Color HALO{1.0f, 0.86f, 0.40f, 0.42f};
constexpr Color ROW_RIM{1.0f, 1.0f, 1.0f, 0.45f};

constexpr Vector2 CHEST_PANEL{1000.0f, 1300.0f};
constexpr Vector2 CHEST_RIBBON{680.0f, 130.0f};
constexpr float CHEST_RIBBON_Y = -70.0f;
constexpr float CHEST = 520.0f;
// The chest stands on this line, so its punch squashes it onto the ground.
constexpr float CHEST_BASE_Y = -150.0f;
// Wider than the chest, so the rays show around it on every side.
constexpr float RAYS_SIDE = 980.0f;
constexpr float RAYS_Y = 110.0f;
// Seconds for a full turn, about 26 degrees a second.
constexpr float RAYS_TURN = 14.0f;
constexpr float REWARD_Y = -320.0f;
constexpr float BADGE_WIDTH = 200.0f;
constexpr float BADGE_GAP = 20.0f;
// Two badges need 75 + 200 + 20 + 200 + 75 = 570 units and three need 790; the row widths kept in
// StateOpenChest have to suit these numbers.
constexpr float ROW_PADDING = 75.0f;
constexpr float BADGE_ICON = 120.0f;
constexpr Vector2 CLAIM{560.0f, 180.0f};
// The button reaches from -600 to -420, which leaves 50 units to the panel's lower edge at -650.
constexpr float CLAIM_Y = -510.0f;

constexpr Vector2 BREAK_PANEL{860.0f, 720.0f};
constexpr float RING = 300.0f;
constexpr float RING_Y = -170.0f;
// Shared by the grey track and the gold fill; if they differed, the fill would not cover the track
// exactly.
constexpr float RING_INNER = 0.76f;
constexpr Vector2 BREAK_MESSAGE{760.0f, 150.0f};
constexpr float BREAK_MESSAGE_Y = 100.0f;

constexpr Vector2 LEVEL_PANEL{900.0f, 820.0f};
constexpr float LOCK = 240.0f;
constexpr Vector2 LEVEL_MESSAGE{780.0f, 150.0f};
constexpr Vector2 OK_BUTTON{420.0f, 160.0f};

// Light rays turning slowly behind the chest, stopped while the popup is closed.
void BuildLight(RectTransform& panel) {
    // Half the side down and RAYS_Y back up: -490 + 110 = -380 from the panel's top.
    RectTransform& light = SceneUi::FromTop(panel, "Light", -RAYS_SIDE * 0.5f + RAYS_Y, {RAYS_SIDE, RAYS_SIDE});
    SceneUi::AddShape(SceneUi::Centred(light, "Halo", {}, {RAYS_SIDE * 0.6f, RAYS_SIDE * 0.6f}),
                      engine::ShapeKind::Circle, HALO);
    RectTransform& raysRect = SceneUi::Stretch(light.GetTransform(), "Rays");
    engine::Shape& rays = SceneUi::AddShape(raysRect, engine::ShapeKind::Star, RAYS);
    // A copy is changed and set back, which keeps the style values not named here.
    engine::ShapeStyle style = rays.Style();
    style.points = 16;
    style.innerRatio = 0.30f;
    rays.SetStyle(style);
    // FastBeyond360 is needed because -360 degrees is the same orientation as 0, and a
    // shortest-path rotation would not move. Linear easing keeps the endless loop from slowing at
    // every turn.
    engine::DoLocalRotate(raysRect.GetTransform(), {0.0f, 0.0f, -360.0f}, RAYS_TURN, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(true)
        .SetId(StateOpenChest::LIGHT_TWEEN);
    // Works through the id, so it has to follow SetId. The turn stays paused until something
    // resumes it by the same id.
    engine::Tweens::Pause(StateOpenChest::LIGHT_TWEEN);
}

// A reward badge of the row: its icons over the left end and its count beside them.
engine::Text& Badge(RectTransform& row, const std::string& name) {
    RectTransform& badge = RectTransform::Create(name, row.GetTransform());
    badge.SetSizeDelta({BADGE_WIDTH, StateOpenChest::ROW_HEIGHT});
    engine::Text& count = UiStyle::Caption(badge, "+1", 62.0f, UiStyle::WHITE, TEXT_OUTLINE, 0.5f);
    // The text starts 120 * 0.78 = 93.6 units in, leaving about 106 of the badge's 200 for the
    // count.
    RectTransform::Of(count.GetGameObject()).SetOffsetMin({BADGE_ICON * 0.78f, 0.0f});
    return count;
}

engine::GameObject& BadgeIcon(engine::Text& count, const std::string& name, const std::string& sprite) {
    // The badge is found as the parent of its count, so the count must sit directly under the
    // badge. Calling this twice for one count stacks two icons in the same place.
    engine::Transform& badge = *count.GetTransform().Parent();
    RectTransform& rect = SceneUi::Pin(badge, name, {0.0f, 0.5f}, {BADGE_ICON * 0.38f, 0.0f}, {BADGE_ICON, BADGE_ICON});
    SceneUi::Icon(rect, sprite);
    return rect.GetGameObject();
}

void BuildRewardRow(StateOpenChest& screen, RectTransform& panel) {
    RectTransform& row = SceneUi::Centred(panel, "Reward", {0.0f, REWARD_Y},
                                 {StateOpenChest::ROW_WIDTH_TWO_BADGES, StateOpenChest::ROW_HEIGHT});
    // One group over the whole row lets the screen fade the pill, icons and counts together.
    screen.CanvasGroupReward = &row.GetGameObject().AddComponent<engine::CanvasGroup>();
    engine::Shape& pill = SceneUi::AddShape(row, engine::ShapeKind::Capsule, UiStyle::PILL);
    pill.SetBorder(4.0f, ROW_RIM);
    auto& layout = row.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetPadding({ROW_PADDING, ROW_PADDING, 0.0f, 0.0f});
    layout.SetSpacing(BADGE_GAP);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With size control and expansion off, the badges keep the width set in Badge and the layout
    // just places them, centred as a group, when the row's width or the number of active badges
    // changes.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);

    screen.TextCoinQuanlity = &Badge(row, "Coin");
    BadgeIcon(*screen.TextCoinQuanlity, "Icon", "coin");
    // Hint and freeze share this badge at the same spot, so the screen has to show one icon at a
    // time. TextHintQuanlity therefore counts whichever of the two is given.
    screen.TextHintQuanlity = &Badge(row, "First");
    screen.Hint = &BadgeIcon(*screen.TextHintQuanlity, "Hint", "hint");
    screen.Freeze = &BadgeIcon(*screen.TextHintQuanlity, "Freeze", "freeze");
    // The second badge, shared by magnet and extra time. Despite its name, TextFreezeQuanlity does
    // not belong to the freeze icon, which sits on the first badge.
    screen.TextFreezeQuanlity = &Badge(row, "Second");
    screen.Magnet = &BadgeIcon(*screen.TextFreezeQuanlity, "Magnet", "magnet");
    screen.ExtraTime = &BadgeIcon(*screen.TextFreezeQuanlity, "ExtraTime", "extra_time");
}

StateOpenChest& AddOpenChest(engine::Scene& scene) {
    auto& screen = PopupKit::AddPopup<StateOpenChest>(scene, ScreenNames::OPEN_CHEST, {}, CHEST_PANEL);
    RectTransform& panel = *screen.moveablePanel;
    // Built first, so that the light lies behind the ribbon, chest and row.
    BuildLight(panel);
    RectTransform& ribbon = SceneUi::FromTop(panel, "Ribbon", CHEST_RIBBON_Y, CHEST_RIBBON);
    UiStyle::Ribbon(ribbon, "Level Chest", UiStyle::RED_RIBBON);
    // Looked up after Ribbon has created the text; true includes inactive objects in the search.
    screen.TextTitle = ribbon.GetGameObject().GetComponentInChildren<engine::Text>(true);

    RectTransform& chest = SceneUi::Centred(panel, "Chest", {0.0f, CHEST_BASE_Y}, {CHEST, CHEST});
    chest.SetPivot({0.5f, 0.0f});
    // Set again after the pivot has moved to the bottom edge, so that CHEST_BASE_Y means the
    // chest's foot. The chest then reaches from -150 up to 370.
    chest.SetAnchoredPosition({0.0f, CHEST_BASE_Y});
    screen.ImageChest = &SceneUi::Icon(chest, "chest_level_closed");
    // Both looks of both chests are kept, so the screen can swap the picture without a lookup; the
    // popup starts as a closed level chest.
    screen.LevelChestClose = engine::SpriteRegistry::Find("chest_level_closed");
    screen.LevelChestOpen = engine::SpriteRegistry::Find("chest_level_open");
    screen.StarChestClose = engine::SpriteRegistry::Find("chest_star_closed");
    screen.StarChestOpen = engine::SpriteRegistry::Find("chest_star_open");

    BuildRewardRow(screen, panel);
    RectTransform& claim = SceneUi::Centred(panel, "ButtonClaim", {0.0f, CLAIM_Y}, CLAIM);
    PopupKit::Button(claim, ButtonKind::Primary, "Claim").onClick.AddListener([&screen] { screen.OnClaimClick(); });
    return screen;
}

// A gold ring the count-down fills clockwise from the top.
std::shared_ptr<engine::Sprite> RingSprite() {
    engine::IconPrimitive ring;
    ring.style.kind = engine::ShapeKind::Ring;
    ring.style.innerRatio = RING_INNER;
    ring.style.fillColor = UiStyle::GOLD_BAR.top;
    ring.style.gradient = engine::GradientDirection::Vertical;
    ring.style.gradientColor = UiStyle::GOLD_BAR.bottom;
    engine::CompoundIcon icon;
    // The same size as the track it covers.
    icon.size = {RING, RING};
    icon.primitives.push_back(ring);
    return engine::Sprite::FromIcon("AdBreakRing", icon);
}

StateAdbreak& AddAdbreak(engine::Scene& scene) {
    auto& screen = PopupKit::AddPopup<StateAdbreak>(scene, ScreenNames::AD_BREAK, {}, BREAK_PANEL);
    RectTransform& panel = *screen.moveablePanel;
    RectTransform& content = UiStyle::Popup(panel, "Ad Break", UiStyle::BLUE_RIBBON);
    // The break cannot be skipped.
    PopupKit::HideClose(panel);

    // With its centre 170 below the top and a radius of 150, the ring starts 20 units under the
    // content's edge.
    RectTransform& ring = SceneUi::FromTop(content, "Ring", RING_Y, {RING, RING});
    engine::Shape& track = SceneUi::AddShape(ring, engine::ShapeKind::Ring, UiStyle::TRACK);
    engine::ShapeStyle style = track.Style();
    style.innerRatio = RING_INNER;
    track.SetStyle(style);
    // White tint leaves the gold gradient of the sprite unchanged.
    engine::Image& fill = SceneUi::Fill(SceneUi::Stretch(ring.GetTransform(), "Fill"), UiStyle::WHITE);
    fill.SetSprite(RingSprite());
    // Partial filling is a feature of Image, which is why the gold ring is a sprite while the
    // track is a plain shape.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Radial360);
    fill.SetFillOrigin(static_cast<int>(engine::FillOrigin360::Top));
    // The ring starts empty; the screen raises the amount through Fill, where 0.25 covers the
    // quarter from the top to the right.
    fill.SetFillAmount(0.0f);
    screen.Fill = &fill;
    SceneUi::Icon(SceneUi::Centred(ring, "Play", {12.0f, 0.0f}, {RING * 0.46f, RING * 0.46f}), "play");

    RectTransform& message = SceneUi::FromBottom(content, "Message", BREAK_MESSAGE_Y, BREAK_MESSAGE);
    PopupKit::Message(message, "A short ad is coming up.\nThanks for playing!", 46.0f);
    return screen;
}

StateNotEnoughLevel& AddNotEnoughLevel(engine::Scene& scene) {
    auto& screen = PopupKit::AddPopup<StateNotEnoughLevel>(scene, ScreenNames::NOT_ENOUGH_LEVEL, {}, LEVEL_PANEL);
    RectTransform& panel = *screen.moveablePanel;
    // Faded in by the frame's own entry.
    screen._canvasGroup->SetAlpha(0.0f);
    RectTransform& content = UiStyle::Popup(panel, "Match Pass", UiStyle::BLUE_RIBBON);
    PopupKit::WireClose(panel, [&screen] { screen.OnCloseClicked(); });

    // At -120 - 20 = -140, the lock's upper edge is 20 units below the content's top.
    SceneUi::Icon(SceneUi::FromTop(content, "Lock", -LOCK * 0.5f - 20.0f, {LOCK, LOCK}), "lock");
    // Centred at -360 and 150 high, the message begins at -285, 25 units under the lock.
    RectTransform& message = SceneUi::FromTop(content, "Message", -LOCK - 120.0f, LEVEL_MESSAGE);
    // Kept by the screen so that the default text can be replaced later.
    screen.MessageText = &PopupKit::Message(message, StateNotEnoughLevel::DEFAULT_MESSAGE, 48.0f);
    RectTransform& ok = SceneUi::FromBottom(content, "ButtonOk", OK_BUTTON.y * 0.5f + 10.0f, OK_BUTTON);
    // The OK button and the close button share one handler, so both leave the popup in the same
    // way.
    PopupKit::Button(ok, ButtonKind::Primary, "OK").onClick.AddListener([&screen] { screen.OnCloseClicked(); });
    return screen;
}

}  // namespace

void ScreenBuilders::AddChestAndBreakPopups(ScreenSet& set) {
    // The set receives bare pointers to screens that belong to the scene, so the scene must
    // outlive their use.
    set.popups.push_back(&AddOpenChest(set.scene));
    set.popups.push_back(&AddAdbreak(set.scene));
    set.popups.push_back(&AddNotEnoughLevel(set.scene));
}
