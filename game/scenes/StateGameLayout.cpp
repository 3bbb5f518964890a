/*
 * Builds the in-game HUD as a tree of rects under a canvas and wires the widgets into the
 * StateGame, ClockController and ComboBar components. Each builder creates one part of the HUD and
 * stores pointers to the live objects in the screen, so the tree owns the widgets and the
 * components merely refer to them. BuildStateGameUi runs the builders in order. The time panel
 * comes before the frost and the boosters, because both of those fill in fields of the clock it
 * creates.
 */
#include "game/scenes/StateGameLayout.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/content/ui/UiStyle.h"
#include "game/core/ScreenNames.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/ComboBar.h"
#include "game/gameplay/LightEffectNoLoop.h"
#include "game/scenes/PopupKit.h"
#include "game/scenes/SceneUi.h"
#include "game/screens/StateGame.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Canvas units of the 1080 x 1920 reference.
constexpr float EDGE = 36.0f;
// Offsets from a top anchor are negative because y grows upwards: -40 is 40 units below the top
// edge.
constexpr float TOP_ROW_Y = -40.0f;
constexpr Vector2 STAR_PANEL_SIZE{250.0f, 92.0f};
constexpr float STAR_ICON_OVERHANG = 40.0f;
constexpr Vector2 LEVEL_PANEL_SIZE{270.0f, 92.0f};
constexpr Vector2 TIME_PANEL_SIZE{330.0f, 116.0f};
constexpr float TIME_PANEL_Y = -28.0f;
constexpr float CLOCK_ICON_SIDE = 132.0f;
constexpr Vector2 COMBO_BAR_SIZE{400.0f, 64.0f};
// Follows from the time panel above it: top at -28 and height 116 put that panel's bottom at -144,
// so -172 leaves a gap of 28. Changing the panel's height or offset means moving this too.
constexpr float COMBO_BAR_Y = -172.0f;
constexpr float COMBO_BADGE_SIDE = 88.0f;
constexpr float BOOSTER_ROW_HEIGHT = 210.0f;
constexpr float BOOSTER_ROW_Y = 48.0f;
constexpr float BOOSTER_SIDE = 170.0f;
constexpr float BOOSTER_GAP = 44.0f;
constexpr float BADGE_SIDE = 66.0f;
constexpr float PLUS_SIDE = 62.0f;
constexpr float PAUSE_SIDE = 150.0f;
constexpr float STAR_SIDE = 64.0f;
constexpr float PREBOOSTER_SIDE = 120.0f;
constexpr float SPARKLE_SIDE = 46.0f;
// Where the match stars start (the middle of the play area, as parts of the screen) and the
// point their flight bends through.
constexpr Vector2 MATCH_STAR_START{0.5f, 0.6f};
// Used as an anchor inside the safe area, counted from its bottom left. With a full 1080 x 1920
// area the start lands at (540, 1152) and the bend at about (194, 1498), so the path swings out to
// the left.
constexpr Vector2 MATCH_STAR_BEND{0.18f, 0.78f};
constexpr Vector2 SCREEN_MIDDLE{0.5f, 0.5f};

constexpr Color TEXT_OUTLINE{0.06f, 0.06f, 0.2f, 1.0f};
constexpr Color LEVEL_LABEL{1.0f, 0.86f, 0.36f, 1.0f};
constexpr Color OVERLAY{0.10f, 0.10f, 0.22f, 0.55f};
constexpr Color LOCKED_ICON{0.55f, 0.57f, 0.66f, 1.0f};
constexpr Color FROST_TINT{0.62f, 0.88f, 1.0f, 1.0f};
constexpr float FROST_STRENGTH = 0.24f;
constexpr Color SPARKLE{1.0f, 0.97f, 0.72f, 1.0f};
constexpr Color COMBO_FILL{1.0f, 0.74f, 0.12f, 1.0f};

// A rect of `size` whose pivot sits at `anchor` of the parent, moved by `offset`.
RectTransform& Pin(RectTransform& parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 offset,
                   Vector2 size) {
    // Both anchors are the same point, so the size delta is the full size and the rect keeps it
    // whatever the parent's size. Anchor and pivot {1, 1} with offset {-36, -40}, for example, put
    // the rect's top right corner 36 units left of and 40 below the parent's.
    RectTransform& rect = RectTransform::Create(name, parent.GetTransform());
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return rect;
}

RectTransform& Centred(RectTransform& parent, const std::string& name, Vector2 offset, Vector2 size) {
    return Pin(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
}

void BuildStarPanel(StateGame& screen, RectTransform& root) {
    // The counter's icon overhangs its left end.
    RectTransform& panel =
        Pin(root, "PanelStar", {0.0f, 1.0f}, {0.0f, 1.0f}, {EDGE + STAR_ICON_OVERHANG, TOP_ROW_Y}, STAR_PANEL_SIZE);
    screen.RtPanelStar = &panel;
    screen.StarQuanlity = &UiStyle::Counter(panel, "star", "0", false);
    // The target is looked up by child name. If the counter has no child called "Icon", RectTo
    // falls back to the whole panel, so renaming that child moves the target without any error.
    engine::Transform* icon = panel.GetTransform().Find("Icon");
    screen.RectTo = icon ? &RectTransform::Of(icon->GetGameObject()) : &panel;
}

void BuildLevelPanel(StateGame& screen, RectTransform& root) {
    RectTransform& panel =
        Pin(root, "PanelLevel", {1.0f, 1.0f}, {1.0f, 1.0f}, {-EDGE, TOP_ROW_Y}, LEVEL_PANEL_SIZE);
    screen.RtPanelLevel = &panel;
    engine::Shape& pill = SceneUi::AddShape(panel, engine::ShapeKind::Capsule, UiStyle::PILL);
    pill.SetBorder(4.0f, {1.0f, 1.0f, 1.0f, 0.35f});
    RectTransform& label = Pin(panel, "Label", {0.0f, 0.5f}, {0.0f, 0.5f}, {26.0f, 0.0f}, {120.0f, 60.0f});
    UiStyle::Caption(label, "Level", 40.0f, LEVEL_LABEL, TEXT_OUTLINE, 0.4f)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    RectTransform& number = Pin(panel, "Number", {1.0f, 0.5f}, {1.0f, 0.5f}, {-24.0f, 0.0f}, {110.0f, 72.0f});
    screen.TransformTextLevel = &number;
    screen.TextLevel = &UiStyle::Caption(number, "1", 56.0f, UiStyle::WHITE, TEXT_OUTLINE, 0.45f);
    screen.TextLevel->SetAlignment(engine::TextAnchor::MiddleRight);
}

// Places four hidden stars near the corners of the given rect and appends their effects to the
// screen's list. The offsets suit the 132-unit clock icon, whose half side is 66, so the stars
// straddle its corners; a different icon size needs new offsets.
void AddSparkles(StateGame& screen, RectTransform& around) {
    const Vector2 spots[] = {{-70.0f, 58.0f}, {64.0f, 64.0f}, {-80.0f, -50.0f}, {72.0f, -56.0f}};
    for (Vector2 spot : spots) {
        RectTransform& rect = Centred(around, "Sparkle", spot, {SPARKLE_SIDE, SPARKLE_SIDE});
        engine::Shape& star = SceneUi::AddShape(rect, engine::ShapeKind::Star, SPARKLE);
        // Style() is copied, changed and set back as a whole, which keeps the other style values
        // that AddShape chose.
        engine::ShapeStyle style = star.Style();
        style.points = 4;
        style.innerRatio = 0.32f;
        star.SetStyle(style);
        // The effect wakes on its first play, when its rect is known.
        rect.GetGameObject().SetActive(false);
        auto& effect = rect.GetGameObject().AddComponent<LightEffectNoLoop>();
        effect._rect = &rect;
        screen.LightEffectNoLoops.push_back(&effect);
    }
}

// Creates the clock with its text and freeze icon set. FreezeEffect and Freeze are filled in later
// by BuildFrost and BuildBoosters, which is why the controller is returned.
ClockController& BuildTimePanel(StateGame& screen, RectTransform& root) {
    RectTransform& panel =
        Pin(root, "TimeProgress", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, TIME_PANEL_Y}, TIME_PANEL_SIZE);
    screen.TransformTimeProgress = &panel;
    engine::Shape& back = SceneUi::AddShape(panel, engine::ShapeKind::Capsule, UiStyle::PANEL);
    back.SetGradient(engine::GradientDirection::Vertical, UiStyle::PANEL_LOW);
    back.SetBorder(6.0f, UiStyle::PANEL_RIM);
    back.SetShadow({0.0f, -8.0f}, 14.0f, UiStyle::SHADOW);

    // The pivot is the icon's centre, set 18 units inside the panel's left edge. At 132 wide the
    // icon therefore runs from -48 to 84 and hangs out of the capsule.
    RectTransform& clockIcon =
        Pin(panel, "Clock", {0.0f, 0.5f}, {0.5f, 0.5f}, {18.0f, 4.0f}, {CLOCK_ICON_SIDE, CLOCK_ICON_SIDE});
    SceneUi::Icon(clockIcon, "clock");
    screen.Clock = &clockIcon;
    screen.RectStart01 = &clockIcon;
    RectTransform& frost = Centred(clockIcon, "FreezeImage", {}, {CLOCK_ICON_SIDE, CLOCK_ICON_SIDE});
    engine::Image& frostIcon = SceneUi::Icon(frost, "freeze");
    // The whole object is switched off, not just the image, so showing FreezeImage means
    // activating its game object.
    frost.GetGameObject().SetActive(false);
    AddSparkles(screen, clockIcon);

    RectTransform& timeRect = SceneUi::Stretch(panel, "Time");
    // Starts the text 72.6 units in, slightly under the icon's right side at 84. With 22 off the
    // right end, the text is centred in the part of the panel beside the clock if its alignment is
    // centred.
    timeRect.SetOffsetMin({CLOCK_ICON_SIDE * 0.55f, 0.0f});
    timeRect.SetOffsetMax({-22.0f, 0.0f});
    engine::Text& time = UiStyle::Caption(timeRect, "00:00", 66.0f, UiStyle::INK, UiStyle::INK, 0.0f);

    auto& clock = panel.GetGameObject().AddComponent<ClockController>();
    clock.TimeText = &time;
    clock.FreezeImage = &frostIcon;
    return clock;
}

// A translucent icy tint over the whole screen while the clock is frozen.
void BuildFrost(ClockController& clock, RectTransform& canvasRoot) {
    RectTransform& frost = SceneUi::Stretch(canvasRoot, "FreezeEffect");
    // Parented to the canvas instead of the safe area, so the tint also covers the margins outside
    // it. Being first sibling puts it behind the HUD, which stays untinted.
    frost.GetTransform().SetAsFirstSibling();
    auto& group = frost.GetGameObject().AddComponent<engine::CanvasGroup>();
    // The tint colour is opaque and the group alone makes it translucent, at 0.24. Both the group
    // and the image refuse raycasts, so buttons still get touches while the frost is showing.
    group.SetAlpha(FROST_STRENGTH);
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    auto& tint = frost.GetGameObject().AddComponent<engine::Image>();
    tint.SetColor(FROST_TINT);
    tint.SetRaycastTarget(false);
    frost.GetGameObject().SetActive(false);
    clock.FreezeEffect = &tint;
}

ComboBar& BuildComboBar(RectTransform& root) {
    RectTransform& bar = Pin(root, "ComboBar", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, COMBO_BAR_Y}, COMBO_BAR_SIZE);
    // The group goes on the bar object itself, ahead of ComboBar, so it is already there when that
    // component is added.
    bar.GetGameObject().AddComponent<engine::CanvasGroup>();
    RectTransform& content = SceneUi::Stretch(bar, "Content");

    RectTransform& track = SceneUi::Stretch(content, "Track");
    track.SetOffsetMin({COMBO_BADGE_SIDE * 0.4f, 12.0f});
    track.SetOffsetMax({0.0f, -12.0f});
    engine::Shape& trackShape = SceneUi::AddShape(track, engine::ShapeKind::Capsule, UiStyle::TRACK);
    trackShape.SetBorder(4.0f, {1.0f, 1.0f, 1.0f, 0.5f});
    RectTransform& fillRect = SceneUi::Stretch(track, "Fill");
    // The fill starts under the badge: 35.2 for the track plus 39.6 here is 74.8, while the badge
    // reaches 88. About 13 of the fill's 307 units are covered, so a very small amount shows
    // nothing.
    fillRect.SetOffsetMin({COMBO_BADGE_SIDE * 0.45f, 9.0f});
    fillRect.SetOffsetMax({-18.0f, -9.0f});
    auto& fill = fillRect.GetGameObject().AddComponent<engine::Image>();
    fill.SetColor(COMBO_FILL);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(static_cast<int>(engine::FillOriginHorizontal::Left));
    // Zero gives an empty bar until ComboBar changes the amount through ComboBackground.
    fill.SetFillAmount(0.0f);
    fill.SetRaycastTarget(false);

    // Created after the track, so it is drawn over the track's left end.
    RectTransform& badge = Pin(content, "Badge", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                               {COMBO_BADGE_SIDE, COMBO_BADGE_SIDE});
    engine::Shape& badgeShape = SceneUi::AddShape(badge, engine::ShapeKind::Circle, UiStyle::GOLD);
    badgeShape.SetGradient(engine::GradientDirection::Vertical, UiStyle::WARNING);
    badgeShape.SetBorder(5.0f, UiStyle::WHITE);
    badgeShape.SetShadow({0.0f, -5.0f}, 10.0f, UiStyle::SHADOW);
    engine::Text& label = UiStyle::Caption(badge, "X1", 38.0f, UiStyle::WHITE, UiStyle::RED_BUTTON.rim, 0.5f);

    auto& combo = bar.GetGameObject().AddComponent<ComboBar>();
    combo.ComboText = &label;
    combo.ComboBackground = &fill;
    return combo;
}

// Pointers to the pieces of one booster button, handed back so that BuildBoosters can store them
// in the separate hint and freeze fields. It owns nothing; the objects belong to the row.
struct BoosterParts {
    engine::Button* button = nullptr;
    std::array<engine::GameObject*, 2> looks{};
    engine::Text* count = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* plus = nullptr;
};

// Builds one button centred x units from the middle of the row. Both looks, the overlay and the
// plus sign are created without choosing which of them to show; that choice is left to whoever
// holds the returned pointers.
BoosterParts BuildBooster(RectTransform& row, const std::string& name, const std::string& icon, float x) {
    RectTransform& rect = Pin(row, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {BOOSTER_SIDE, BOOSTER_SIDE});
    BoosterParts parts;
    parts.button = &PopupKit::Button(rect, ButtonKind::Secondary, "");
    // The two looks go inside the button's face, while the overlay, badge and plus hang from the
    // outer rect and so come later in the drawing order.
    RectTransform& face = SceneUi::FaceOf(rect);
    const Vector2 iconSize{BOOSTER_SIDE * 0.66f, BOOSTER_SIDE * 0.66f};

    RectTransform& locked = Centred(face, "Locked", {}, iconSize);
    SceneUi::Icon(locked, icon).SetColor(LOCKED_ICON);
    SceneUi::Icon(Pin(locked, "Lock", {1.0f, 0.0f}, {0.5f, 0.5f}, {-8.0f, 10.0f}, {62.0f, 62.0f}), "lock");
    RectTransform& unlocked = Centred(face, "Unlocked", {}, iconSize);
    SceneUi::Icon(unlocked, icon);
    // The order matters: index 0 is the locked look and index 1 the unlocked one, and it is copied
    // unchanged into the screen's arrays.
    parts.looks = {&locked.GetGameObject(), &unlocked.GetGameObject()};

    RectTransform& overlay = SceneUi::Stretch(rect, "Overlay");
    SceneUi::AddShape(overlay, engine::ShapeKind::Circle, OVERLAY);
    parts.overlay = &overlay.GetGameObject();

    // The badge's centre is 16 units in from the top right corner and its half side is 33, so it
    // sticks out by 17. The plus sits the same way at the bottom right corner, clear of the count.
    RectTransform& badge = Pin(rect, "Badge", {1.0f, 1.0f}, {0.5f, 0.5f}, {-16.0f, -16.0f}, {BADGE_SIDE, BADGE_SIDE});
    parts.count = &UiStyle::Badge(badge, 0);
    RectTransform& plus = Pin(rect, "Plus", {1.0f, 0.0f}, {0.5f, 0.5f}, {-18.0f, 22.0f}, {PLUS_SIDE, PLUS_SIDE});
    SceneUi::Icon(plus, "plus");
    parts.plus = &plus.GetGameObject();
    return parts;
}

void BuildBoosters(StateGame& screen, ClockController& clock, RectTransform& root) {
    RectTransform& row = RectTransform::Create("Boosters", root.GetTransform());
    // Anchored across the full width, so the size delta of 0 in x means as wide as the parent,
    // while the height stays fixed.
    row.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    row.SetPivot({0.5f, 0.0f});
    row.SetAnchoredPosition({0.0f, BOOSTER_ROW_Y});
    row.SetSizeDelta({0.0f, BOOSTER_ROW_HEIGHT});
    screen.BoosterCanvasGroup = &row.GetGameObject().AddComponent<engine::CanvasGroup>();

    // Half the distance between the two centres: (170 + 44) / 2 = 107. Centres at -107 and 107
    // leave inner edges at -22 and 22, which is the gap of 44. A third button would need a
    // different formula.
    const float step = (BOOSTER_SIDE + BOOSTER_GAP) * 0.5f;
    BoosterParts hint = BuildBooster(row, "ButtonHint", "hint", -step);
    screen.ButtonHint = hint.button;
    // Copies two entries, so the destination must have room for at least two.
    std::ranges::copy(hint.looks, screen.Hints.begin());
    screen.HintQuanlity = hint.count;
    screen.overlayButtonHint = hint.overlay;
    screen.hintPlusSign = hint.plus;
    // The listener refers to the StateGame object itself, not a copy, so the screen must live as
    // long as the button can be clicked.
    hint.button->onClick.AddListener([&screen] { screen.OnHintClicked(); });

    BoosterParts freeze = BuildBooster(row, "ButtonFreeze", "freeze", step);
    screen.ButtonFreeze = freeze.button;
    std::ranges::copy(freeze.looks, screen.Freeze.begin());
    screen.FreezeQuanlity = freeze.count;
    screen.overlayButtonFreeze = freeze.overlay;
    screen.freezePlusSign = freeze.plus;
    freeze.button->onClick.AddListener([&screen] { screen.OnFreezeTimeClicked(); });
    // The clock gets the same button that the screen holds, so a change made through either
    // pointer shows in both.
    clock.Freeze = freeze.button;
}

void BuildPauseButton(StateGame& screen, RectTransform& root) {
    // The extra 30 lines the button up with the boosters: its centre is at 78 + 75 = 153, and the
    // row's is at 48 + 105 = 153.
    RectTransform& group = Pin(root, "TRButton", {1.0f, 0.0f}, {1.0f, 0.0f}, {-EDGE, BOOSTER_ROW_Y + 30.0f},
                               {PAUSE_SIDE, PAUSE_SIDE});
    screen.TRButton = &group.GetGameObject();
    RectTransform& back = SceneUi::Stretch(group, "Back");
    engine::Shape& disc = SceneUi::AddShape(back, engine::ShapeKind::Circle, UiStyle::PANEL);
    disc.SetGradient(engine::GradientDirection::Vertical, UiStyle::PANEL_LOW);
    disc.SetBorder(6.0f, UiStyle::PANEL_RIM);
    disc.SetShadow({0.0f, -8.0f}, 14.0f, UiStyle::SHADOW);
    // The icon is a sibling of the disc, created after it to be drawn on top. The button sits on
    // the disc, so the icon is no part of the object that handles the click.
    RectTransform& icon = Centred(group, "ButtonPause", {}, {PAUSE_SIDE * 0.62f, PAUSE_SIDE * 0.62f});
    engine::Image& image = SceneUi::Icon(icon, "pause");
    // The whole disc answers the finger, not just the icon.
    disc.SetRaycastTarget(true);
    auto& button = back.GetGameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&disc);
    button.onClick.AddListener([&screen] { screen.OnPauseClicked(); });
    PopupKit::BareFeedback(back.GetGameObject());
    screen.ButtonPause = &button;
    screen.ImagePause = &image;
}

// Creates invisible marker rects whose positions the screen can read, plus the hidden extra time
// icon. As the markers are anchored by fractions, they keep their relative place on other screen
// shapes.
void BuildFlightPoints(StateGame& screen, RectTransform& root) {
    screen.RectStart = &Pin(root, "RectStart", MATCH_STAR_START, {0.5f, 0.5f}, {}, {STAR_SIDE, STAR_SIDE});
    screen.MiddlePoint = &Pin(root, "MiddlePoint", MATCH_STAR_BEND, {0.5f, 0.5f}, {}, {STAR_SIDE, STAR_SIDE});
    screen.MagicPos = &Pin(root, "MagicPos", SCREEN_MIDDLE, {0.5f, 0.5f}, {}, {STAR_SIDE, STAR_SIDE});
    RectTransform& extraTime =
        Pin(root, "PreboosterTimeImage", SCREEN_MIDDLE, {0.5f, 0.5f}, StateGame::PREBOOSTER_IMAGE_START,
            {PREBOOSTER_SIDE, PREBOOSTER_SIDE});
    SceneUi::Icon(extraTime, "extra_time");
    extraTime.GetGameObject().SetActive(false);
    screen.PreboosterTimeImage = &extraTime;
}

// Returns a recipe, not a star: the function sets up whichever object it is given. It captures
// nothing, so it does not depend on the screen or the canvas.
std::shared_ptr<engine::Prefab> StarTemplate() {
    return std::make_shared<engine::Prefab>("FlyingStar", [](engine::GameObject& object) {
        RectTransform& rect = RectTransform::Of(object);
        rect.SetSizeDelta({STAR_SIDE, STAR_SIDE});
        SceneUi::Icon(rect, "star");
    });
}

void EnsureScaler(engine::Canvas& canvas) {
    // A scaler already on the canvas is left as it is, with its own settings.
    if (canvas.GetComponent<engine::CanvasScaler>()) return;
    canvas.GetGameObject().AddComponent<engine::CanvasScaler>();
}

}  // namespace

// Reuses the canvas's scaler and StateGame if present, but creates the widgets anew and appends
// the sparkles, so it is meant to run once per canvas. The returned pointers refer to components
// in the canvas's tree and do not own them.
StateGameUi BuildStateGameUi(engine::Canvas& canvas) {
    engine::GameObject& object = canvas.GetGameObject();
    object.SetName(std::string(ScreenNames::GAME));
    EnsureScaler(canvas);
    StateGame* screen = object.GetComponent<StateGame>();
    if (!screen) screen = &object.AddComponent<StateGame>();

    RectTransform& canvasRoot = RectTransform::Of(object);
    RectTransform& hud = SceneUi::Stretch(canvasRoot, "SafeArea");
    hud.GetGameObject().AddComponent<engine::SafeAreaPanel>();

    BuildStarPanel(*screen, hud);
    BuildLevelPanel(*screen, hud);
    ClockController& clock = BuildTimePanel(*screen, hud);
    BuildFrost(clock, canvasRoot);
    ComboBar& combo = BuildComboBar(hud);
    BuildBoosters(*screen, clock, hud);
    BuildPauseButton(*screen, hud);
    BuildFlightPoints(*screen, hud);
    screen->Star = StarTemplate();
    // A camera assigned beforehand is kept; the main camera is just the default.
    if (!screen->CameraMain) screen->CameraMain = engine::Camera::Main();
    return {screen, &clock, &combo};
}
