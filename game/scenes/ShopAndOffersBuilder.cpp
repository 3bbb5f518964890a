/*
 * Builds the coin shop, the special offer and the event offer as popups and stores the parts that
 * change later in the fields of their screens. Small helpers for labels, piles and buttons feed
 * the rows and cards, which in turn fill the three popups; most take a parent rect and return the
 * part their caller has to wire. Button handlers capture their screen by reference, so the screen
 * must live as long as its buttons, which sit in its own hierarchy. AddShopAndOffers comes last,
 * because the no-ads wiring reads fields of the finished shop and special offer.
 */
#include "game/core/ScreenNames.h"
#include "game/scenes/ScreenBuilders.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shape.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/ui/StyledButton.h"
#include "game/content/ui/UiStyle.h"
#include "game/data/GameData.h"
#include "game/gameplay/LightEffectNoLoop.h"
#include "game/levels/Constant.h"
#include "game/meta/RemoveAdButtonController.h"
#include "game/meta/SpecialOfferController.h"
#include "game/meta/StateEventOffer.h"
#include "game/meta/StateSpecialOffer.h"
#include "game/scenes/PopupKit.h"
#include "game/scenes/SceneUi.h"
#include "game/screens/CoinBurst.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/ShopBundle.h"
#include "game/screens/ShopPack.h"
#include "game/screens/StateShop.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using Action = std::function<void()>;

// Canvas units of the 1080 x 1920 reference.
constexpr float SHOP_WIDTH = 980.0f;
// Room kept above the shop's frame for the coin counter, which is centred 70 below the top and 92
// high and so ends at 116, well inside the 200.
constexpr float SHOP_TOP = 200.0f;
constexpr Vector2 COUNTER_SIZE{380.0f, 92.0f};
constexpr float COUNTER_Y = -70.0f;
constexpr float LIST_SPACING = 16.0f;
constexpr float LIST_PADDING = 8.0f;
constexpr float ROW_RADIUS = 34.0f;
constexpr float ROW_EDGE = 24.0f;
constexpr float COIN_ROW_HEIGHT = 176.0f;
constexpr float BUNDLE_ROW_HEIGHT = 268.0f;
constexpr float SPECIAL_ROW_HEIGHT = 396.0f;
constexpr float NO_ADS_ROW_HEIGHT = 196.0f;
constexpr float MORE_ROW_HEIGHT = 132.0f;
constexpr Vector2 BUY_SIZE{220.0f, 108.0f};
constexpr Vector2 PILE_AREA{170.0f, 140.0f};
constexpr float PILE_COIN = 66.0f;
constexpr Vector2 CHIP_SIZE{104.0f, 62.0f};
constexpr float BADGE_SIDE = 66.0f;
constexpr float SPARKLE_SIDE = 44.0f;
constexpr Vector2 OFFER_SIZE{940.0f, 1240.0f};
constexpr Vector2 EVENT_SIZE{960.0f, 1420.0f};
constexpr float EVENT_CARD_HEIGHT = 318.0f;
constexpr Vector2 TIME_PILL_SIZE{420.0f, 76.0f};

constexpr Color SHOP_BACKDROP{0.30f, 0.48f, 0.93f, 1.0f};
constexpr Color SHOP_BACKDROP_LOW{0.52f, 0.40f, 0.90f, 1.0f};
constexpr Color SUBTLE_INK{0.34f, 0.22f, 0.16f, 0.72f};
constexpr Color TEXT_OUTLINE{0.06f, 0.06f, 0.2f, 1.0f};
constexpr Color SPARKLE{1.0f, 0.97f, 0.72f, 1.0f};
constexpr Color DIM{0.18f, 0.12f, 0.30f, 0.55f};

// The colours of one row or card: a vertical gradient from `top` to `bottom`, and the rim drawn as
// its border.
struct RowLook {
    Color top;
    Color bottom;
    Color rim;
};

constexpr RowLook PLAIN_ROW{UiStyle::PANEL, UiStyle::PANEL_LOW, UiStyle::PANEL_RIM};
constexpr RowLook GOLD_ROW{{1.0f, 0.95f, 0.74f}, {1.0f, 0.83f, 0.46f}, {0.92f, 0.52f, 0.08f}};
constexpr RowLook BLUE_ROW{{0.88f, 0.95f, 1.0f}, {0.64f, 0.81f, 1.0f}, {0.14f, 0.46f, 0.94f}};

// Coin stacks of the growing piles, bottom row first.
constexpr std::array<std::array<int, 3>, 6> PILE_ROWS{{{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {3, 1, 0}, {3, 2, 0}, {3, 2, 1}}};

// ---- Small pieces of the kit -------------------------------------------------------------

engine::Shape& Panel(RectTransform& rect, const RowLook& look, float radius, float border) {
    // The same colour given twice makes a flat panel, as the overlay of a taken event pack does.
    auto& shape = rect.GetGameObject().AddComponent<engine::Shape>();
    shape.SetKind(engine::ShapeKind::RoundedRect);
    shape.SetCornerRadius(radius);
    shape.SetColor(look.top);
    shape.SetGradient(engine::GradientDirection::Vertical, look.bottom);
    shape.SetBorder(border, look.rim);
    shape.SetShadow({0.0f, -6.0f}, 12.0f, UiStyle::SHADOW);
    // Rows are no pointer targets, so a drag that starts on one reaches the scrolling viewport
    // behind it.
    shape.SetRaycastTarget(false);
    return shape;
}

engine::Text& Label(RectTransform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                    const std::string& text, float fontSize, Color color, TextAnchor alignment = TextAnchor::MiddleLeft) {
    // `position` is the centre of the box, so left-aligned text starts half a width before it: a
    // subtitle 400 wide placed at left + 200 begins exactly at `left`.
    RectTransform& rect = SceneUi::Pin(parent, name, anchor, position, size);
    engine::Text& label = UiStyle::Caption(rect, text, fontSize, color, color, 0.0f);
    label.SetAlignment(alignment);
    return label;
}

StyledButton& MakeButton(RectTransform& rect, ButtonKind kind, const std::string& caption, Action onClick,
                         const std::string& icon = "") {
    // Made through PopupKit::Button and not UiStyle::Button, because the former also attaches the
    // press feedback.
    StyledButton& button = PopupKit::Button(rect, kind, caption, icon);
    button.onClick.AddListener(std::move(onClick));
    return button;
}

StyledButton& BuyButton(RectTransform& row, Action onClick) {
    // The centre lies 24 + 110 = 134 units in from the row's right edge, which leaves a margin of
    // ROW_EDGE beside the button.
    RectTransform& rect = SceneUi::Pin(row, "Buy", {1.0f, 0.5f}, {-ROW_EDGE - BUY_SIZE.x * 0.5f, 0.0f}, BUY_SIZE);
    return MakeButton(rect, ButtonKind::Primary, "BUY", std::move(onClick));
}

// A dark capsule with a clock and the count-down text.
engine::Text& TimePill(RectTransform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& pill = SceneUi::Pin(parent, "TimeLeft", anchor, position, size);
    auto& shape = pill.GetGameObject().AddComponent<engine::Shape>();
    shape.SetKind(engine::ShapeKind::Capsule);
    shape.SetColor(UiStyle::PILL);
    shape.SetBorder(4.0f, {1.0f, 1.0f, 1.0f, 0.4f});
    shape.SetRaycastTarget(false);
    // The clock is a quarter taller than the pill and sticks out at its left. In a pill 76 high it
    // is 95 wide, centred at 28.5, and spans -19 to 76; the text starts at 0.8 * 95 = 76, just
    // where the clock ends.
    const float side = size.y * 1.25f;
    SceneUi::Icon(SceneUi::Pin(pill, "Clock", {0.0f, 0.5f}, {side * 0.3f, 0.0f}, {side, side}), "clock");
    RectTransform& textRect = SceneUi::Stretch(pill, "Text");
    textRect.SetOffsetMin({side * 0.8f, 0.0f});
    textRect.SetOffsetMax({-size.y * 0.4f, 0.0f});
    return UiStyle::Caption(textRect, "00:00:00", size.y * 0.58f, UiStyle::WHITE, TEXT_OUTLINE, 0.4f);
}

// A heap of `coins` coin icons (1 to 6) centred in `area`.
void CoinPile(RectTransform& area, int coins, float side) {
    // Counts outside 1 to 6 are clamped before the lookup, so 0 draws one coin and 9 draws six,
    // and the index stays within the table.
    const std::array<int, 3>& rows = PILE_ROWS.at(static_cast<std::size_t>(std::clamp(coins, 1, 6) - 1));
    int levels = 0;
    // Counts the rows in use. Empty rows stand at the end of each table entry, so the levels below
    // this number all hold coins.
    for (int count : rows) levels += count > 0 ? 1 : 0;
    const float rise = side * 0.42f;
    // Centres the heap vertically. With coins of 66 a level rises 27.72, so three levels sit at
    // -27.72, 0 and 27.72.
    const float bottom = -rise * static_cast<float>(levels - 1) * 0.5f;
    for (int level = 0; level < levels; ++level) {
        const int count = rows[static_cast<std::size_t>(level)];
        for (int i = 0; i < count; ++i) {
            // Centres each row on its own. Coins step by 0.62 of their side and so overlap: three
            // coins of 66 stand at -40.92, 0 and 40.92, and a row of two above them at -20.46 and
            // 20.46, over the gaps.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * side * 0.62f;
            const float y = bottom + rise * static_cast<float>(level);
            SceneUi::Icon(SceneUi::Pin(area, "Coin", SceneUi::CENTRE, {x, y}, {side, side}), "coin");
        }
    }
}

// The count labels of one booster row, kept so that a screen or builder can write the amounts into
// them.
struct BoosterTexts {
    engine::Text* hint = nullptr;
    engine::Text* freeze = nullptr;
    engine::Text* magnet = nullptr;
    engine::Text* extraTime = nullptr;
};

// Four booster icons, each with its "xN", side by side from `left` along the middle of `parent`.
BoosterTexts BoosterRow(RectTransform& parent, Vector2 anchor, Vector2 left) {
    const std::array<const char*, 4> icons{"hint", "freeze", "magnet", "extra_time"};
    std::array<engine::Text*, 4> texts{};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // `left` is the start of the row, not its centre. From -208 the chips, each 104 wide, are
        // centred at -156, -52, 52 and 156, which puts the whole row around the anchor.
        const Vector2 centre{left.x + CHIP_SIZE.x * (static_cast<float>(i) + 0.5f), left.y};
        RectTransform& chip = SceneUi::Pin(parent, icons[i], anchor, centre, CHIP_SIZE);
        SceneUi::Icon(SceneUi::Pin(chip, "Icon", {0.0f, 0.5f}, {CHIP_SIZE.y * 0.5f, 0.0f}, {CHIP_SIZE.y, CHIP_SIZE.y}),
                      icons[i]);
        RectTransform& count = SceneUi::Stretch(chip, "Count");
        count.SetOffsetMin({CHIP_SIZE.y * 0.86f, 0.0f});
        // A placeholder: the row knows no amounts, and its caller either writes them or passes the
        // labels on.
        texts[i] = &UiStyle::Caption(count, "x0", CHIP_SIZE.y * 0.44f, UiStyle::INK, UiStyle::INK, 0.0f);
        texts[i]->SetAlignment(TextAnchor::MiddleLeft);
    }
    // Filled by position, so the order of `icons` and of the fields in BoosterTexts must agree, or
    // amounts would land beside the wrong icon.
    return {texts[0], texts[1], texts[2], texts[3]};
}

// A coin icon and the amount beside it.
engine::Text& CoinAmount(RectTransform& parent, Vector2 anchor, Vector2 position, float height, int coins) {
    // `position` is the centre of the whole group, not of the icon. At height 64 the group is
    // 268.8 wide, the icon takes the first 64 units and the number starts at 73.6.
    RectTransform& group = SceneUi::Pin(parent, "Coins", anchor, position, {height * 4.2f, height});
    SceneUi::Icon(SceneUi::Pin(group, "Icon", {0.0f, 0.5f}, {height * 0.5f, 0.0f}, {height, height}), "coin");
    RectTransform& amount = SceneUi::Stretch(group, "Amount");
    amount.SetOffsetMin({height * 1.15f, 0.0f});
    engine::Text& text = UiStyle::Caption(amount, std::to_string(coins), height * 0.8f, UiStyle::GOLD,
                                          UiStyle::PANEL_EDGE, 0.5f);
    text.SetAlignment(TextAnchor::MiddleLeft);
    return text;
}

// Puts four hidden stars around the centre of `around` and appends their effects to `effects`;
// entries already there are kept.
void AddSparkles(RectTransform& around, std::vector<engine::Ref<LightEffectNoLoop>>& effects) {
    const Vector2 spots[] = {{-56.0f, 46.0f}, {52.0f, 50.0f}, {-62.0f, -40.0f}, {58.0f, -44.0f}};
    for (Vector2 spot : spots) {
        RectTransform& rect = SceneUi::Pin(around, "Sparkle", SceneUi::CENTRE, spot, {SPARKLE_SIDE, SPARKLE_SIDE});
        auto& star = rect.GetGameObject().AddComponent<engine::Shape>();
        star.SetKind(engine::ShapeKind::Star);
        star.SetColor(SPARKLE);
        // This is a copy, so the changes count only once SetStyle writes it back. It is taken
        // after SetColor so that the colour set above is not lost.
        engine::ShapeStyle style = star.Style();
        style.points = 4;
        style.innerRatio = 0.32f;
        star.SetStyle(style);
        star.SetRaycastTarget(false);
        // Woken by its first play, when its rect is known.
        rect.GetGameObject().SetActive(false);
        // The object is already inactive here, so the effect cannot wake before `_rect` is set.
        auto& effect = rect.GetGameObject().AddComponent<LightEffectNoLoop>();
        effect._rect = &rect;
        effects.push_back(&effect);
    }
}

// ---- The coin shop -------------------------------------------------------------------------

RectTransform& Row(RectTransform& list, const std::string& name, float height, const RowLook& look) {
    RectTransform& row = RectTransform::Create(name, list.GetTransform());
    // The width may stay zero because the list's layout group controls it; the height given here
    // is the one the row keeps.
    row.SetSizeDelta({0.0f, height});
    Panel(row, look, ROW_RADIUS, 5.0f);
    return row;
}

RectTransform& PileArea(RectTransform& row, int coins) {
    // The pile area spans 24 to 194 from the row's left edge: a margin of ROW_EDGE, then its own
    // 170.
    RectTransform& area = SceneUi::Pin(row, "Pile", {0.0f, 0.5f}, {ROW_EDGE + PILE_AREA.x * 0.5f, 0.0f}, PILE_AREA);
    CoinPile(area, coins, PILE_COIN);
    return area;
}

// Title and amount to the right of the pile.
engine::Text& RowAmount(RectTransform& row, int coins, const std::string& subtitle) {
    // Text starts at 2 * 24 + 170 = 218, one more margin after the end of the pile area.
    const float left = ROW_EDGE * 2.0f + PILE_AREA.x;
    engine::Text& amount = CoinAmount(row, {0.0f, 0.5f}, {left + 150.0f, 24.0f}, 64.0f, coins);
    Label(row, "Subtitle", {0.0f, 0.5f}, {left + 200.0f, -42.0f}, {400.0f, 48.0f}, subtitle, 34.0f, SUBTLE_INK);
    return amount;
}

// Makes a row with its pile, amount and subtitle. `Buy` is left unset, because the free, video and
// paid rows each add a different button and set it themselves.
ShopPack& CoinRow(RectTransform& list, const std::string& name, int pile, int coins, const std::string& subtitle) {
    RectTransform& row = Row(list, name, COIN_ROW_HEIGHT, PLAIN_ROW);
    PileArea(row, pile);
    auto& pack = row.GetGameObject().AddComponent<ShopPack>();
    pack.Coin = &RowAmount(row, coins, subtitle);
    return pack;
}

void AddFreeRow(StateShop& shop, RectTransform& list) {
    ShopPack& pack = CoinRow(list, "PackFree", 1, Constant::FREE_COIN, "Free every 6 hours");
    RectTransform& row = RectTransform::Of(pack.GetGameObject());
    StyledButton& button = BuyButton(row, [&shop] { shop.OnFreeClicked(); });
    // The shared buy button comes captioned "BUY", so the text is replaced here. The lookup gives
    // null for a button without a caption, and then nothing is written.
    if (engine::Text* caption = SceneUi::CaptionOf(RectTransform::Of(button.GetGameObject())))
        caption->SetText(StateShop::FREE_TEXT);
    pack.Buy = &button;
    shop.PackFree = &pack;
    shop.FreeReward = &button;
    // The countdown uses the caption itself, so the free text and the remaining time replace each
    // other on one label.
    shop.FreeCoinTimeText = SceneUi::CaptionOf(RectTransform::Of(button.GetGameObject()));
}

void AddVideoRow(StateShop& shop, RectTransform& list) {
    ShopPack& pack = CoinRow(list, "PackVideo", 1, Constant::VIDEO_COIN, "Watch a video");
    RectTransform& row = RectTransform::Of(pack.GetGameObject());
    RectTransform& rect = SceneUi::Pin(row, "Watch", {1.0f, 0.5f}, {-ROW_EDGE - BUY_SIZE.x * 0.5f, 0.0f}, BUY_SIZE);
    // The caption is empty because the face gets two contents of its own below: the play icon with
    // "FREE", and a countdown.
    StyledButton& button = MakeButton(rect, ButtonKind::Secondary, "", [&shop] { shop.OnVideoClicked(); });
    RectTransform& face = SceneUi::FaceOf(rect);
    // The contents are sized by the button's height less its lip, so they fit the face and not the
    // whole button.
    const float height = BUY_SIZE.y - StyledButton::LIP;
    RectTransform& watch = SceneUi::Stretch(face, "VideoImage");
    SceneUi::Icon(SceneUi::Pin(watch, "Play", {0.0f, 0.5f}, {height * 0.55f, 0.0f}, {height * 0.62f, height * 0.62f}),
                  "play");
    RectTransform& free = SceneUi::Stretch(watch, "Free");
    free.SetOffsetMin({height * 0.85f, 0.0f});
    free.SetOffsetMax({-height * 0.2f, 0.0f});
    UiStyle::Caption(free, "FREE", height * 0.4f, UiStyle::WHITE, UiStyle::SECONDARY_BUTTON.rim, 0.5f);
    RectTransform& timeRect = SceneUi::Stretch(face, "VideoTimeText");
    shop.VideoTimeText = &UiStyle::Caption(timeRect, "00:00:00", height * 0.4f, UiStyle::WHITE, TEXT_OUTLINE, 0.45f);
    // Both contents cover the same face, so the countdown starts hidden and the play icon with
    // "FREE" is what shows first.
    shop.VideoTimeText->GetGameObject().SetActive(false);
    // Placed on the button and not on its face, so the badge does not sink with a press and stays
    // when the play content is hidden.
    RectTransform& badge = SceneUi::Pin(rect, "Badge", {1.0f, 1.0f}, {-10.0f, -8.0f}, {BADGE_SIDE, BADGE_SIDE});
    shop.VideoCoinCount = &UiStyle::Badge(badge, Constant::VIDEO_COIN_PER_DAY);
    shop.VideoBadge = &badge.GetGameObject();
    shop.VideoImage = &watch.GetGameObject();
    pack.Buy = &button;
    shop.PackVideo = &pack;
    shop.VideoReward = &button;
}

ShopBundle& BundleRow(RectTransform& list, const std::string& name, const std::string& title, int pile, Action onBuy) {
    RectTransform& row = Row(list, name, BUNDLE_ROW_HEIGHT, PLAIN_ROW);
    // The component goes on the row itself, so the row can be reached later through the bundle's
    // game object. Coins start at 0 and boosters at "x0"; only the labels are handed over here.
    auto& bundle = row.GetGameObject().AddComponent<ShopBundle>();
    bundle.Name = &Label(row, "Name", {0.0f, 1.0f}, {ROW_EDGE + 230.0f, -42.0f}, {460.0f, 56.0f}, title, 44.0f,
                         UiStyle::INK);
    // Sits 16 units below the middle to make room for the title line at the top of the row.
    RectTransform& area = SceneUi::Pin(row, "Pile", {0.0f, 0.5f}, {ROW_EDGE + PILE_AREA.x * 0.5f, -16.0f}, PILE_AREA);
    CoinPile(area, pile, PILE_COIN);
    const float left = ROW_EDGE * 2.0f + PILE_AREA.x;
    bundle.Coin = &CoinAmount(row, {0.0f, 0.5f}, {left + 140.0f, 8.0f}, 58.0f, 0);
    const BoosterTexts boosters = BoosterRow(row, {0.0f, 0.5f}, {left - 20.0f, -72.0f});
    bundle.Hint = boosters.hint;
    bundle.Freeze = boosters.freeze;
    bundle.Magnet = boosters.magnet;
    bundle.ExtraTime = boosters.extraTime;
    bundle.Buy = &BuyButton(row, std::move(onBuy));
    return bundle;
}

// Builds either special bundle. `noAds` picks the colours, ribbon, box and contents; when it is
// true the four booster fields are left unset, so code that reads them must allow for that.
ShopBundle& SpecialRow(StateShop& shop, RectTransform& list, const std::string& name, bool noAds, Action onBuy) {
    RectTransform& row = Row(list, name, SPECIAL_ROW_HEIGHT, noAds ? BLUE_ROW : GOLD_ROW);
    auto& bundle = row.GetGameObject().AddComponent<ShopBundle>();
    RectTransform& ribbon = SceneUi::Pin(row, "Ribbon", {0.5f, 1.0f}, {0.0f, -54.0f}, {540.0f, 84.0f});
    UiStyle::Ribbon(ribbon, noAds ? "NO ADS BUNDLE" : "BEGINNER BUNDLE", noAds ? UiStyle::BLUE_RIBBON : UiStyle::RED_RIBBON);
    // Each call adds its own timer, so after AddShopRows the list holds the beginner timer first
    // and the no-ads timer second.
    shop.TimeLefts.push_back(&TimePill(row, {0.5f, 1.0f}, {0.0f, -134.0f}, {320.0f, 58.0f}));
    SceneUi::Icon(SceneUi::Pin(row, "Box", {0.0f, 0.5f}, {ROW_EDGE + 75.0f, -66.0f}, {150.0f, 150.0f}),
         noAds ? "prize_box_blue" : "prize_box_red");
    const float left = ROW_EDGE * 2.0f + 150.0f;
    bundle.Coin = &CoinAmount(row, {0.0f, 0.5f}, {left + 150.0f, -24.0f}, 64.0f, Constant::SPECIAL_COIN);
    if (noAds) {
        SceneUi::Icon(SceneUi::Pin(row, "NoAds", {0.0f, 0.5f}, {left + 34.0f, -112.0f}, {76.0f, 76.0f}), "no_ads");
        Label(row, "NoAdsText", {0.0f, 0.5f}, {left + 200.0f, -112.0f}, {240.0f, 60.0f}, "No ads", 44.0f, UiStyle::INK);
    } else {
        const BoosterTexts boosters = BoosterRow(row, {0.0f, 0.5f}, {left - 20.0f, -112.0f});
        bundle.Hint = boosters.hint;
        bundle.Freeze = boosters.freeze;
        bundle.Magnet = boosters.magnet;
        bundle.ExtraTime = boosters.extraTime;
    }
    // Anchored to the bottom corner, unlike BuyButton, since this row is taller and has its ribbon
    // and timer on top. The centre is 36 + 54 = 90 above the lower edge, which leaves 36 free
    // under the button.
    RectTransform& buy =
        SceneUi::Pin(row, "Buy", {1.0f, 0.0f}, {-ROW_EDGE - BUY_SIZE.x * 0.5f, 36.0f + BUY_SIZE.y * 0.5f}, BUY_SIZE);
    bundle.Buy = &MakeButton(buy, ButtonKind::Primary, "BUY", std::move(onBuy));
    return bundle;
}

ShopBundle& NoAdRow(StateShop& shop, RectTransform& list) {
    RectTransform& row = Row(list, "NoAd", NO_ADS_ROW_HEIGHT, BLUE_ROW);
    auto& bundle = row.GetGameObject().AddComponent<ShopBundle>();
    SceneUi::Icon(SceneUi::Pin(row, "Icon", {0.0f, 0.5f}, {ROW_EDGE + PILE_AREA.x * 0.5f, 0.0f}, {140.0f, 140.0f}),
                  "no_ads");
    const float left = ROW_EDGE * 2.0f + PILE_AREA.x;
    bundle.Name = &Label(row, "Name", {0.0f, 0.5f}, {left + 200.0f, 26.0f}, {400.0f, 64.0f}, "No Ads", 54.0f, UiStyle::INK);
    Label(row, "Subtitle", {0.0f, 0.5f}, {left + 200.0f, -36.0f}, {400.0f, 48.0f}, "Play without any ads", 34.0f,
          SUBTLE_INK);
    bundle.Buy = &BuyButton(row, [&shop] {
        shop.OnClickRemoveAdShop();
        shop.OnBoughtNoAds();
    });
    return bundle;
}

engine::GameObject& MoreRow(StateShop& shop, RectTransform& list) {
    RectTransform& row = RectTransform::Create("ButtonMoreOffers", list.GetTransform());
    row.SetSizeDelta({0.0f, MORE_ROW_HEIGHT});
    // The layout group stretches the row to the list's width, so the button is pinned inside a
    // bare row to keep its 560 units.
    RectTransform& rect = SceneUi::Pin(row, "Button", SceneUi::CENTRE, {}, {560.0f, 116.0f});
    MakeButton(rect, ButtonKind::Secondary, "MORE OFFERS", [&shop] { shop.OnMoreClicked(); });
    return row.GetGameObject();
}

RectTransform& ShopList(StateShop& shop, RectTransform& viewport) {
    // A plain Image is added because SceneUi::Fill would switch off the raycast target, and the
    // viewport would then catch no drags.
    auto& hits = viewport.GetGameObject().AddComponent<engine::Image>();
    // Transparent, so a drag anywhere in the list scrolls it.
    hits.SetColor(Color::Clear());
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    RectTransform& list = RectTransform::Create("List", viewport.GetTransform());
    // Anchors and pivot lie on the top edge, so the list grows downwards as rows are added and its
    // first row stays at the top of the viewport.
    list.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    list.SetPivot({0.5f, 1.0f});
    list.SetSizeDelta({0.0f, 0.0f});
    auto& layout = list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetPadding({LIST_PADDING, LIST_PADDING, LIST_PADDING, LIST_PADDING + 8.0f});
    layout.SetSpacing(LIST_SPACING);
    layout.SetChildControlWidth(true);
    layout.SetChildForceExpandHeight(false);
    // Gives the list the height of its rows, spacing and padding. The scroll range follows from
    // it, so new rows need no height set by hand.
    list.GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&list);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    shop.Scroll = &scroll;
    return list;
}

// The list order matters: the advertisement row moves to index 9, just after the no-ads row.
void AddShopRows(StateShop& shop, RectTransform& list) {
    // Rows appear in the order they are created. Counting from zero, the two special rows take 0
    // and 1, Super 2, the free row 3, Master to Legend 4 to 7, NoAd 8 and the video row 9; a row
    // inserted above them shifts those after it.
    shop.SpecialBeginner = &SpecialRow(shop, list, "SpecialBeginner", false, [&shop] { shop.OnBoughtBeginner(); });
    shop.SpecialNoAds = &SpecialRow(shop, list, "SpecialNoAds", true, [&shop] {
        shop.OnClickRemoveAdSpecialShop();
        shop.OnBoughtSpecialNoAds();
    });
    shop.Super = &BundleRow(list, "Super", "Super Bundle", 3, [&shop] { shop.OnBoughtSuper(); });
    AddFreeRow(shop, list);
    shop.Master = &BundleRow(list, "Master", "Master Bundle", 2, [&shop] { shop.OnBoughtMaster(); });
    shop.Mega = &BundleRow(list, "Mega", "Mega Bundle", 4, [&shop] { shop.OnBoughtMega(); });
    shop.Giant = &BundleRow(list, "Giant", "Giant Bundle", 5, [&shop] { shop.OnBoughtGiant(); });
    shop.Legend = &BundleRow(list, "Legend", "Legend Bundle", 6, [&shop] { shop.OnBoughtLegendary(); });
    shop.NoAd = &NoAdRow(shop, list);
    AddVideoRow(shop, list);
    using PackField = engine::Ref<ShopPack> StateShop::*;
    // Pairs each shop field with its coin amount so that one loop can build the six rows. `buys`
    // below is matched by index and must keep the same order.
    const std::array<std::pair<PackField, int>, 6> packs{{{&StateShop::Pack1, Constant::PACK1_COIN},
                                                          {&StateShop::Pack2, Constant::PACK2_COIN},
                                                          {&StateShop::Pack3, Constant::PACK3_COIN},
                                                          {&StateShop::Pack4, Constant::PACK4_COIN},
                                                          {&StateShop::Pack5, Constant::PACK5_COIN},
                                                          {&StateShop::Pack6, Constant::PACK6_COIN}}};
    const std::array<Action, 6> buys{[&shop] { shop.OnBoughtPack01(); }, [&shop] { shop.OnBoughtPack02(); },
                                     [&shop] { shop.OnBoughtPack03(); }, [&shop] { shop.OnBoughtPack04(); },
                                     [&shop] { shop.OnBoughtPack05(); }, [&shop] { shop.OnBoughtPack06(); }};
    for (std::size_t i = 0; i < packs.size(); ++i) {
        // The index also gives the name and the pile: i = 0 makes "Pack1" with one coin, i = 5
        // makes "Pack6" with the full heap of six.
        ShopPack& pack = CoinRow(list, "Pack" + std::to_string(i + 1), static_cast<int>(i) + 1, packs[i].second, "Coins");
        pack.Buy = &BuyButton(RectTransform::Of(pack.GetGameObject()), buys[i]);
        // Writes through the pointer to member, so this round's field, such as Pack1 for i = 0,
        // now refers to the row.
        shop.*packs[i].first = &pack;
    }
    shop.ButtonMoreOffers = &MoreRow(shop, list);
    // Runs after the rows are built, because each entry is dereferenced and must be set. The
    // element type is spelled out since the list mixes ShopBundle and ShopPack pointers. The
    // special, free and video rows and the first two packs are left out.
    for (engine::Component* row : std::initializer_list<engine::Component*>{
             shop.Super.Get(), shop.Master.Get(), shop.Mega.Get(), shop.Giant.Get(), shop.Legend.Get(), shop.NoAd.Get(),
             shop.Pack3.Get(), shop.Pack4.Get(), shop.Pack5.Get(), shop.Pack6.Get()}) {
        shop.DisableOnEnterObjects.push_back(&row->GetGameObject());
    }
}

void AddShopHeader(StateShop& shop, RectTransform& panel) {
    RectTransform& counter = SceneUi::Pin(panel, "CoinCounter", {0.5f, 1.0f}, {0.0f, COUNTER_Y}, COUNTER_SIZE);
    // The balance is read once, while the scene is built; the label is kept in CoinValue for later
    // changes.
    shop.CoinValue = &UiStyle::Counter(counter, "coin", std::to_string(GameData::GetGem()), false);
    engine::Transform* icon = counter.GetTransform().Find("Icon");
    // Falls back to the counter itself, so Coin is set in either case and the sparkles below
    // always have a rect to surround.
    shop.Coin = icon ? &RectTransform::Of(icon->GetGameObject()) : &counter;
    AddSparkles(*shop.Coin, shop.CoinShiny);
}

StateShop& AddShop(engine::Scene& scene) {
    auto& shop = PopupKit::AddScreen<StateShop>(scene, ScreenNames::SHOP);
    // The shop fills the screen: an opaque backdrop of its own instead of the popups' dim.
    RectTransform& panel = PopupKit::Panel(shop, PopupKit::Frame(shop, SHOP_BACKDROP));
    // Needs Frame to have run, which sets `background`. The gradient covers that backdrop but is
    // no pointer target, so taps still land on the backdrop.
    RectTransform& glow = SceneUi::Stretch(RectTransform::Of(shop.background->GetGameObject()), "Glow");
    auto& gradient = glow.GetGameObject().AddComponent<engine::Shape>();
    gradient.SetColor(SHOP_BACKDROP);
    gradient.SetGradient(engine::GradientDirection::Vertical, SHOP_BACKDROP_LOW);
    gradient.SetRaycastTarget(false);
    AddShopHeader(shop, panel);
    RectTransform& frame = RectTransform::Create("Frame", panel.GetTransform());
    // Fixed in width, stretched in height. In a panel 1750 high the frame is 1750 - 212 = 1538
    // high and centred 94 below the middle, which leaves SHOP_TOP = 200 free above it and 12
    // below.
    frame.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    frame.SetSizeDelta({SHOP_WIDTH, -SHOP_TOP - 12.0f});
    frame.SetAnchoredPosition({0.0f, -SHOP_TOP * 0.5f + 6.0f});
    RectTransform& viewport = UiStyle::Popup(frame, "SHOP", UiStyle::BLUE_RIBBON);
    // Has to follow UiStyle::Popup: WireClose searches the frame for a cross that is already
    // there.
    PopupKit::WireClose(frame, [&shop] { shop.OnCloseClicked(); });
    AddShopRows(shop, ShopList(shop, viewport));
    shop.CoinTemplate = CoinBurst::IconTemplate("coin");
    return shop;
}

// ---- The special offer popup ---------------------------------------------------------------

engine::GameObject& OfferPart(RectTransform& content, const std::string& name, const std::string& title, bool noAds,
                              Action onBuy) {
    // Both offers stretch over the same content and would overlap, so the popup keeps each as a
    // separate object it can show or hide.
    RectTransform& part = SceneUi::Stretch(content, name);
    // The offsets continue the column that AddSpecialOffer starts on the same content. Measured
    // from its top, the box spans 10 to 330, the timer 330 to 406, this title 430 to 510 and the
    // card 530 to 830.
    Label(part, "Title", {0.5f, 1.0f}, {0.0f, -470.0f}, {760.0f, 80.0f}, title, 62.0f, UiStyle::INK, TextAnchor::MiddleCenter);
    RectTransform& card = SceneUi::Pin(part, "Card", {0.5f, 1.0f}, {0.0f, -680.0f}, {780.0f, 300.0f});
    Panel(card, noAds ? BLUE_ROW : GOLD_ROW, 40.0f, 5.0f);
    CoinAmount(card, SceneUi::CENTRE, {70.0f, 70.0f}, 90.0f, Constant::SPECIAL_COIN);
    if (noAds) {
        SceneUi::Icon(SceneUi::Pin(card, "NoAds", SceneUi::CENTRE, {-170.0f, -70.0f}, {110.0f, 110.0f}), "no_ads");
        Label(card, "NoAdsText", SceneUi::CENTRE, {90.0f, -70.0f}, {360.0f, 80.0f}, "No more ads", 54.0f, UiStyle::INK);
    } else {
        const BoosterTexts boosters = BoosterRow(card, SceneUi::CENTRE, {-CHIP_SIZE.x * 2.0f, -70.0f});
        for (engine::Text* text : {boosters.hint, boosters.freeze, boosters.magnet, boosters.extraTime}) {
            text->SetText("x" + std::to_string(Constant::BEGINNER_HINT));
        }
    }
    // The name matters: WireNoAdsButtons finds this button by looking for "Buy" directly under the
    // part, as the popup has no field for it.
    RectTransform& buy = SceneUi::Pin(part, "Buy", {0.5f, 0.0f}, {0.0f, 110.0f}, {460.0f, 140.0f});
    MakeButton(buy, ButtonKind::Primary, "BUY", std::move(onBuy));
    return part.GetGameObject();
}

StateSpecialOffer& AddSpecialOffer(engine::Scene& scene) {
    auto& popup = PopupKit::AddScreen<StateSpecialOffer>(scene, ScreenNames::SPECIAL_OFFER);
    RectTransform& panel = PopupKit::Panel(popup, PopupKit::Frame(popup));
    RectTransform& frame = SceneUi::Centred(panel, "Frame", {0.0f, 20.0f}, OFFER_SIZE);
    RectTransform& content = UiStyle::Popup(frame, "SPECIAL OFFER");
    PopupKit::WireClose(frame, [&popup] { popup.OnCloseClick(); });
    RectTransform& box = SceneUi::Pin(content, "ImagePopUp", {0.5f, 1.0f}, {0.0f, -170.0f}, {320.0f, 320.0f});
    popup.ImagePopUp = &SceneUi::Icon(box, "prize_box_red");
    // Red comes first, like the picture set above, then blue; SpecialRow uses the same colours for
    // the beginner and the no-ads bundle.
    popup._spritePopups = {engine::SpriteRegistry::Find("prize_box_red"), engine::SpriteRegistry::Find("prize_box_blue")};
    popup.TimeLeft = &TimePill(content, {0.5f, 1.0f}, {0.0f, -368.0f}, TIME_PILL_SIZE);
    popup.MicsPart = &OfferPart(content, "MicsPart", "Beginner Bundle", false, [&popup] { popup.OnBoughtMics(); });
    popup.RemoveAdpart = &OfferPart(content, "RemoveAdpart", "No Ads Bundle", true, [&popup] {
        popup.OnClickRemove();
        popup.OnBoughtRemoveAdSpecial();
    });
    return popup;
}

// ---- The event offer popup -----------------------------------------------------------------

struct EventPack {
    // These amounts are what the card prints; the purchase itself goes through the handler passed
    // beside them.
    int coins = 0;
    int hints = 0;
    int freezes = 0;
};

// The gold ring and tag over the pack on offer.
engine::GameObject& EventHighlight(RectTransform& card) {
    RectTransform& glow = SceneUi::Stretch(card, "Highlight");
    // Negative at the lower corner and positive at the upper one, the offsets push the ring out by
    // 12 units on every side, making it 24 wider and taller than the card.
    glow.SetOffsetMin({-12.0f, -12.0f});
    glow.SetOffsetMax({12.0f, 12.0f});
    auto& ring = glow.GetGameObject().AddComponent<engine::Shape>();
    ring.SetKind(engine::ShapeKind::RoundedRect);
    ring.SetCornerRadius(48.0f);
    // A frame only: the fill stays clear, the border is gold.
    engine::ShapeStyle style = ring.Style();
    style.fillColor = Color::Clear();
    ring.SetStyle(style);
    // Set after SetStyle, because writing the whole style back would replace a border set before
    // it.
    ring.SetBorder(12.0f, UiStyle::GOLD);
    ring.SetRaycastTarget(false);
    RectTransform& tag = SceneUi::Pin(glow, "Tag", {0.0f, 1.0f}, {180.0f, -6.0f}, {280.0f, 66.0f});
    UiStyle::Ribbon(tag, "ON OFFER", UiStyle::RED_RIBBON);
    return glow.GetGameObject();
}

void EventCard(StateEventOffer& popup, RectTransform& content, int index, const EventPack& pack, Action onBuy) {
    const auto slot = static_cast<std::size_t>(index);
    // Stacks the cards from 150 below the top, under the timer, with gaps of 30. Their centres
    // come out at -309, -657 and -1005 for the indices 0, 1 and 2.
    const float y = -150.0f - (EVENT_CARD_HEIGHT + 30.0f) * static_cast<float>(index) - EVENT_CARD_HEIGHT * 0.5f;
    RectTransform& card = SceneUi::Pin(content, "Pack" + std::to_string(index + 1), {0.5f, 1.0f}, {0.0f, y},
                              {EVENT_SIZE.x - 130.0f, EVENT_CARD_HEIGHT});
    Panel(card, index == 2 ? GOLD_ROW : PLAIN_ROW, 38.0f, 5.0f);
    Label(card, "Name", {0.0f, 1.0f}, {ROW_EDGE + 330.0f, -58.0f}, {340.0f, 56.0f}, "Pack " + std::to_string(index + 1),
          40.0f, SUBTLE_INK);
    RectTransform& area = SceneUi::Pin(card, "Pile", {0.0f, 0.5f}, {ROW_EDGE + PILE_AREA.x * 0.5f, -10.0f}, PILE_AREA);
    // Gives piles of 2, 4 and 6 coins. Six is the largest heap CoinPile draws, so a further card
    // would look like the third.
    CoinPile(area, 2 + index * 2, PILE_COIN);
    const float left = ROW_EDGE * 2.0f + PILE_AREA.x;
    CoinAmount(card, {0.0f, 0.5f}, {left + 150.0f, 8.0f}, 62.0f, pack.coins);
    const std::array<std::pair<const char*, int>, 2> boosters{{{"hint", pack.hints}, {"freeze", pack.freezes}}};
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        // Chips are 170 wide and step by 170, so they touch without overlapping: with `left` at
        // 218 they span 203 to 373 and 373 to 543.
        const Vector2 centre{left + 70.0f + 170.0f * static_cast<float>(i), -80.0f};
        RectTransform& chip = SceneUi::Pin(card, boosters[i].first, {0.0f, 0.5f}, centre, {170.0f, 80.0f});
        SceneUi::Icon(SceneUi::Pin(chip, "Icon", {0.0f, 0.5f}, {40.0f, 0.0f}, {80.0f, 80.0f}), boosters[i].first);
        Label(chip, "Count", {0.0f, 0.5f}, {125.0f, 0.0f}, {90.0f, 60.0f}, "x" + std::to_string(boosters[i].second), 38.0f,
              UiStyle::INK);
    }
    popup.BuyButtons[slot] = &BuyButton(card, std::move(onBuy));
    // Created after the buy button and stretched over the card, so the shade covers the button
    // too. Its panel is no pointer target and does not hold back taps by itself.
    RectTransform& taken = SceneUi::Stretch(card, "Taken");
    Panel(taken, {DIM, DIM, Color::Clear()}, 38.0f, 0.0f);
    SceneUi::Icon(SceneUi::Pin(taken, "Check", SceneUi::CENTRE, {}, {170.0f, 170.0f}), "check");
    popup.TakenMarks[slot] = &taken.GetGameObject();
    RectTransform& locked = SceneUi::Pin(card, "Locked", {1.0f, 1.0f}, {-56.0f, -52.0f}, {84.0f, 84.0f});
    SceneUi::Icon(locked, "lock");
    popup.LockedMarks[slot] = &locked.GetGameObject();
    engine::GameObject& highlight = EventHighlight(card);
    // Shown only once the popup knows the pack on offer.
    highlight.SetActive(false);
    // The highlights are three separate fields and not an array, so the index is matched by hand.
    // It has to be 0, 1 or 2; another value would match none of them.
    if (index == 0) popup.HLPack1 = &highlight;
    if (index == 1) popup.HLPack2 = &highlight;
    if (index == 2) popup.HLPack3 = &highlight;
}

StateEventOffer& AddEventOffer(engine::Scene& scene) {
    auto& popup = PopupKit::AddScreen<StateEventOffer>(scene, ScreenNames::EVENT_OFFER);
    RectTransform& panel = PopupKit::Panel(popup, PopupKit::Frame(popup));
    RectTransform& frame = SceneUi::Centred(panel, "Frame", {0.0f, 10.0f}, EVENT_SIZE);
    RectTransform& content = UiStyle::Popup(frame, "EVENT SALE", UiStyle::BLUE_RIBBON);
    PopupKit::WireClose(frame, [&popup] { popup.OnCloseClick(); });
    popup.TimeLeft = &TimePill(content, {0.5f, 1.0f}, {0.0f, -60.0f}, TIME_PILL_SIZE);
    // The printed amounts come from the popup's own constants, so the cards follow when a pack is
    // changed there.
    const std::array<EventPack, 3> packs{{{StateEventOffer::CoinPack01, StateEventOffer::HintPack01, StateEventOffer::FreezePack01},
                                          {StateEventOffer::CoinPack02, StateEventOffer::HintPack02, StateEventOffer::FreezePack02},
                                          {StateEventOffer::CoinPack03, StateEventOffer::HintPack03, StateEventOffer::FreezePack03}}};
    EventCard(popup, content, 0, packs[0], [&popup] { popup.OnBoughtPack01(); });
    EventCard(popup, content, 1, packs[1], [&popup] { popup.OnBoughtPack02(); });
    EventCard(popup, content, 2, packs[2], [&popup] { popup.OnBoughtPack03(); });
    return popup;
}

// ---- Scene singletons ----------------------------------------------------------------------

template <typename T>
T& SceneSingleton(engine::Scene& scene, const std::string& name) {
    // Keeps one instance: an object already present is returned as it is, and `name` is used only
    // when a new one is made.
    if (T* existing = SceneLookup::Existing<T>()) return *existing;
    return scene.CreateObject(name).AddComponent<T>();
}

void WireNoAdsButtons(const StateShop& shop, const StateSpecialOffer& popup, engine::Scene& scene) {
    auto& buttons = SceneSingleton<RemoveAdButtonController>(scene, "RemoveAdButtonController");
    // Passes a missing button on as null. The rows themselves are dereferenced below without a
    // check, so AddShopRows must have filled them.
    auto objectOf = [](engine::Button* button) { return button ? &button->GetGameObject() : nullptr; };
    // Gives null when the part is missing or has no child named "Buy", so renaming that child in
    // OfferPart would silently unhook the button here.
    auto buyOf = [](engine::GameObject* part) -> engine::GameObject* {
        engine::Transform* buy = part ? part->GetTransform().Find("Buy") : nullptr;
        return buy ? &buy->GetGameObject() : nullptr;
    };
    buttons.removeShop = objectOf(shop.NoAd->Buy.Get());
    buttons.removeShopSpecial = objectOf(shop.SpecialNoAds->Buy.Get());
    buttons.specialShop = objectOf(shop.SpecialBeginner->Buy.Get());
    buttons.removeSpecialState = buyOf(popup.RemoveAdpart.Get());
    buttons.specialSpecialState = buyOf(popup.MicsPart.Get());
}

}  // namespace

void ScreenBuilders::AddShopAndOffers(ScreenSet& set) {
    StateShop& shop = AddShop(set.scene);
    StateSpecialOffer& special = AddSpecialOffer(set.scene);
    StateEventOffer& event = AddEventOffer(set.scene);
    // The result is not needed; the call makes sure that the scene has the controller.
    SceneSingleton<SpecialOfferController>(set.scene, "SpecialOfferController");
    WireNoAdsButtons(shop, special, set.scene);
    // The popups were made with the AddScreen overload that takes a scene, which does not list
    // them. With the overload that takes the set, these lines would enter each popup twice.
    set.popups.push_back(&shop);
    set.popups.push_back(&special);
    set.popups.push_back(&event);
}
