/*
 * Builds the four popups that end a level: the star multiplier, the level cleared popup, the pack
 * progress and the new pack. Each Add function creates its screen through PopupKit, builds a frame
 * without a close button, fills the content area, and stores pointers to the pieces in the
 * screen's fields so that the screen can drive them later. Pieces start in a resting state: bars
 * are empty, light tweens are paused and the preview camera is off. Button listeners capture the
 * screen by reference, so a screen has to outlive its buttons.
 */
#include "game/core/ScreenNames.h"
#include "game/scenes/ScreenBuilders.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/ResourceRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "game/content/ui/UiStyle.h"
#include "game/scenes/PopupKit.h"
#include "game/scenes/SceneUi.h"
#include "game/screens/CoinBurst.h"
#include "game/screens/StateClear.h"
#include "game/screens/StateNewPack.h"
#include "game/screens/StateNewPackProgress.h"
#include "game/screens/StateStarMultiple.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

constexpr Color INK_OUTLINE{0.12f, 0.08f, 0.22f, 1.0f};
constexpr Color GOLD_RIM{0.62f, 0.30f, 0.02f, 1.0f};
constexpr Color CARD{0.96f, 0.86f, 0.70f, 1.0f};
// Second colour of the vertical gradient on cards whose first colour is CARD.
constexpr Color CARD_LOW{0.93f, 0.80f, 0.62f, 1.0f};
constexpr Color GLOW{1.0f, 0.95f, 0.66f, 0.55f};
constexpr Color RAYS{1.0f, 0.90f, 0.50f, 0.42f};
// Anchor at the middle of the parent's top edge. Offsets from it run downwards as y gets more
// negative.
constexpr Vector2 TOP{0.5f, 1.0f};

// The star multiplier's text counts in a sheet of its own, whose first sprite is the star.
constexpr const char* STAR_SHEET = "Stars";
constexpr Vector2 STAR_PANEL{920.0f, 1060.0f};
// Shared by the star count and the light behind it, so the two stay centred on each other when
// this changes.
constexpr float STAR_TEXT_Y = -175.0f;
constexpr float STAR_TEXT_SIZE = 132.0f;
constexpr float LIGHT_SIDE = 560.0f;
constexpr float LIGHT_TURN_SECONDS = 9.0f;
constexpr float GLOW_PULSE_SECONDS = 0.9f;
constexpr float GLOW_PULSE_SCALE = 1.1f;
constexpr float BAR_Y = -500.0f;
constexpr float BAR_HEIGHT = 92.0f;
// Margin the frame leaves around the bands: the frame is 92 high, so the bands get 92 - 2 * 7 =
// 78, and the frame is 14 wider than the bands.
constexpr float BAR_RIM = 7.0f;
constexpr Vector2 NEEDLE_SIZE{44.0f, 150.0f};

// The multiplier bar's band colours by multiplier, cool to hot.
struct BandLook {
    int multiplier;
    Color top;
    Color bottom;
};
// The first entry doubles as the fallback in LookOf, so reordering the table changes the look of a
// multiplier that has no entry here.
constexpr std::array<BandLook, 4> BAND_LOOKS{{
    {2, {0.46f, 0.78f, 1.0f}, {0.16f, 0.48f, 0.94f}},
    {3, {0.58f, 0.94f, 0.40f}, {0.24f, 0.70f, 0.16f}},
    {4, {1.0f, 0.86f, 0.34f}, {1.0f, 0.60f, 0.08f}},
    {5, {1.0f, 0.50f, 0.42f}, {0.88f, 0.14f, 0.20f}},
}};

constexpr Vector2 CLEAR_PANEL{920.0f, 1040.0f};
// Three stars over the cleared popup, the middle one raised, the outer ones leaning out.
struct Decoration {
    Vector2 position;
    float side;
    // Degrees around z.
    float tilt;
};
constexpr std::array<Decoration, 3> CLEAR_STARS{{
    {{-210.0f, -135.0f}, 150.0f, 12.0f},
    {{0.0f, -110.0f}, 210.0f, 0.0f},
    {{210.0f, -135.0f}, 150.0f, -12.0f},
}};
constexpr Vector2 PACK_CARD{780.0f, 236.0f};
constexpr float PACK_CARD_Y = -380.0f;
constexpr Vector2 PACK_BAR{470.0f, 62.0f};
constexpr float NEXT_Y = -610.0f;
constexpr float HOME_Y = -800.0f;

constexpr Vector2 PROGRESS_PANEL{920.0f, 780.0f};
constexpr float PROGRESS_HOLDER_TOP = -450.0f;
constexpr Vector2 PROGRESS_BAR{640.0f, 72.0f};

constexpr Vector2 NEW_PACK_PANEL{960.0f, 1120.0f};
// Also fixes the size of the preview texture: with PREVIEW_RESOLUTION at 1.5 it becomes 1320 by
// 840 pixels, in the same proportions as the image.
constexpr Vector2 PREVIEW_SIZE{880.0f, 560.0f};
constexpr float PREVIEW_Y = -330.0f;
// Pixels of the preview texture per canvas unit: a little over 1 keeps edges smooth.
constexpr float PREVIEW_RESOLUTION = 1.5f;
// The preview stage lies far below the play area, out of reach of the main camera.
constexpr Vector3 PREVIEW_ORIGIN{0.0f, -500.0f, 0.0f};
// Distance, field of view and spacing have to be tuned together, or the outer objects leave the
// picture. Taken as a vertical angle, 24 degrees at 6.1 units shows about 2.6 units of height,
// while the two rows of holders lie 1.25 apart.
constexpr float PREVIEW_DISTANCE = 6.1f;
constexpr float PREVIEW_FIELD_OF_VIEW = 24.0f;
constexpr float PREVIEW_SPACING_X = 1.02f;
constexpr float PREVIEW_SPACING_Y = 1.25f;
constexpr int PREVIEW_COLUMNS = 4;

// ---- Shared pieces -----------------------------------------------------------------------

engine::Text& AddLabel(RectTransform& parent, const std::string& name, Vector2 position, Vector2 size,
                       const std::string& text, float fontSize) {
    RectTransform& rect = SceneUi::Pin(parent, name, TOP, position, size);
    // The outline has the text's own colour and zero width, which leaves plain dark text for the
    // light cards and panels.
    return UiStyle::Caption(rect, text, fontSize, UiStyle::INK, UiStyle::INK, 0.0f);
}

// A button of the kit with the game's press feedback.
StyledButton& AddButton(RectTransform& parent, const std::string& name, Vector2 position, Vector2 size, ButtonKind kind,
                        const std::string& caption, const std::string& icon = "") {
    RectTransform& rect = SceneUi::Pin(parent, name, TOP, position, size);
    return PopupKit::Button(rect, kind, caption, icon);
}

// The frame and the panel with its ribbon; returns the panel's content area. These popups end a
// level, so they have no close button.
RectTransform& BuildFrame(GameState& screen, Vector2 panelSize, const std::string& title, const RibbonLook& ribbon) {
    RectTransform& panel = PopupKit::Panel(screen, PopupKit::Frame(screen), {}, panelSize);
    // Popup styles the panel and hands back the area for the popup's own pieces, whereas HideClose
    // works on the panel itself. Callers therefore get the content and should add their pieces
    // there.
    RectTransform& content = UiStyle::Popup(panel, title, ribbon);
    PopupKit::HideClose(panel);
    return content;
}

// Non-owning pointers to the two light pieces. The star multiplier uses them to attach tweens; the
// other popups ignore the result, and their light stays still.
struct Glow {
    RectTransform* rays = nullptr;
    RectTransform* light = nullptr;
};

// A soft light and a ring of rays behind a prize.
Glow AddGlow(RectTransform& parent, const std::string& name, Vector2 position, float side) {
    // Callers add the light before the prize, because later siblings are drawn over earlier ones.
    RectTransform& rayRect = SceneUi::Pin(parent, name + "Rays", TOP, position, {side, side});
    engine::Shape& star = SceneUi::AddShape(rayRect, engine::ShapeKind::Star, RAYS);
    // Works on a copy of the style and writes it back, so the kind and colour given to AddShape
    // survive while the points and inner ratio change.
    engine::ShapeStyle style = star.Style();
    style.points = 14;
    style.innerRatio = 0.42f;
    star.SetStyle(style);
    // The disc is smaller than the rays so that their tips show around it: a side of 560 gives a
    // disc of about 347.
    RectTransform& glowRect = SceneUi::Pin(parent, name + "Glow", TOP, position, {side * 0.62f, side * 0.62f});
    engine::Shape& disc = SceneUi::AddShape(glowRect, engine::ShapeKind::Circle, GLOW);
    // A shadow in the light's own colour and without an offset spreads evenly, which softens the
    // disc's edge.
    disc.SetShadow({}, side * 0.16f, GLOW);
    return {&rayRect, &glowRect};
}

// A filled image in the look of the kit's bars: a capsule with a gloss, cut off at its fill.
engine::Image& AddFilledBar(RectTransform& rect, const BarLook& look) {
    // The fill sprite is made for the size the bar has now, so the rect needs its final size
    // before this call. For example, a bar of 470 by 62 with an inset of 6 on each side gets a
    // fill of 458 by 50.
    const Vector2 size = rect.Size();
    SceneUi::AddShape(rect, engine::ShapeKind::Capsule, UiStyle::TRACK).SetBorder(4.0f, {1.0f, 1.0f, 1.0f, 0.9f});
    RectTransform& fillRect = SceneUi::Stretch(rect.GetTransform(), "Fill");
    constexpr float INSET = 6.0f;
    fillRect.SetOffsetMin({INSET, INSET});
    fillRect.SetOffsetMax({-INSET, -INSET});
    const Vector2 fillSize{size.x - 2.0f * INSET, size.y - 2.0f * INSET};

    engine::CompoundIcon icon;
    icon.size = fillSize;
    engine::IconPrimitive body;
    body.style = engine::ShapeStyle::Of(engine::ShapeKind::Capsule);
    body.style.fillColor = look.top;
    body.style.gradient = engine::GradientDirection::Vertical;
    body.style.gradientColor = look.bottom;
    body.style.borderWidth = 0.05f;
    body.style.borderColor = look.rim;
    // Primitives are drawn in the order they are added, so the body goes in before the gloss that
    // lies on it.
    icon.primitives.push_back(body);
    engine::IconPrimitive gloss;
    gloss.style = engine::ShapeStyle::Of(engine::ShapeKind::Capsule);
    gloss.style.fillColor = {1.0f, 1.0f, 1.0f, 0.32f};
    // The box is in fractions of the icon: starting at 0.03 with a width of 0.94 leaves the same
    // 0.03 free on the right.
    gloss.box = {0.03f, 0.56f, 0.94f, 0.3f};
    icon.primitives.push_back(gloss);

    auto& image = fillRect.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::FromIcon("BarFill", icon));
    // Filled mode cuts the sprite off at the fill amount instead of squeezing it, so the capsule
    // keeps its shape. The amount runs from 0, empty, to 1, full, and grows from the left.
    image.SetType(engine::ImageType::Filled);
    image.SetFillMethod(engine::FillMethod::Horizontal);
    image.SetFillOrigin(static_cast<int>(engine::FillOriginHorizontal::Left));
    image.SetFillAmount(0.0f);
    // The bar is only for show and must not catch taps.
    image.SetRaycastTarget(false);
    return image;
}

// The starting text matches the fill amount of 0 set by AddFilledBar. Callers add it after the
// fill so that it lies on top. The font follows the bar's height: a bar 62 high gets a size of
// about 38.
engine::Text& AddPercentText(RectTransform& bar) {
    return UiStyle::Caption(bar, "%0", bar.Size().y * 0.62f, UiStyle::WHITE, INK_OUTLINE, 0.5f);
}

// ---- Star multiplier ---------------------------------------------------------------------

void EnsureStarSheet() {
    // Registers a sheet with one name, so "star" has index 0. The key is the registry's sheet
    // folder plus STAR_SHEET, while the text later refers to the sheet by its bare name. It has to
    // be registered before the text uses it, which is why AddStarMultiple calls this first.
    auto sheet = std::make_shared<engine::SpriteSheet>();
    sheet->names.push_back("star");
    engine::Engine::Current().Resources().Add<engine::SpriteSheet>(std::string(engine::SpriteRegistry::SHEET_FOLDER) +
                                                                       STAR_SHEET,
                                                                   sheet);
}

// Both tweens share one id, so they can be reached together through it, and both start paused so
// that nothing moves while the popup is closed.
void AddLightTweens(RectTransform& rays, RectTransform& glow) {
    // FastBeyond360 keeps the full turn, which would otherwise count as no rotation at all. Linear
    // easing hides the seam between loops: 360 degrees in 9 seconds is a steady 40 degrees per
    // second.
    engine::DoLocalRotate(rays.GetTransform(), {0.0f, 0.0f, -360.0f}, LIGHT_TURN_SECONDS, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Restart)
        .SetId(StateStarMultiple::LIGHT_TWEEN)
        .Pause();
    // Yoyo plays the growth backwards on every second loop, so one full pulse takes 1.8 seconds.
    // The sine easing slows down at both ends and avoids a visible jerk.
    engine::DoScale(glow.GetTransform(), GLOW_PULSE_SCALE, GLOW_PULSE_SECONDS)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo)
        .SetId(StateStarMultiple::LIGHT_TWEEN)
        .Pause();
}

// Linear search over the small table. A multiplier without an entry gets the first look rather
// than an error. The reference points into a constant table and stays valid.
const BandLook& LookOf(int multiplier) {
    for (const BandLook& look : BAND_LOOKS) {
        if (look.multiplier == multiplier) return look;
    }
    return BAND_LOOKS.front();
}

// The bands, their labels and the needle; returns the needle.
RectTransform& BuildMultiplierBar(RectTransform& content, const StateStarMultiple& screen) {
    // The width comes from the screen's own limits, so the drawn bar and the screen's reading of
    // it share one source. The bar is centred on x = 0, so the limits need to lie evenly around
    // zero for the bands to match the needle's positions.
    const float width = screen.Limit.y - screen.Limit.x;
    RectTransform& frame =
        SceneUi::Pin(content, "MultiplierBar", TOP, {0.0f, BAR_Y}, {width + 2.0f * BAR_RIM, BAR_HEIGHT});
    engine::Shape& rim = SceneUi::AddShape(frame, engine::ShapeKind::RoundedRect, UiStyle::PANEL_EDGE);
    rim.SetCornerRadius(28.0f);
    rim.SetShadow({0.0f, -6.0f}, 12.0f, UiStyle::SHADOW);

    RectTransform& bar = SceneUi::Pin(frame, "Bands", SceneUi::CENTRE, {}, {width, BAR_HEIGHT - 2.0f * BAR_RIM});
    const auto& bands = StateStarMultiple::BANDS;
    // Left edge of the next band as a fraction of the bar. Each band runs from the previous band's
    // upTo to its own: ends of 0.3 and 0.5 would give bands from 0 to 0.3 and from 0.3 to 0.5. The
    // values must therefore rise, and the last should be 1 to fill the bar.
    float start = 0.0f;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::string label = "x" + std::to_string(bands[i].multiplier);
        RectTransform& band = RectTransform::Create("Band" + label, bar.GetTransform());
        band.SetAnchors({start, 0.0f}, {bands[i].upTo, 1.0f});
        // With no extra size the band covers exactly the span between its anchors.
        band.SetSizeDelta({});
        const BandLook& look = LookOf(bands[i].multiplier);
        engine::Shape& face = SceneUi::AddShape(band, engine::ShapeKind::RoundedRect, look.top);
        face.SetGradient(engine::GradientDirection::Vertical, look.bottom);
        // Only the bar's two ends are rounded.
        const float outer = 22.0f;
        const float left = i == 0 ? outer : 0.0f;
        const float right = i + 1 == bands.size() ? outer : 0.0f;
        // The radii go round the corners, so the left value comes first and last. A single band
        // would be rounded at both ends.
        face.SetCornerRadii({left, right, right, left});
        UiStyle::Caption(band, label, 40.0f, UiStyle::WHITE, INK_OUTLINE, 0.5f);
        start = bands[i].upTo;
    }

    // The needle is a child of the frame, centred like the bands, so its x can be compared with
    // theirs. It starts at the left end of its travel, and the line and tip move with it as
    // children.
    RectTransform& needle = SceneUi::Pin(frame, "Indicator", SceneUi::CENTRE, {screen.MoveLimit.x, 0.0f}, NEEDLE_SIZE);
    // 16 longer than the frame's height, so the line sticks out beyond the bar.
    RectTransform& line = SceneUi::Pin(needle, "Line", SceneUi::CENTRE, {0.0f, -6.0f}, {10.0f, BAR_HEIGHT + 16.0f});
    SceneUi::AddShape(line, engine::ShapeKind::Capsule, UiStyle::WHITE).SetBorder(3.0f, INK_OUTLINE);
    RectTransform& tip = SceneUi::Pin(needle, "Tip", TOP, {0.0f, -14.0f}, {NEEDLE_SIZE.x, 40.0f});
    // Half a turn flips the triangle upside down at the top of the needle.
    tip.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    engine::Shape& arrow = SceneUi::AddShape(tip, engine::ShapeKind::Triangle, UiStyle::WHITE);
    arrow.SetBorder(4.0f, INK_OUTLINE);
    arrow.SetShadow({0.0f, -4.0f}, 6.0f, UiStyle::SHADOW);
    return needle;
}

void AddStarMultiple(ScreenSet& set) {
    EnsureStarSheet();
    auto& screen = PopupKit::AddScreen<StateStarMultiple>(set, ScreenNames::STAR_MULTIPLE);
    RectTransform& content = BuildFrame(screen, STAR_PANEL, "Bonus Stars", UiStyle::RED_RIBBON);

    const Glow glow = AddGlow(content, "Light", {0.0f, STAR_TEXT_Y}, LIGHT_SIDE);
    AddLightTweens(*glow.rays, *glow.light);

    RectTransform& stars = SceneUi::Pin(content, "StarQuanlity", TOP, {0.0f, STAR_TEXT_Y}, {640.0f, 170.0f});
    screen.TextStarQuanlity = &UiStyle::Caption(stars, StateStarMultiple::StarText(0), STAR_TEXT_SIZE, UiStyle::WHITE,
                                                GOLD_RIM, 0.5f);
    // Without this sheet the star sprite in the text could not be found.
    screen.TextStarQuanlity->SetSpriteSheet(STAR_SHEET);
    // Has neither size nor shape, as only its position matters.
    screen.StarTargetl = &SceneUi::Pin(content, "StarTarget", SceneUi::CENTRE, {}, {});
    screen.StarTemplate = CoinBurst::IconTemplate("star");

    AddLabel(content, "Hint", {0.0f, -380.0f}, {780.0f, 64.0f}, "Watch a video to multiply your stars!", 40.0f);
    // The screen is passed in because its limits and bands decide the bar's layout.
    screen.Indicator = &BuildMultiplierBar(content, screen);

    StyledButton& multiple = AddButton(content, "ButtonMultiple", {0.0f, -665.0f}, {600.0f, 160.0f},
                                       ButtonKind::Primary, StateStarMultiple::ClaimText(2), "play");
    // Taps wait for the first check that a rewarded advertisement is ready.
    multiple.SetInteractable(false);
    multiple.onClick.AddListener([&screen] { screen.OnMultipleClaimClicked(); });
    screen.ButtonMultiple = &multiple;
    // Kept so the caption can change with the multiplier; until then it shows the claim text for
    // 2.
    screen.TextMultiple = SceneUi::CaptionOf(RectTransform::Of(multiple.GetGameObject()));

    StyledButton& claim =
        AddButton(content, "ButtonClaim", {0.0f, -830.0f}, {380.0f, 116.0f}, ButtonKind::Secondary, "Claim");
    claim.onClick.AddListener([&screen] { screen.OnClaimClicked(); });
}

// ---- Level cleared -----------------------------------------------------------------------

void BuildPackCard(StateClear& screen, RectTransform& content) {
    RectTransform& card = SceneUi::Pin(content, "NewPackPart", TOP, {0.0f, PACK_CARD_Y}, PACK_CARD);
    engine::Shape& back = SceneUi::AddShape(card, engine::ShapeKind::RoundedRect, CARD);
    back.SetCornerRadius(36.0f);
    back.SetGradient(engine::GradientDirection::Vertical, CARD_LOW);
    back.SetBorder(5.0f, UiStyle::PANEL_RIM);
    // The same card is kept twice: as an object for switching it on and off, and as a transform
    // for moving or scaling it.
    screen.NewPackPart = &card.GetGameObject();
    screen.TransformNewPackProgress = &card.GetTransform();

    // HasPackToUnlockPart and NoPackToUnlockPart both stretch over the whole card, so showing them
    // together would draw one over the other. The first starts visible and the second hidden.
    RectTransform& hasPack = SceneUi::Stretch(card.GetTransform(), "HasPackToUnlockPart");
    screen.HasPackToUnlockPart = &hasPack.GetGameObject();
    SceneUi::Icon(SceneUi::Pin(hasPack, "Icon", {0.0f, 0.5f}, {120.0f, 0.0f}, {180.0f, 180.0f}), "prize_box_blue");
    RectTransform& title = SceneUi::Pin(hasPack, "Title", {0.0f, 1.0f}, {480.0f, -62.0f}, {500.0f, 70.0f});
    UiStyle::Caption(title, "New objects coming!", 44.0f, UiStyle::INK, UiStyle::INK, 0.0f);
    RectTransform& bar = SceneUi::Pin(hasPack, "Progress", {0.0f, 0.0f}, {480.0f, 70.0f}, PACK_BAR);
    screen.ProgressImage = &AddFilledBar(bar, UiStyle::GOLD_BAR);
    screen.ProgressText = &AddPercentText(bar);

    RectTransform& noPack = SceneUi::Stretch(card.GetTransform(), "NoPackToUnlockPart");
    screen.NoPackToUnlockPart = &noPack.GetGameObject();
    SceneUi::Icon(SceneUi::Pin(noPack, "Icon", {0.0f, 0.5f}, {120.0f, 0.0f}, {150.0f, 150.0f}), "check");
    RectTransform& done = SceneUi::Pin(noPack, "Title", {0.0f, 0.5f}, {470.0f, 0.0f}, {520.0f, 120.0f});
    UiStyle::Caption(done, "Every pack is unlocked!", 46.0f, UiStyle::INK, UiStyle::INK, 0.0f);
    noPack.GetGameObject().SetActive(false);
}

void BuildRewardNotice(StateClear& screen, RectTransform& content) {
    // Sits at the height of the Next button and overlaps it, so the two should not be shown
    // together. The shift of 60 to the right leaves room for the chest.
    RectTransform& notice = SceneUi::Pin(content, "TextReward", TOP, {60.0f, NEXT_Y}, {600.0f, 150.0f});
    engine::Text& text = UiStyle::Caption(notice, "A chest is ready!\nOpen it at home.", 48.0f, UiStyle::INK,
                                          UiStyle::INK, 0.0f);
    text.SetWordWrap(true);
    // The chest is a child of the text's own object, so switching the text on or off takes the
    // chest along.
    RectTransform& icon = SceneUi::Pin(RectTransform::Of(text.GetGameObject()), "Chest", {0.0f, 0.5f}, {-40.0f, 0.0f},
                              {150.0f, 150.0f});
    SceneUi::Icon(icon, "chest_level_closed");
    screen.TextReward = &text;
    text.GetGameObject().SetActive(false);
}

void AddClear(ScreenSet& set) {
    auto& screen = PopupKit::AddScreen<StateClear>(set, ScreenNames::CLEAR);
    RectTransform& content = BuildFrame(screen, CLEAR_PANEL, "Level Complete!", UiStyle::RED_RIBBON);

    AddGlow(content, "Light", {0.0f, -120.0f}, 420.0f);
    for (const Decoration& star : CLEAR_STARS) {
        RectTransform& rect = SceneUi::Pin(content, "Star", TOP, star.position, {star.side, star.side});
        SceneUi::Icon(rect, "star");
        // Turns each star about its own z axis: 12 degrees for the left one, 0 for the middle and
        // -12 for the right. All three share the name "Star", so a search by name cannot tell them
        // apart.
        rect.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, star.tilt});
    }

    BuildPackCard(screen, content);
    BuildRewardNotice(screen, content);

    StyledButton& next =
        AddButton(content, "ButtonNext", {0.0f, NEXT_Y}, {560.0f, 170.0f}, ButtonKind::Primary, "Next", "play");
    next.onClick.AddListener([&screen] { screen.OnNextClicked(); });
    screen.ButtonNext = &next;
    StyledButton& home =
        AddButton(content, "ButtonHome", {0.0f, HOME_Y}, {360.0f, 120.0f}, ButtonKind::Secondary, "Home");
    home.onClick.AddListener([&screen] { screen.OnHomeClicked(); });
    // Both buttons are kept on the screen as well as wired to it, so it can also change their
    // state, not just receive their taps.
    screen.ButtonHome = &home;
}

// ---- Pack progress -----------------------------------------------------------------------

void AddNewPackProgress(ScreenSet& set) {
    auto& screen = PopupKit::AddScreen<StateNewPackProgress>(set, ScreenNames::NEW_PACK_PROGRESS);
    RectTransform& content = BuildFrame(screen, PROGRESS_PANEL, "New Pack!", UiStyle::BLUE_RIBBON);

    AddGlow(content, "Light", {0.0f, -170.0f}, 440.0f);
    // Uses the same centre as the light, so both have to move together.
    SceneUi::Icon(SceneUi::Pin(content, "Prize", TOP, {0.0f, -170.0f}, {270.0f, 270.0f}), "prize_box_red");
    AddLabel(content, "Title", {0.0f, -370.0f}, {780.0f, 70.0f}, "New objects are on their way!", 46.0f);

    RectTransform& holder = RectTransform::Create("ProgressParent", content.GetTransform());
    // Spans 92 percent of the content's width and hangs from its top edge: on a content area 900
    // wide that is 828.
    holder.SetAnchors({0.04f, 1.0f}, {0.96f, 1.0f});
    // With the pivot at the top, a change in height moves only the lower edge.
    holder.SetPivot({0.5f, 1.0f});
    holder.SetAnchoredPosition({0.0f, PROGRESS_HOLDER_TOP});
    // Since the anchors stretch sideways, x is added to the anchored width, while y is the real
    // height.
    holder.SetSizeDelta(StateNewPackProgress::HOLDER_OPEN_SIZE);
    engine::Shape& card = SceneUi::AddShape(holder, engine::ShapeKind::RoundedRect, CARD);
    card.SetCornerRadius(30.0f);
    card.SetGradient(engine::GradientDirection::Vertical, CARD_LOW);
    card.SetBorder(5.0f, UiStyle::PANEL_RIM);
    screen.ProgressParent = &holder;

    // Anchored to the holder's centre, so it stays in the middle when the holder changes size.
    RectTransform& bar = SceneUi::Pin(holder, "Bar", SceneUi::CENTRE, {}, PROGRESS_BAR);
    // One group on the bar fades its track, fill and text together.
    screen.ProgressCvg = &bar.GetGameObject().AddComponent<engine::CanvasGroup>();
    screen.ProgressImage = &AddFilledBar(bar, UiStyle::GREEN_BAR);
    screen.ProgressText = &AddPercentText(bar);
}

// ---- New pack ----------------------------------------------------------------------------

struct PreviewStage {
    // Non-owning, like the holders: the objects belong to the scene.
    engine::Camera* camera = nullptr;
    // Index i is the holder named "NewObjectParent" plus i, filled row by row from the top left.
    std::array<engine::Transform*, StateNewPack::OBJECT_COUNT> holders{};
};

// Holders in rows of four before a camera that draws them into `target`.
PreviewStage BuildPreviewStage(engine::Scene& scene, const std::shared_ptr<engine::RenderTexture>& target) {
    PreviewStage stage;
    engine::GameObject& root = scene.CreateObject("NewPackPreview");
    // Holders and camera are placed relative to this root, so moving it moves the whole stage
    // without changing the picture.
    root.GetTransform().SetPosition(PREVIEW_ORIGIN);
    // Integer division drops a partly filled row, so the count should be a multiple of four for
    // the rows to stay centred. Eight objects give 2 rows.
    const int rows = StateNewPack::OBJECT_COUNT / PREVIEW_COLUMNS;
    for (int i = 0; i < StateNewPack::OBJECT_COUNT; ++i) {
        const int column = i % PREVIEW_COLUMNS;
        const int row = i / PREVIEW_COLUMNS;
        // Centres the columns on x = 0: with four of them, x is -1.53, -0.51, 0.51 and 1.53. The
        // rows work the same way but count downwards, so two rows lie at y = 0.625 and -0.625.
        const float x = (static_cast<float>(column) - (PREVIEW_COLUMNS - 1) * 0.5f) * PREVIEW_SPACING_X;
        const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * PREVIEW_SPACING_Y;
        engine::GameObject& holder =
            engine::GameObject::Create("NewObjectParent" + std::to_string(i), root.GetTransform());
        holder.GetTransform().SetLocalPosition({x, y, 0.0f});
        stage.holders[static_cast<std::size_t>(i)] = &holder.GetTransform();
    }
    engine::GameObject& cameraObject = engine::GameObject::Create("CameraPreview", root.GetTransform());
    // Stands back along negative z and keeps its default rotation, facing the holders at z = 0.
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -PREVIEW_DISTANCE});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = PREVIEW_FIELD_OF_VIEW;
    camera.nearClipPlane = 1.0f;
    // Twice the distance puts the holders in the middle of the depth range, so objects are drawn
    // up to 6.1 units behind them. The near plane, 1 unit from the camera, leaves 5.1 units in
    // front.
    camera.farClipPlane = PREVIEW_DISTANCE * 2.0f;
    // Clear to nothing, so only the objects cover the popup.
    camera.backgroundColor = Color::Clear();
    camera.targetTexture = target;
    // The camera draws nothing until its object is switched on, which saves rendering the stage
    // while the popup is closed.
    cameraObject.SetActive(false);
    stage.camera = &camera;
    return stage;
}

void AddPreviewImage(RectTransform& content, const std::shared_ptr<engine::RenderTexture>& target) {
    // Lies behind the preview image and shows through wherever the camera cleared the texture to
    // transparent.
    AddGlow(content, "Light", {0.0f, PREVIEW_Y}, PREVIEW_SIZE.y * 1.05f);
    RectTransform& rect = SceneUi::Pin(content, "Preview", TOP, {0.0f, PREVIEW_Y}, PREVIEW_SIZE);
    auto& image = rect.GetGameObject().AddComponent<engine::RawImage>();
    image.SetRaycastTarget(false);
    // The texture is looked up whenever the image asks, not once at build time, because it may not
    // exist yet. While its handle is 0 the image gets an empty view. The lambda holds a shared
    // pointer, which keeps the render texture alive as long as the image uses it.
    image.SetTextureSource([target] {
        if (target->ColorTexture() == 0) return engine::RawImage::TextureView{};
        return engine::RawImage::TextureView{target->ColorTexture(), target->Width(), target->Height()};
    });
}

void AddNewPack(ScreenSet& set) {
    auto& screen = PopupKit::AddScreen<StateNewPack>(set, ScreenNames::NEW_PACK);
    RectTransform& content = BuildFrame(screen, NEW_PACK_PANEL, "New Objects!", UiStyle::BLUE_RIBBON);

    // Camera and image share this one target, so it is created before either of them.
    auto target = std::make_shared<engine::RenderTexture>(static_cast<int>(PREVIEW_SIZE.x * PREVIEW_RESOLUTION),
                                                          static_cast<int>(PREVIEW_SIZE.y * PREVIEW_RESOLUTION));
    PreviewStage stage = BuildPreviewStage(set.scene, target);
    screen.CameraPreview = stage.camera;
    // The copy does not check the destination's size, so NewObjectsParent must have room for
    // OBJECT_COUNT entries.
    std::ranges::copy(stage.holders, screen.NewObjectsParent.begin());
    AddPreviewImage(content, target);

    AddLabel(content, "Title", {0.0f, -680.0f}, {800.0f, 70.0f}, "Eight new objects join your levels!", 46.0f);
    StyledButton& ok = AddButton(content, "ButtonOK", {0.0f, -860.0f}, {440.0f, 160.0f}, ButtonKind::Primary, "OK");
    ok.onClick.AddListener([&screen] { screen.OnOKClicked(); });
}

}  // namespace

// The four builders do not use each other's results; their order here is just the order in which
// the screens are added to the set.
void ScreenBuilders::AddLevelEndPopups(ScreenSet& set) {
    AddStarMultiple(set);
    AddClear(set);
    AddNewPackProgress(set);
    AddNewPack(set);
}
