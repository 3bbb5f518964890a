// The home screen: a bright sky with a heap of the game's things in the middle, the coin
// counter and the settings at the top, the offer entries in two side columns, the two chests,
// the level ribbon and the big PLAY button above the banner strip. Seasonal decoration (falling
// snow, twinkles, themed sprites) shows only while the remote decoration switch is on.
#include "game/core/ScreenNames.h"
#include "game/scenes/ScreenBuilders.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CompoundIcon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/content/ui/StyledButton.h"
#include "game/content/ui/UiStyle.h"
#include "game/gameplay/LightAnimation.h"
#include "game/matchpass/MatchPassManager.h"
#include "game/meta/RemoveAdButtonController.h"
#include "game/scenes/PopupKit.h"
#include "game/scenes/SceneUi.h"
#include "game/screens/CoinBurst.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateHome.h"
#include "game/screens/UITheme.h"
#include "game/screens/UIThemeParticle.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Canvas units of the 1080 x 1920 reference, inside the safe area.
constexpr float EDGE = 40.0f;
// The coin counter and the settings button both centre on this line below the top of the safe
// area; the 124-unit button then spans -24 to -148.
constexpr float TOP_ROW_Y = -86.0f;
constexpr Vector2 COIN_COUNTER_SIZE{330.0f, 92.0f};
// The counter's coin overhangs its left end by about this much.
constexpr float COIN_OVERHANG = 40.0f;
constexpr float SETTINGS_SIDE = 124.0f;
// The side columns of entries; the special offer sits in the middle of the left one so the
// match pass button below it can move up into its place.
constexpr float COLUMN_X = 122.0f;
// Centre of row 0. Row r sits at COLUMN_FIRST_Y - r * COLUMN_STEP, so rows 0, 1 and 2 are at -298,
// -478 and -658.
constexpr float COLUMN_FIRST_Y = -298.0f;
// Equal to ENTRY_SIDE, so the rects of neighbouring entries touch without overlapping.
constexpr float COLUMN_STEP = 180.0f;
constexpr float ENTRY_SIDE = 180.0f;
constexpr float ENTRY_ICON_SIDE = 136.0f;
constexpr float ENTRY_ICON_Y = 16.0f;
constexpr Vector2 ENTRY_LABEL_SIZE{204.0f, 52.0f};
// Height of the pill's centre above the entry's bottom edge. The 52-unit pill spans -6 to 46,
// while the icon's lower edge is at 90 + 16 - 68 = 38, so the pill covers the foot of the icon by
// 8 units.
constexpr float ENTRY_LABEL_Y = 20.0f;
constexpr float ENTRY_LABEL_FONT = 31.0f;
constexpr float GLOW_SIDE = 250.0f;
constexpr Vector2 SALE_TAG_SIZE{98.0f, 44.0f};
// The banner strip keeps the bottom of the screen.
constexpr float BANNER_ROOM = 170.0f;
constexpr Vector2 PLAY_SIZE{600.0f, 184.0f};
// The lower widgets stack upward from the banner strip, each position built on the one below: 170
// + 34 + 92 = 296, so the button covers 204 to 388. Changing BANNER_ROOM or PLAY_SIZE therefore
// moves the ribbon and the chest cards as well.
constexpr float PLAY_Y = BANNER_ROOM + 34.0f + PLAY_SIZE.y * 0.5f;
constexpr Vector2 LEVEL_SIZE{470.0f, 104.0f};
// 296 + 92 + 34 + 52 = 474, which puts the ribbon's upper edge at 526.
constexpr float LEVEL_Y = PLAY_Y + PLAY_SIZE.y * 0.5f + 34.0f + LEVEL_SIZE.y * 0.5f;
constexpr Vector2 CHEST_CARD_SIZE{460.0f, 250.0f};
// With cards 460 wide, 250 to either side of the middle leaves a gap of 40 between them.
constexpr float CHEST_CARD_X = 250.0f;
// 474 + 52 + 44 + 125 = 695, so the cards end at 820. In a safe area 1920 units high the hero's
// lower edge is at 960 + 150 - 260 = 850, only 30 above them, so a taller stack would run into the
// heap.
constexpr float CHEST_CARD_Y = LEVEL_Y + LEVEL_SIZE.y * 0.5f + 44.0f + CHEST_CARD_SIZE.y * 0.5f;
constexpr float CHEST_ICON_SIDE = 196.0f;
constexpr Vector2 CHEST_BAR_SIZE{224.0f, 52.0f};
// Taken off each side of the track. BuildBar uses it for the fill's rect and RegisterSprites for
// the fill sprite's size, which keeps the two equal: 224 x 52 becomes 212 x 40.
constexpr float CHEST_BAR_INSET = 6.0f;
constexpr Vector2 LOGO_SIZE{560.0f, 170.0f};
constexpr float LOGO_Y = -280.0f;
constexpr float LOGO_FONT = 128.0f;
constexpr Vector2 HERO_SIZE{520.0f, 520.0f};
// The heap sits a little above the middle of the screen.
constexpr float HERO_Y = 150.0f;
constexpr int SNOWFLAKES = 14;
// Snow falls from above the top edge to below the bottom edge of the tallest screens.
constexpr float SNOW_START_Y = 80.0f;
constexpr float SNOW_END_Y = -2400.0f;
// Above the popups, under the input shield.
constexpr int COIN_LAYER_SORTING = 900;

constexpr Color SKY_TOP{0.30f, 0.70f, 1.0f, 1.0f};
constexpr Color SKY_BOTTOM{0.72f, 0.60f, 1.0f, 1.0f};
constexpr Color MIST{1.0f, 1.0f, 1.0f, 0.10f};
constexpr Color CLOUD{1.0f, 1.0f, 1.0f, 0.42f};
constexpr Color CLOUD_NEAR{1.0f, 1.0f, 1.0f, 0.62f};
constexpr Color RAYS{1.0f, 1.0f, 1.0f, 0.09f};
constexpr Color LOGO_OUTLINE{0.13f, 0.22f, 0.58f, 1.0f};
constexpr Color TEXT_OUTLINE{0.06f, 0.06f, 0.2f, 1.0f};
constexpr Color GOLD_GLOW{1.0f, 0.86f, 0.30f, 0.55f};
constexpr Color PINK_GLOW{1.0f, 0.62f, 0.82f, 0.55f};
constexpr Color VIOLET_GLOW{0.80f, 0.60f, 1.0f, 0.55f};
constexpr Color HALO{1.0f, 1.0f, 1.0f, 0.32f};
constexpr Color PLATTER{1.0f, 1.0f, 1.0f, 0.20f};
constexpr Color PLATTER_RIM{1.0f, 1.0f, 1.0f, 0.55f};
constexpr Color NO_TINT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr BarLook VIOLET_BAR{{0.86f, 0.62f, 1.0f}, {0.58f, 0.30f, 0.92f}, {0.32f, 0.12f, 0.56f}};
// One colour for each chest in BuildEventOffer, read with the same index; a fourth chest there
// would need a fourth colour here.
constexpr std::array<Color, 3> SALE_COLORS{{{1.0f, 0.52f, 0.10f}, {0.20f, 0.56f, 0.98f}, {0.92f, 0.18f, 0.22f}}};

// RegisterSprites stores the sprites under these names and the builders ask for them by the same
// names, so both sides must use the constants.
constexpr const char* SPARKLE_SPRITE = "home_sparkle";
constexpr const char* GOLD_FILL_SPRITE = "home_bar_gold";
constexpr const char* VIOLET_FILL_SPRITE = "home_bar_violet";

// ---- Small pieces --------------------------------------------------------------------------

// An entry's icon takes the taps of the button it sits on.
engine::Image& TappableIcon(RectTransform& rect, const std::string& sprite) {
    engine::Image& image = SceneUi::Icon(rect, sprite);
    image.SetRaycastTarget(true);
    return image;
}

// Dresses the rect as a capsule and lays a caption on it. The caption is returned so the caller
// can keep it and change its text later, as the offers do with their countdown labels.
engine::Text& AddPill(RectTransform& rect, const std::string& text, float fontSize) {
    engine::Shape& pill = SceneUi::AddShape(rect, engine::ShapeKind::Capsule, UiStyle::PILL);
    pill.SetBorder(3.0f, {1.0f, 1.0f, 1.0f, 0.45f});
    return UiStyle::Caption(rect, text, fontSize, UiStyle::WHITE, TEXT_OUTLINE, 0.4f);
}

// Moves the rect for ever between its present height and `height` above it. The resting height is
// read here, so the rect must be in place before the call; Yoyo runs each second pass backwards,
// so the motion has no jump.
void Bob(RectTransform& rect, float height, float duration) {
    const float rest = rect.AnchoredPosition().y;
    engine::DoAnchorPosY(rect, rest + height, duration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
}

// For an unrotated rect, a turn of -360 degrees ends in the orientation it began with, so the
// restart does not show, and linear easing keeps the speed even across it. FastBeyond360 asks for
// the whole turn, since -360 and 0 are the same orientation.
void Spin(RectTransform& rect, float secondsPerTurn, const std::string& id = "") {
    engine::Tween spin = engine::DoLocalRotate(rect.GetTransform(), {0.0f, 0.0f, -360.0f}, secondsPerTurn,
                                               engine::RotateMode::FastBeyond360)
                             .SetEase(engine::Ease::Linear)
                             .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Restart);
    // Without an id the spin belongs to no group, so restarting or pausing a group by id leaves it
    // alone. The backdrop's rays and the snowflakes turn this way.
    if (!id.empty()) spin.SetId(id);
}

// Light rays: a star of many wide tips.
engine::Shape& Rays(RectTransform& rect, Color color, int tips) {
    engine::Shape& rays = SceneUi::AddShape(rect, engine::ShapeKind::Star, color);
    // This is a local copy of the style; the changes reach the shape only through SetStyle.
    engine::ShapeStyle style = rays.Style();
    style.points = tips;
    style.innerRatio = 0.42f;
    rays.SetStyle(style);
    return rays;
}

// A slowly turning shine with a breathing halo behind an entry; both loops carry `id` so the
// screen restarts and pauses them as a group.
void AddGlow(RectTransform& entry, const std::string& id, Color color) {
    // 250 units against the entry's 180, and centred on the icon rather than on the entry, so the
    // light shows past the icon on each side.
    RectTransform& glow = SceneUi::Pin(entry, "Glow", SceneUi::CENTRE, {0.0f, ENTRY_ICON_Y}, {GLOW_SIDE, GLOW_SIDE});
    RectTransform& halo = SceneUi::Pin(glow, "Halo", SceneUi::CENTRE, {}, {GLOW_SIDE * 0.62f, GLOW_SIDE * 0.62f});
    // A soft-edged light: the blurred shadow spreads the disc out.
    SceneUi::AddShape(halo, engine::ShapeKind::Circle, HALO).SetShadow({0.0f, 0.0f}, 36.0f, HALO);
    // Shrinks the halo from 155 units to about 127 in 0.9 seconds and lets it grow back in the
    // same time.
    engine::DoScale(halo.GetTransform(), 0.82f, 0.9f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo)
        .SetId(id);
    RectTransform& rays = SceneUi::Stretch(glow, "Rays");
    Rays(rays, color, 10);
    Spin(rays, 6.0f, id);
}

// Composes a bar fill from two capsules: a body that blends from `look.top` to `look.bottom`
// inside a rim, and a faint white gloss. The gloss box is given in fractions of the sprite, so on
// a fill 212 wide its 0.92 comes to about 195 units.
std::shared_ptr<engine::Sprite> BarFillSprite(const std::string& name, Vector2 size, const BarLook& look) {
    engine::IconPrimitive body;
    body.style = engine::ShapeStyle::Of(engine::ShapeKind::Capsule);
    body.style.fillColor = look.top;
    body.style.gradient = engine::GradientDirection::Vertical;
    body.style.gradientColor = look.bottom;
    body.style.borderWidth = 0.08f;
    body.style.borderColor = look.rim;
    engine::IconPrimitive gloss;
    gloss.style = engine::ShapeStyle::Of(engine::ShapeKind::Capsule);
    gloss.style.fillColor = {1.0f, 1.0f, 1.0f, 0.32f};
    gloss.box = {0.04f, 0.52f, 0.92f, 0.32f};
    return engine::Sprite::FromIcon(name, engine::CompoundIcon{size, {body, gloss}});
}

// A four-pointed star over a soft round glow. The low inner ratio makes the points thin, and the
// glow's box is centred because 0.22 + 0.56 + 0.22 = 1.
std::shared_ptr<engine::Sprite> SparkleSprite() {
    engine::IconPrimitive glow;
    glow.style = engine::ShapeStyle::Of(engine::ShapeKind::Circle);
    glow.style.fillColor = {1.0f, 0.95f, 0.70f, 0.30f};
    glow.box = {0.22f, 0.22f, 0.56f, 0.56f};
    engine::IconPrimitive star;
    star.style = engine::ShapeStyle::Of(engine::ShapeKind::Star);
    star.style.fillColor = {1.0f, 0.98f, 0.82f, 1.0f};
    star.style.points = 4;
    star.style.innerRatio = 0.28f;
    return engine::Sprite::FromIcon(SPARKLE_SPRITE, engine::CompoundIcon{{64.0f, 64.0f}, {glow, star}});
}

// The home's own sprites, kept out of the default sheet so rich text indices stay as they are.
void RegisterSprites() {
    // The fill sprites are made in the exact size of the bar's inner rect, 212 x 40. BuildBar
    // turns aspect keeping off, so a sprite of other proportions would be stretched and its round
    // ends distorted.
    const Vector2 fill{CHEST_BAR_SIZE.x - 2.0f * CHEST_BAR_INSET, CHEST_BAR_SIZE.y - 2.0f * CHEST_BAR_INSET};
    engine::SpriteRegistry::Register(BarFillSprite(GOLD_FILL_SPRITE, fill, UiStyle::GOLD_BAR), "");
    engine::SpriteRegistry::Register(BarFillSprite(VIOLET_FILL_SPRITE, fill, VIOLET_BAR), "");
    engine::SpriteRegistry::Register(SparkleSprite(), "");
}

// ---- Backdrop ------------------------------------------------------------------------------

engine::Image& BuildBackdrop(RectTransform& root) {
    // The sky, rays, bubbles and clouds become children of this rect in back-to-front order, since
    // later siblings are drawn over earlier ones. The plain fill underneath is what the caller
    // gets back and stores as `home.background`.
    RectTransform& rect = SceneUi::Stretch(root, "Background");
    engine::Image& image = SceneUi::Fill(rect, SKY_BOTTOM);
    // Nothing under the home screen takes a tap meant for it.
    image.SetRaycastTarget(true);
    SceneUi::AddShape(SceneUi::Stretch(rect, "Sky"), engine::ShapeKind::RoundedRect, SKY_TOP)
        .SetGradient(engine::GradientDirection::Vertical, SKY_BOTTOM);
    // Uses the hero's own height, so the rays fan out from behind the heap of things.
    RectTransform& rays = SceneUi::Pin(rect, "Rays", SceneUi::CENTRE, {0.0f, HERO_Y}, {1900.0f, 1900.0f});
    Rays(rays, RAYS, 18);
    Spin(rays, 90.0f);
    // Each row is x and y from the centre of the screen, then the diameter.
    const std::array<std::array<float, 3>, 5> bubbles{{{-420.0f, 760.0f, 300.0f},
                                                       {460.0f, 420.0f, 360.0f},
                                                       {-380.0f, -120.0f, 260.0f},
                                                       {420.0f, -420.0f, 300.0f},
                                                       {-60.0f, 980.0f, 220.0f}}};
    for (const auto& bubble : bubbles) {
        RectTransform& disc =
            SceneUi::Pin(rect, "Bubble", SceneUi::CENTRE, {bubble[0], bubble[1]}, {bubble[2], bubble[2]});
        SceneUi::AddShape(disc, engine::ShapeKind::Circle, MIST);
    }
    // A bank of clouds behind the chests and the play button.
    const std::array<std::array<float, 3>, 7> clouds{{{-520.0f, 520.0f, 460.0f},
                                                      {-200.0f, 600.0f, 420.0f},
                                                      {160.0f, 560.0f, 480.0f},
                                                      {520.0f, 620.0f, 440.0f},
                                                      {-380.0f, 280.0f, 520.0f},
                                                      {60.0f, 320.0f, 560.0f},
                                                      {480.0f, 300.0f, 520.0f}}};
    // The first four puffs stand higher, at 520 to 620 above the bottom edge, and take the fainter
    // colour; the other three, at 280 to 320, take the denser one and overlap them as the nearer
    // bank. Adding a puff to the far bank means raising the 4 in the test too.
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        const auto& cloud = clouds[i];
        RectTransform& puff = SceneUi::Pin(rect, "Cloud", {0.5f, 0.0f}, {cloud[0], cloud[1]}, {cloud[2], cloud[2]});
        SceneUi::AddShape(puff, engine::ShapeKind::Circle, i < 4 ? CLOUD : CLOUD_NEAR);
    }
    return image;
}

// ---- Top bar -------------------------------------------------------------------------------

void BuildCoinCounter(StateHome& home, RectTransform& safe) {
    // 40 + 40 + 165 = 245, so the counter's body starts at 80 and its overhanging coin reaches
    // back to about 40, the common edge margin.
    const Vector2 centre{EDGE + COIN_OVERHANG + COIN_COUNTER_SIZE.x * 0.5f, TOP_ROW_Y};
    RectTransform& rect = SceneUi::Pin(safe, "Coins", {0.0f, 1.0f}, centre, COIN_COUNTER_SIZE);
    // Counter has to run first, because the "Icon" and "Buy" children are looked up by name
    // afterwards. If one is not found, its wiring is skipped and the rest of the counter still
    // works.
    home.CoinQuanlity = &UiStyle::Counter(rect, "coin", "0", true);
    if (engine::Transform* icon = rect.GetTransform().Find("Icon")) {
        home.Coin = &RectTransform::Of(icon->GetGameObject());
    }
    // The whole counter and its plus open the shop.
    auto& counter = rect.GetGameObject().AddComponent<engine::Button>();
    // The button has no colour change of its own; the answer to a press comes from the feedback
    // added below.
    counter.SetTransition(engine::SelectableTransition::None);
    // The listeners on this screen capture `home` by reference. That holds because StateHome sits
    // on the canvas root that these buttons hang under; the same capture on an object outside that
    // canvas could be left dangling.
    counter.onClick.AddListener([&home] { home.OnShopClicked(); });
    PopupKit::BareFeedback(rect.GetGameObject());
    if (engine::Transform* buy = rect.GetTransform().Find("Buy")) {
        if (auto* plus = buy->GetGameObject().GetComponent<engine::Button>()) {
            plus->onClick.AddListener([&home] { home.OnShopClicked(); });
            // The plus takes its own presses, so it answers them itself.
            PopupKit::BareFeedback(buy->GetGameObject());
        }
    }
}

void BuildSettings(StateHome& home, RectTransform& safe) {
    // -40 - 62 = -102 from the right edge, which leaves the EDGE margin free beside the button.
    RectTransform& group = SceneUi::Pin(safe, "TRButton", {1.0f, 1.0f}, {-EDGE - SETTINGS_SIDE * 0.5f, TOP_ROW_Y},
                               {SETTINGS_SIDE, SETTINGS_SIDE});
    home.TRButton = &group.GetGameObject();
    RectTransform& setting = SceneUi::Stretch(group, "ButtonSetting");
    engine::Image& icon = TappableIcon(setting, "settings");
    home.ImageSetting = &icon;
    auto& button = setting.GetGameObject().AddComponent<engine::Button>();
    // The icon is the graphic that shows the button's states, as the button's object has no other
    // one.
    button.SetTargetGraphic(&icon);
    button.onClick.AddListener([&home] { home.OnSettingClicked(); });
    PopupKit::BareFeedback(setting.GetGameObject());
}

// ---- Logo and the heap of things -----------------------------------------------------------

UITheme& AddThemed(RectTransform& rect, const std::string& defaultSprite, const std::string& themeSprite) {
    // The image is set up by hand because its sprite comes from the theme: one sprite for the
    // default look and one for the themed look. An empty default name gives a null default sprite,
    // which is how the hero's gift is set up.
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    auto& theme = rect.GetGameObject().AddComponent<UITheme>();
    theme._image = &image;
    theme._spriteThemeDefault = defaultSprite.empty() ? nullptr : engine::SpriteRegistry::Find(defaultSprite);
    theme._spriteTheme1 = engine::SpriteRegistry::Find(themeSprite);
    // Stays last, so the theme is applied when the image and both sprites are already in place.
    theme.SetTheme(UITheme::THEME_DEFAULT);
    return theme;
}

// Looks the sparkle up by name, so RegisterSprites must have run. Position is measured from the
// parent's centre, and the movement is left to the LightAnimation component.
void AddTwinkle(RectTransform& parent, Vector2 position, float side) {
    RectTransform& rect = SceneUi::Pin(parent, "Twinkle", SceneUi::CENTRE, position, {side, side});
    SceneUi::Icon(rect, SPARKLE_SPRITE);
    rect.GetGameObject().AddComponent<LightAnimation>();
}

void BuildLogo(RectTransform& safe) {
    RectTransform& logo = SceneUi::Pin(safe, "Logo", {0.5f, 1.0f}, {0.0f, LOGO_Y}, LOGO_SIZE);
    UiStyle::Caption(logo, "Brimvale", LOGO_FONT, UiStyle::WHITE, LOGO_OUTLINE, 0.5f);
    RectTransform& tagline = SceneUi::Pin(logo, "Tagline", {0.5f, 0.0f}, {0.0f, -8.0f}, {380.0f, 60.0f});
    engine::Shape& band = SceneUi::AddShape(tagline, engine::ShapeKind::Capsule, UiStyle::GOLD);
    band.SetGradient(engine::GradientDirection::Vertical, UiStyle::WARNING);
    band.SetBorder(4.0f, UiStyle::WHITE);
    band.SetShadow({0.0f, -5.0f}, 10.0f, UiStyle::SHADOW);
    UiStyle::Caption(tagline, "TRIPLE MATCH", 34.0f, UiStyle::WHITE, {0.62f, 0.30f, 0.02f, 1.0f}, 0.45f);
    // Mirrors one badge at both ends of the logo. For -1 the anchor is the left edge, the offset
    // +26 and the tilt +16 degrees; for +1 it is the right edge, -26 and -16, so both sit slightly
    // inside and lean opposite ways.
    for (float side : {-1.0f, 1.0f}) {
        RectTransform& badge =
            SceneUi::Pin(logo, "ThemeBadge", {side < 0.0f ? 0.0f : 1.0f, 0.8f}, {-side * 26.0f, 0.0f}, {84.0f, 84.0f});
        badge.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -side * 16.0f});
        AddThemed(badge, "star", "freeze");
    }
    AddTwinkle(logo, {-300.0f, -40.0f}, 56.0f);
    AddTwinkle(logo, {310.0f, 70.0f}, 46.0f);
}

// Layers the middle of the screen from back to front: the platter, the heap on it, the themed gift
// and finally the twinkles. Positions are measured from the hero's centre, so moving HERO_Y shifts
// the group as a whole.
void BuildHero(RectTransform& safe) {
    RectTransform& hero = SceneUi::Pin(safe, "Hero", SceneUi::CENTRE, {0.0f, HERO_Y}, HERO_SIZE);
    RectTransform& platter = SceneUi::Pin(hero, "Platter", SceneUi::CENTRE, {0.0f, -40.0f}, {500.0f, 300.0f});
    engine::Shape& plate = SceneUi::AddShape(platter, engine::ShapeKind::Circle, PLATTER);
    plate.SetBorder(8.0f, PLATTER_RIM);
    struct Piece {
        const char* sprite;
        Vector2 position;
        float side;
        float degrees;
    };
    // Back to front, so the nearer things overlap the farther ones.
    const std::array<Piece, 6> heap{{{"object", {0.0f, 60.0f}, 220.0f, 0.0f},
                                     {"heart", {-150.0f, -10.0f}, 160.0f, 14.0f},
                                     {"star", {150.0f, 0.0f}, 170.0f, -12.0f},
                                     {"hint", {-70.0f, -110.0f}, 120.0f, 8.0f},
                                     {"coin", {80.0f, -120.0f}, 130.0f, -6.0f},
                                     {"magnet", {200.0f, -120.0f}, 96.0f, -20.0f}}};
    for (std::size_t i = 0; i < heap.size(); ++i) {
        const Piece& piece = heap[i];
        RectTransform& rect =
            SceneUi::Pin(hero, piece.sprite, SceneUi::CENTRE, piece.position, {piece.side, piece.side});
        rect.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, piece.degrees});
        SceneUi::Icon(rect, piece.sprite);
        // The height runs through 12, 14 and 16 units and the time grows from 1.3 to 2.15 seconds
        // over the six pieces. With different periods they drift apart instead of rising and
        // sinking as one block.
        Bob(rect, 12.0f + 2.0f * static_cast<float>(i % 3), 1.3f + 0.17f * static_cast<float>(i));
    }
    RectTransform& gift = SceneUi::Pin(hero, "ThemeGift", SceneUi::CENTRE, {-200.0f, 150.0f}, {120.0f, 120.0f});
    gift.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
    // Has no default sprite, unlike the logo's badges, which show a star in the default theme.
    AddThemed(gift, "", "prize_box_red");
    AddTwinkle(hero, {-210.0f, 190.0f}, 60.0f);
    AddTwinkle(hero, {220.0f, 170.0f}, 50.0f);
    AddTwinkle(hero, {40.0f, 230.0f}, 40.0f);
}

// The snow hangs on the panel and not on the safe area, so it also falls through the margins the
// safe area keeps free. BuildHome adds it after the safe area, which draws it in front of the
// widgets.
void BuildSnow(RectTransform& panel) {
    RectTransform& snow = SceneUi::Stretch(panel, "Snow");
    for (int i = 0; i < SNOWFLAKES; ++i) {
        const float at = static_cast<float>(i);
        const float x = 0.04f + 0.92f * static_cast<float>((i * 7) % SNOWFLAKES) / static_cast<float>(SNOWFLAKES - 1);
        // The remainder runs through 0, 1, 2 and 3, giving sides of 34, 44, 54 and 64. Half of the
        // largest is 32, well within SNOW_START_Y, so a flake starts wholly above the top edge.
        const float side = 34.0f + static_cast<float>((i * 5) % 4) * 10.0f;
        RectTransform& flake = SceneUi::Pin(snow, "Snowflake", {x, 1.0f}, {0.0f, SNOW_START_Y}, {side, side});
        SceneUi::Icon(flake, "freeze").SetColor({1.0f, 1.0f, 1.0f, 0.85f});
        flake.GetGameObject().AddComponent<UIThemeParticle>();
        // Each fall covers 2480 units in 11 to 16.2 seconds, and the start is put off by 0 to 10.4
        // seconds. Without the two spreads the flakes would come down together as one row.
        engine::DoAnchorPosY(flake, SNOW_END_Y, 11.0f + 1.3f * static_cast<float>(i % 5))
            .SetEase(engine::Ease::Linear)
            .SetDelay(0.8f * at)
            .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Restart);
        // Can run beside the fall because it changes only the rotation while the fall changes only
        // the height. A turn takes 7 seconds for the first flake and 13.5 for the last.
        Spin(flake, 7.0f + at * 0.5f);
    }
}

// ---- Side columns --------------------------------------------------------------------------

struct Entry {
    // Plain pointers to objects that the scene holds. BuildEntry fills in the four of them before
    // it returns, so its callers use them without a null test.
    RectTransform* root = nullptr;
    RectTransform* icon = nullptr;
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
};

// An entry of a side column: an icon over a label pill, the whole entry one button. The icon
// rect is left for the caller to dress.
Entry BuildEntry(RectTransform& column, const std::string& name, int row, const std::string& label,
                 const std::string& glowId = "", Color glow = GOLD_GLOW) {
    // The side is read from the column's anchors, so Column must have set them before an entry is
    // built. On the right, both the anchor and the sign of the offset flip: row 1 is at (122,
    // -478) on the left and (-122, -478) on the right.
    const bool left = column.AnchorMin().x < 0.5f;
    const Vector2 position{left ? COLUMN_X : -COLUMN_X, COLUMN_FIRST_Y - COLUMN_STEP * static_cast<float>(row)};
    Entry entry;
    entry.root = &SceneUi::Pin(column, name, {left ? 0.0f : 1.0f, 1.0f}, position, {ENTRY_SIDE, ENTRY_SIDE});
    // Comes before the icon and the label so that the light is drawn behind them. An empty id
    // means an entry without a glow.
    if (!glowId.empty()) AddGlow(*entry.root, glowId, glow);
    entry.icon =
        &SceneUi::Pin(*entry.root, "Icon", SceneUi::CENTRE, {0.0f, ENTRY_ICON_Y}, {ENTRY_ICON_SIDE, ENTRY_ICON_SIDE});
    RectTransform& pill = SceneUi::Pin(*entry.root, "Label", {0.5f, 0.0f}, {0.0f, ENTRY_LABEL_Y}, ENTRY_LABEL_SIZE);
    entry.label = &AddPill(pill, label, ENTRY_LABEL_FONT);
    // The button sits on the root, which has no graphic of its own, so the state colours are
    // switched off. Taps reach it through children that are pointer targets, which is why the
    // callers dress the icon with TappableIcon.
    entry.button = &entry.root->GetGameObject().AddComponent<engine::Button>();
    entry.button->SetTransition(engine::SelectableTransition::None);
    PopupKit::BareFeedback(entry.root->GetGameObject());
    return entry;
}

// Makes the parent of one side's entries. BuildEntry later reads the side back from the anchors
// set here.
RectTransform& Column(RectTransform& safe, const std::string& name, bool left) {
    RectTransform& column = SceneUi::Stretch(safe, name);
    // Only the anchors' side matters to the entries; the column covers the safe area.
    column.SetAnchors({left ? 0.0f : 1.0f, 0.0f}, {left ? 0.0f : 1.0f, 1.0f});
    // With both anchors on one edge, a zero size delta gives a line of no width and full height.
    // Offsets of the entries are therefore measured from that edge of the safe area and from its
    // top.
    column.SetSizeDelta({0.0f, 0.0f});
    return column;
}

// Row 0 on the left. The entry holds three chest pictures and three sale tags on top of each
// other, of which only the first pair starts active. Its label is handed over as the countdown
// text.
void BuildEventOffer(StateHome& home, RectTransform& column) {
    Entry entry = BuildEntry(column, "ButtonEventOffer", 0, "00:00:00:00", StateHome::LIGHT_EVENT_OFFER, PINK_GLOW);
    home.ButtonEventOffer = entry.button;
    home.TimeLeftEventOffer = entry.label;
    entry.button->onClick.AddListener([&home] { home.OnEventClicked(); });
    const std::array<const char*, 3> chests{"chest_star_closed", "pass_chest_2_closed", "pass_chest_3_closed"};
    for (std::size_t i = 0; i < chests.size(); ++i) {
        RectTransform& art = SceneUi::Stretch(*entry.icon, std::string("Event") + std::to_string(i));
        TappableIcon(art, chests[i]);
        art.GetGameObject().SetActive(i == 0);
        home.HalloweenGraphics.push_back(&art.GetGameObject());
        RectTransform& tag = SceneUi::Pin(*entry.root, std::string("Sale") + std::to_string(i), {1.0f, 1.0f},
                                 {-20.0f, -18.0f}, SALE_TAG_SIZE);
        tag.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -12.0f});
        engine::Shape& band = SceneUi::AddShape(tag, engine::ShapeKind::Capsule, SALE_COLORS[i]);
        band.SetBorder(4.0f, UiStyle::WHITE);
        band.SetShadow({0.0f, -4.0f}, 8.0f, UiStyle::SHADOW);
        UiStyle::Caption(tag, "SALE", 26.0f, UiStyle::WHITE, TEXT_OUTLINE, 0.35f);
        tag.GetGameObject().SetActive(i == 0);
        // Filled in step with HalloweenGraphics: index i is the same offer's picture in one list
        // and its tag in the other. Both lists have to keep the same length and order.
        home.HalloweenGraphics01.push_back(&tag.GetGameObject());
    }
}

// Row 1 on the left, between the event offer and the match pass. Besides the image, the screen
// receives both box sprites, so it can exchange the picture without looking them up again.
void BuildSpecialOffer(StateHome& home, RectTransform& column) {
    Entry entry = BuildEntry(column, "ButtonSpecialOffer", 1, "48:00:00", StateHome::LIGHT_SPECIAL_OFFER);
    home.ButtonSpecialOffer = entry.button;
    home.TimeLeft = entry.label;
    home.BluePrizeBox = engine::SpriteRegistry::Find("prize_box_blue");
    home.RedPrizeBox = engine::SpriteRegistry::Find("prize_box_red");
    home.PrizeBox = &TappableIcon(*entry.icon, "prize_box_red");
    entry.button->onClick.AddListener([&home] { home.OnSpecialClicked(); });
}

void BuildMatchPass(RectTransform& column) {
    // Takes its height from StateHome and not from the row formula, so the screen and this builder
    // share one value for the place below the special offer.
    const Vector2 position{COLUMN_X, StateHome::MATCH_PASS_Y_BELOW_SPECIAL};
    RectTransform& holder = SceneUi::Pin(column, "MatchPassButton", {0.0f, 1.0f}, position, {ENTRY_SIDE, ENTRY_SIDE});
    auto& pass = holder.GetGameObject().AddComponent<DavoViziz::MatchPass::MatchPassButton>();
    RectTransform& button = SceneUi::Stretch(holder, "Button");
    RectTransform& icon =
        SceneUi::Pin(button, "Icon", SceneUi::CENTRE, {0.0f, ENTRY_ICON_Y}, {ENTRY_ICON_SIDE, ENTRY_ICON_SIDE});
    TappableIcon(icon, "pass_chest_1_closed");
    AddPill(SceneUi::Pin(button, "Label", {0.5f, 0.0f}, {0.0f, ENTRY_LABEL_Y}, ENTRY_LABEL_SIZE), "PASS",
            ENTRY_LABEL_FONT);
    // The component lives on the holder while the visible part is this child, so hiding the child
    // leaves the component's own object active. The assignment has to come before SetActiveButton,
    // which works on the button.
    pass._button = &button.GetGameObject();
    // Hidden until a season runs.
    pass.SetActiveButton(false);
}

// The order of calls sets the sibling order and the row numbers inside the builders set the
// heights, so exchanging two offers means changing the rows, not the calls.
void BuildLeftColumn(StateHome& home, RectTransform& safe) {
    RectTransform& column = Column(safe, "LeftColumn", true);
    BuildEventOffer(home, column);
    BuildSpecialOffer(home, column);
    BuildMatchPass(column);
}

// Fills rows 0 to 2 of the right side. The screen gets the objects of the piggy bank and the ad
// removal entry; the leaderboard entry is connected only through its listener.
void BuildRightColumn(StateHome& home, RectTransform& safe) {
    RectTransform& column = Column(safe, "RightColumn", false);
    Entry piggy = BuildEntry(column, "ButtonPiggyBank", 0, "Piggy", StateHome::LIGHT_PIGGY_BANK, VIOLET_GLOW);
    TappableIcon(*piggy.icon, "piggy_bank");
    // The icon alone is passed here, apart from the whole entry stored on the next line, so the
    // piggy can be moved without its label and glow.
    home.PiggyBank = piggy.icon;
    home.ButtonPiggyBank = &piggy.root->GetGameObject();
    piggy.button->onClick.AddListener([&home] { home.OnPiggyBankClicked(); });

    Entry ranks = BuildEntry(column, "ButtonLeaderboard", 1, "Ranks");
    TappableIcon(*ranks.icon, "leaderboard");
    ranks.button->onClick.AddListener([&home] { home.OnLeaderboardClicked(); });

    Entry noAds = BuildEntry(column, "ButtonRemoveAd", 2, "No Ads");
    TappableIcon(*noAds.icon, "no_ads");
    home.ButtonRemoveAd = &noAds.root->GetGameObject();
    noAds.button->onClick.AddListener([&home] {
        home.OnClickRemoveAdHome();
        // No store stands between the tap and the entitlement in this build.
        home.OnNoAdsBought();
    });
}

// ---- Chests, level and play ----------------------------------------------------------------

struct ChestLooks {
    // What tells the two chest cards apart. BuildChests fills this in by position, so a field
    // moved or inserted here shifts the sprite names without a compile error, as four of the
    // fields have the same type.
    const char* title;
    const char* closed;
    const char* open;
    const char* fill;
    Color glow;
};

struct ChestParts {
    // The pieces of one card that the screen keeps hold of. BuildChestCard sets each of them, and
    // BuildChests copies them into the fields for the level chest or the star chest.
    engine::Button* button = nullptr;
    RectTransform* icon = nullptr;
    engine::GameObject* waiting = nullptr;
    engine::GameObject* ready = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* progress = nullptr;
};

// The look of a chest that can be opened: turning rays at the back, the open chest over them and
// the tag in front. The rays are 294 units wide against the chest's 196, so they show around it,
// and their spin has no id.
void BuildReadyLook(RectTransform& ready, const ChestLooks& looks) {
    RectTransform& glow =
        SceneUi::Pin(ready, "Glow", SceneUi::CENTRE, {}, {CHEST_ICON_SIDE * 1.5f, CHEST_ICON_SIDE * 1.5f});
    Rays(glow, looks.glow, 12);
    Spin(glow, 8.0f);
    SceneUi::Icon(SceneUi::Stretch(ready, "Open"), looks.open);
    RectTransform& tag = SceneUi::Pin(ready, "Tag", {0.5f, 0.0f}, {0.0f, 4.0f}, {150.0f, 50.0f});
    engine::Shape& band = SceneUi::AddShape(tag, engine::ShapeKind::Capsule, UiStyle::PRIMARY_BUTTON.top);
    band.SetGradient(engine::GradientDirection::Vertical, UiStyle::PRIMARY_BUTTON.bottom);
    band.SetBorder(4.0f, UiStyle::WHITE);
    band.SetShadow({0.0f, -4.0f}, 8.0f, UiStyle::SHADOW);
    UiStyle::Caption(tag, "OPEN!", 30.0f, UiStyle::WHITE, UiStyle::PRIMARY_BUTTON.rim, 0.45f);
}

// Returns the image whose fill amount shows the progress and hands the "0/0" caption back through
// `progress`. The caption is created after the fill, so the numbers stay readable over it.
engine::Image& BuildBar(RectTransform& card, const char* fillSprite, engine::Text*& progress) {
    // 112 + 26 = 138 from the card's right edge to the bar's centre, so the bar keeps 26 units
    // free on the right and begins 250 units from that edge.
    RectTransform& bar =
        SceneUi::Pin(card, "Bar", {1.0f, 0.5f}, {-CHEST_BAR_SIZE.x * 0.5f - 26.0f, -34.0f}, CHEST_BAR_SIZE);
    engine::Shape& track = SceneUi::AddShape(bar, engine::ShapeKind::Capsule, UiStyle::TRACK);
    track.SetBorder(4.0f, {1.0f, 1.0f, 1.0f, 0.9f});
    RectTransform& fillRect = SceneUi::Stretch(bar, "Fill");
    fillRect.SetOffsetMin({CHEST_BAR_INSET, CHEST_BAR_INSET});
    fillRect.SetOffsetMax({-CHEST_BAR_INSET, -CHEST_BAR_INSET});
    engine::Image& fill = SceneUi::Icon(fillRect, fillSprite);
    // The sprite must cover the inner rect exactly; keeping its aspect could leave it short of the
    // ends, and the filled share would no longer match the track.
    fill.SetPreserveAspect(false);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(static_cast<int>(engine::FillOriginHorizontal::Left));
    // Starts empty, in agreement with the "0/0" caption, until the screen sets real progress.
    fill.SetFillAmount(0.0f);
    progress = &UiStyle::Caption(bar, "0/0", 34.0f, UiStyle::WHITE, TEXT_OUTLINE, 0.45f);
    return fill;
}

// Builds one card with the chest on the left and the title and bar on the right. The whole card is
// the button, and its panel is both the background and the graphic that shows the button's states.
ChestParts BuildChestCard(RectTransform& safe, const std::string& name, float x, const ChestLooks& looks) {
    ChestParts parts;
    RectTransform& card = SceneUi::Pin(safe, name, {0.5f, 0.0f}, {x, CHEST_CARD_Y}, CHEST_CARD_SIZE);
    auto& panel = card.GetGameObject().AddComponent<engine::Shape>();
    panel.SetCornerRadius(46.0f);
    panel.SetColor(UiStyle::PANEL);
    panel.SetGradient(engine::GradientDirection::Vertical, UiStyle::PANEL_LOW);
    panel.SetBorder(6.0f, UiStyle::PANEL_RIM);
    panel.SetShadow({0.0f, -10.0f}, 20.0f, UiStyle::SHADOW);
    // Centred over the bar and 20 units wider, which gives the title 10 more units on each side.
    RectTransform& title = SceneUi::Pin(card, "Title", {1.0f, 1.0f}, {-CHEST_BAR_SIZE.x * 0.5f - 26.0f, -70.0f},
                               {CHEST_BAR_SIZE.x + 20.0f, 60.0f});
    UiStyle::Caption(title, looks.title, 37.0f, UiStyle::INK, UiStyle::INK, 0.0f);

    // 98 + 14 = 112 from the left edge, so the chest spans 14 to 210. The bar begins at 460 - 250
    // = 210, so the two just meet; a larger icon or a longer bar would overlap.
    RectTransform& icon = SceneUi::Pin(card, "Chest", {0.0f, 0.5f}, {CHEST_ICON_SIDE * 0.5f + 14.0f, 14.0f},
                                       {CHEST_ICON_SIDE, CHEST_ICON_SIDE});
    RectTransform& waiting = SceneUi::Stretch(icon, "Waiting");
    SceneUi::Icon(waiting, looks.closed);
    // Shares the icon's rect with the waiting look, and both objects go back to the caller so they
    // can be switched separately.
    RectTransform& ready = SceneUi::Stretch(icon, "Ready");
    BuildReadyLook(ready, looks);
    parts.icon = &icon;
    parts.waiting = &waiting.GetGameObject();
    parts.ready = &ready.GetGameObject();
    parts.fill = &BuildBar(card, looks.fill, parts.progress);

    parts.button = &card.GetGameObject().AddComponent<engine::Button>();
    parts.button->SetTargetGraphic(&panel);
    // A chest that is not ready keeps its look; its button only stops taking taps.
    engine::ColorBlock colors = parts.button->Colors();
    // White multiplies the panel's colours by one. The block is a local copy, so the change counts
    // only after SetColors.
    colors.disabledColor = NO_TINT;
    parts.button->SetColors(colors);
    PopupKit::BareFeedback(card.GetGameObject());
    return parts;
}

// The two cards differ in side, title, sprites and glow, and share the rest of the build. Each
// card's parts go into the matching set of fields on the screen, and its tap into the matching
// handler.
void BuildChests(StateHome& home, RectTransform& safe) {
    const ChestParts level = BuildChestCard(safe, "LevelChest", -CHEST_CARD_X,
                                            {"Level Chest", "chest_level_closed", "chest_level_open",
                                             GOLD_FILL_SPRITE, GOLD_GLOW});
    home.ButtonLevelChest = level.button;
    home.LevelChestImage = level.icon;
    home.LevelChestIncompletePart = level.waiting;
    home.LevelChestCompletePart = level.ready;
    home.ImageProgressLevel = level.fill;
    home.TextLevelChestProgress = level.progress;
    level.button->onClick.AddListener([&home] { home.OnLevelChestClicked(); });

    const ChestParts star = BuildChestCard(safe, "StarChest", CHEST_CARD_X,
                                           {"Star Chest", "chest_star_closed", "chest_star_open",
                                            VIOLET_FILL_SPRITE, VIOLET_GLOW});
    home.ButtonStarChest = star.button;
    home.StarChestImage = star.icon;
    home.StarChestInconpletePart = star.waiting;
    home.StarChestCompletePart = star.ready;
    home.ImageProgressStar = star.fill;
    home.TextStarChestProgress = star.progress;
    star.button->onClick.AddListener([&home] { home.OnStarChestClicked(); });
}

void BuildLevelAndPlay(StateHome& home, RectTransform& safe) {
    RectTransform& level = SceneUi::Pin(safe, "Level", {0.5f, 0.0f}, {0.0f, LEVEL_Y}, LEVEL_SIZE);
    // Has to come before the text lookup below, because the ribbon creates the text that is then
    // stored as TextLevel.
    UiStyle::Ribbon(level, "LEVEL 1", UiStyle::BLUE_RIBBON);
    // The scene is not active while it is built, so its objects count as inactive here.
    home.TextLevel = level.GetGameObject().GetComponentInChildren<engine::Text>(true);

    RectTransform& play = SceneUi::Pin(safe, "ButtonPlay", {0.5f, 0.0f}, {0.0f, PLAY_Y}, PLAY_SIZE);
    StyledButton& button = PopupKit::Button(play, ButtonKind::Primary, "PLAY");
    // The growth to 1.04 is small on purpose for the layout: the button widens from 600 to 624
    // units and gains about 4 in height on each side, far less than the 34-unit gaps around it.
    button.onClick.AddListener([&home] { home.OnPlayClicked(); });
    // A slow breath draws the eye to the one thing to press.
    engine::DoScale(play.GetTransform(), 1.04f, 0.8f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
}

// An empty layer with a canvas of its own, so what is placed in it sorts apart from the home
// screen. The override is what makes the nested canvas use its own order instead of its parent's.
RectTransform& BuildCoinLayer(RectTransform& root) {
    RectTransform& layer = SceneUi::Stretch(root, "CoinLayer");
    auto& canvas = layer.GetGameObject().AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(COIN_LAYER_SORTING);
    return layer;
}

// Reuses a controller that already exists and creates one in this scene only when there is none.
// The button is assigned in both cases, so a controller kept from before points to the new
// screen's button. It needs ButtonRemoveAd, which BuildRightColumn sets.
void HandNoAdsButtonToController(engine::Scene& scene, StateHome& home) {
    RemoveAdButtonController* controller = SceneLookup::Existing<RemoveAdButtonController>();
    if (!controller) controller = &scene.CreateObject("RemoveAdButtonController").AddComponent<RemoveAdButtonController>();
    controller->removeHome = home.ButtonRemoveAd;
}

// Builds the screen from the root down. The order of the calls is the drawing order: backdrop,
// widgets, snow, and the coin layer with its own sorting. The result is a component of the canvas
// object, so the scene holds it and callers only refer to it.
StateHome& BuildHome(engine::Scene& scene) {
    // Comes first because the logo, the hero and the chest bars look these sprites up by name
    // while they are being built.
    RegisterSprites();
    RectTransform& root = SceneUi::ScreenCanvas(scene, ScreenNames::HOME, ScreenBuilders::HOME_SORTING);
    auto& home = root.GetGameObject().AddComponent<StateHome>();
    home._canvasGroup = &root.GetGameObject().AddComponent<engine::CanvasGroup>();
    home.background = &BuildBackdrop(root);
    RectTransform& panel = SceneUi::Stretch(root, "Panel");
    // The widgets and the snow are children of this panel and the backdrop is not, so moving the
    // panel leaves the sky in place.
    home.moveablePanel = &panel;
    RectTransform& safe = SceneUi::Stretch(panel, "SafeArea");
    safe.GetGameObject().AddComponent<engine::SafeAreaPanel>();

    // The hero goes in before the logo, the side columns and the chests, so they are drawn over it
    // wherever they meet on a short screen.
    BuildHero(safe);
    BuildLogo(safe);
    BuildCoinCounter(home, safe);
    BuildSettings(home, safe);
    BuildLeftColumn(home, safe);
    BuildRightColumn(home, safe);
    BuildChests(home, safe);
    BuildLevelAndPlay(home, safe);
    BuildSnow(panel);
    home.CoinLayer = &BuildCoinLayer(root).GetTransform();
    home.CoinTemplate = CoinBurst::IconTemplate("coin");
    // Runs after the right column is built; earlier, the controller would be given an empty button
    // reference.
    HandNoAdsButtonToController(scene, home);
    return home;
}

}  // namespace

// Records the one screen twice: as `set.home` for code that needs the home screen itself, and in
// `set.states` beside the other states. Both are plain pointers to the component in `set.scene`.
void ScreenBuilders::AddHome(ScreenSet& set) {
    StateHome& home = BuildHome(set.scene);
    set.home = &home;
    set.states.push_back(&home);
}
