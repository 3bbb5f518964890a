/*
 * Builds the time-up, level-failed, booster-selection and four booster-shop popups as object trees
 * and registers them with a ScreenSet. Each Add function gets its screen component, room and panel
 * from NewPopup, hangs the visuals below them and stores pointers to the parts it must reach later
 * in the screen's fields. Button listeners capture the screen by reference, so a click goes
 * straight to one of its On... methods and the screen has to outlive its buttons. Alternative
 * looks, such as the free and coin parts or a locked and an unlocked slot, are built over each
 * other; nothing here picks one, the screen does so through the stored pointers.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/ui/StyledButton.h"
#include "game/content/ui/UiStyle.h"
#include "game/core/ScreenNames.h"
#include "game/scenes/PopupKit.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/screens/CoinBurst.h"
#include "game/screens/CoinPart.h"
#include "game/screens/StateBoosterSelection.h"
#include "game/screens/StateFail.h"
#include "game/screens/StateShopFreeze.h"
#include "game/screens/StateShopHint.h"
#include "game/screens/StateShopMagnet.h"
#include "game/screens/StateShopTime.h"
#include "game/screens/StateTimeUp.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Canvas units of the 1080 x 1920 reference.
constexpr float EDGE = 36.0f;
constexpr Vector2 COIN_COUNTER_SIZE{260.0f, 88.0f};
// Below the in-game heads-up display, which stays visible under the dim.
constexpr Vector2 COIN_COUNTER_POSITION{EDGE + 165.0f, -200.0f};
// Shared by the fail, booster-selection and shop panels, which sit 40 units above the centre. The
// time-up column has its own offset, because it also stacks a strip and a button below its panel.
constexpr Vector2 POPUP_OFFSET{0.0f, 40.0f};

constexpr Color TEXT_OUTLINE{0.06f, 0.06f, 0.2f, 1.0f};
constexpr Color LOCKED_ICON{0.55f, 0.57f, 0.66f, 1.0f};
constexpr Color GLOW{1.0f, 0.92f, 0.60f, 0.30f};
constexpr Color GLOW_RIM{1.0f, 0.97f, 0.82f, 0.35f};
constexpr Color STRIP{0.12f, 0.08f, 0.30f, 0.92f};
constexpr Color STRIP_RIM{1.0f, 1.0f, 1.0f, 0.35f};
constexpr Color ICON_HALO{1.0f, 1.0f, 1.0f, 0.7f};

// Time-up.
constexpr float TIME_UP_WIDTH = 860.0f;
// The glow reaches out past the panel's sides.
constexpr float GLOW_WIDTH = 1040.0f;
// The strip, the "No, thanks" button and two gaps take 140 + 100 + 2 * 28 = 296 units, which
// leaves 1104 of the 1400 for the panel. The glow is wider than this column, so the column must
// not clip its children.
constexpr Vector2 TIME_UP_COLUMN_SIZE{920.0f, 1400.0f};
constexpr float COLUMN_SPACING = 28.0f;
constexpr Vector2 LOSE_STRIP_SIZE{700.0f, 140.0f};
constexpr Vector2 NO_THANKS_SIZE{420.0f, 100.0f};
constexpr Vector2 VIDEO_COIN_SIZE{300.0f, 110.0f};
constexpr Vector2 BIG_BUTTON{580.0f, 150.0f};
constexpr Vector2 SMALL_BUTTON{580.0f, 130.0f};

// Fail.
constexpr Vector2 FAIL_SIZE{820.0f, 830.0f};
constexpr Vector2 FAIL_BUTTON{520.0f, 150.0f};
constexpr Vector2 HOME_BUTTON{520.0f, 130.0f};

// Booster selection.
constexpr float SLOT_SIDE = 210.0f;
// The slots are centred at -130 and +130 with a side of 210, so they leave a gap of 50 between
// them. The active ring reaches 12 out of each, which still leaves 26. The 260-wide labels meet
// exactly in the middle, so a smaller value makes them overlap.
constexpr float SLOT_X = 130.0f;
constexpr float SLOT_Y = -250.0f;
constexpr float CORNER_MARK = 74.0f;
constexpr Vector2 PLAY_BUTTON{440.0f, 150.0f};

// Booster shops.
constexpr Vector2 SHOP_SIZE{700.0f, 760.0f};
constexpr Vector2 BUY_BUTTON{420.0f, 150.0f};

// Pins a square rect and puts the sprite on it. The rect is returned so that a caller can keep the
// object as a switchable part, as the out-of-stock mark does.
RectTransform& IconAt(RectTransform& parent, const std::string& name, const std::string& sprite, Vector2 anchor,
                      Vector2 position, float side) {
    RectTransform& rect = SceneUi::Pin(parent.GetTransform(), name, anchor, position, {side, side});
    SceneUi::Icon(rect, sprite);
    return rect;
}

// Plain dark text for the light popup body: the outline has the ink's own colour and a width of 0,
// so none shows.
engine::Text& Ink(RectTransform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                  const std::string& text, float fontSize) {
    RectTransform& rect = SceneUi::Pin(parent.GetTransform(), name, anchor, position, size);
    return UiStyle::Caption(rect, text, fontSize, UiStyle::INK, UiStyle::INK, 0.0f);
}

// The handler is a template parameter so that a lambda can be passed straight on to AddListener.
// The listener is added to those already on the button, so wiring the same button twice would run
// both.
template <typename Handler>
StyledButton& MakeButton(RectTransform& rect, ButtonKind kind, const std::string& caption, const std::string& icon,
                         Handler onClick) {
    StyledButton& button = PopupKit::Button(rect, kind, caption, icon);
    button.onClick.AddListener(onClick);
    return button;
}

// The kit's popup frame: the close button is wired when given a handler, else removed.
template <typename Handler>
RectTransform& Frame(RectTransform& rect, const std::string& title, const RibbonLook& ribbon, Handler onClose) {
    RectTransform& content = UiStyle::Popup(rect, title, ribbon);
    PopupKit::WireClose(rect, onClose);
    return content;
}

// Walks Ribbon, Band, Room, Caption below the popup, the names of the nodes that UiStyle::Popup
// makes. Each step is checked before the next Find, and a missing node gives null instead of a
// crash. If the kit renames one of them, the caller silently gets null, so the names here have to
// change with it.
engine::Text* RibbonCaption(RectTransform& popup) {
    engine::Transform* node = popup.GetTransform().Find("Ribbon");
    for (const char* step : {"Band", "Room", "Caption"}) {
        if (!node) return nullptr;
        node = node->Find(step);
    }
    return node ? node->GetGameObject().GetComponent<engine::Text>() : nullptr;
}

// A small gold tag with a white outlined word, tilted a little.
RectTransform& Tag(RectTransform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& text, float tilt) {
    RectTransform& rect = SceneUi::Pin(parent.GetTransform(), name, anchor, position, size);
    // The rotation is set on the rect that also carries the pill and the caption, so the word
    // tilts with its tag.
    rect.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, tilt});
    engine::Shape& pill = SceneUi::AddShape(rect, engine::ShapeKind::Capsule, UiStyle::GOLD);
    pill.SetGradient(engine::GradientDirection::Vertical, UiStyle::WARNING);
    pill.SetBorder(5.0f, UiStyle::WHITE);
    pill.SetShadow({0.0f, -5.0f}, 10.0f, UiStyle::SHADOW);
    // The font size follows the tag's height: 70 units give 36.4 and 66 units give 34.32, so a
    // resized tag keeps its proportions.
    UiStyle::Caption(rect, text, size.y * 0.52f, UiStyle::WHITE, UiStyle::RED_BUTTON.rim, 0.5f);
    return rect;
}

// A soft pale light behind a panel.
void Glow(RectTransform& rect) {
    engine::Shape& glow = SceneUi::AddShape(rect, engine::ShapeKind::Circle, GLOW);
    glow.SetBorder(18.0f, GLOW_RIM);
}

// The screen's frame, whose room also holds the coin counter, and the panel covering the room.
struct PopupFrame {
    RectTransform* room = nullptr;
    RectTransform* panel = nullptr;
};

// Adds a screen of type T to the set and hands back two results: the typed screen as the return
// value and its room and panel through frame. The frame's pointers are null until this call, so it
// has to come before any use of them.
template <typename T>
T& NewPopup(ScreenSet& set, std::string_view name, PopupFrame& frame) {
    T& screen = PopupKit::AddScreen<T>(set, name);
    RectTransform& room = PopupKit::Frame(screen);
    frame = {&room, &PopupKit::Panel(screen, room)};
    return screen;
}

struct CoinCounter {
    engine::Text* value = nullptr;
    RectTransform* icon = nullptr;
    RectTransform* rect = nullptr;
};

// Both the time-up screen and the shops use this counter, so a change here shows in all of them.
// The "0" is only a starting text; callers keep the value pointer to rewrite it.
CoinCounter BuildCoinCounter(RectTransform& room) {
    RectTransform& rect =
        SceneUi::Pin(room.GetTransform(), "Coins", {0.0f, 1.0f}, COIN_COUNTER_POSITION, COIN_COUNTER_SIZE);
    CoinCounter counter;
    counter.rect = &rect;
    counter.value = &UiStyle::Counter(rect, "coin", "0", false);
    // The icon is looked up by the name the counter gives it. Without such a child the whole
    // counter stands in, so icon is never null and users of it need no check.
    engine::Transform* icon = rect.GetTransform().Find("Icon");
    counter.icon = icon ? &RectTransform::Of(icon->GetGameObject()) : &rect;
    return counter;
}

// ---- Time-up -------------------------------------------------------------------------------

void BuildTimeUpHeader(RectTransform& content) {
    IconAt(content, "Clock", "clock", {0.5f, 1.0f}, {0.0f, -120.0f}, 200.0f);
    // The tag covers x 45 to 195 before its tilt, while the clock ends at x 100, so it overlaps
    // the clock's lower right. Its text and the message below are fixed and no screen field points
    // to them, so a different time bonus needs both strings edited by hand.
    Tag(content, "PlusTime", {0.5f, 1.0f}, {120.0f, -195.0f}, {150.0f, 70.0f}, "+60s", -8.0f);
    Ink(content, "Message", {0.5f, 1.0f}, {0.0f, -285.0f}, {700.0f, 70.0f}, "Keep playing for 60 more seconds!", 42.0f);
}

// Fills the panel variant that offers a video first and coins second. It stretches over the same
// content as the coin part, so the two would overlap if both were shown. Measured from the bottom,
// the video button covers 175 to 325 and the coin button 25 to 155, which leaves 20 between them.
void BuildFreePart(StateTimeUp& screen, RectTransform& content) {
    RectTransform& part = SceneUi::Stretch(content.GetTransform(), "FreePart");
    screen.FreePart = &part.GetGameObject();

    RectTransform& video = SceneUi::Pin(part.GetTransform(), "VideoContinue", {0.5f, 0.0f}, {0.0f, 250.0f}, BIG_BUTTON);
    screen.VideoContinue =
        &MakeButton(video, ButtonKind::Primary, "CONTINUE", "", [&screen] { screen.OnVideoRewardClicked(); });
    RectTransform& face = SceneUi::FaceOf(video);
    // The mark is 150 * 0.62 = 93 units wide. Its centre lies at 46.5 + 26 = 72.5, so its left
    // side stays 26 units inside the button's face whatever the factor is.
    const float mark = BIG_BUTTON.y * 0.62f;
    RectTransform& adMark =
        SceneUi::Pin(face.GetTransform(), "AdMark", {0.0f, 0.5f}, {mark * 0.5f + 26.0f, 4.0f}, {mark, mark});
    SceneUi::AddShape(adMark, engine::ShapeKind::Circle, UiStyle::WHITE).SetBorder(4.0f, UiStyle::PRIMARY_BUTTON.rim);
    IconAt(adMark, "Play", "play", SceneUi::CENTRE, {6.0f, 0.0f}, mark * 0.6f);
    // Moves the caption's left edge in by the mark's width, so the word is centred in the space
    // beside the mark and not across the whole face. A button without a caption is left as it is.
    if (engine::Text* caption = SceneUi::CaptionOf(video)) {
        RectTransform::Of(caption->GetGameObject()).SetOffsetMin({mark, 0.0f});
    }

    // The banner is centred at height 335 and the button's top is at 325, so it straddles that
    // edge. It is a separate object with its own pointer, so the screen can hide it without
    // touching the button.
    RectTransform& banner =
        Tag(part, "DailyFreeBanner", {0.5f, 0.0f}, {205.0f, 335.0f}, {240.0f, 66.0f}, "FREE TODAY", 6.0f);
    screen.DailyFreeBanner = &banner.GetGameObject();

    RectTransform& coins =
        SceneUi::Pin(part.GetTransform(), "ButtonCoinContinue", {0.5f, 0.0f}, {0.0f, 90.0f}, SMALL_BUTTON);
    MakeButton(coins, ButtonKind::Secondary, "100", "coin", [&screen] { screen.OnCoinClicked(); });
    screen.ButtonCoinContinueFreePart = &coins.GetGameObject();
    // This part is built before the coin part, so its price caption is entry 0 and the other
    // part's is entry 1. Both are kept because each variant has its own coin button showing the
    // price; the "100" is only a starting text.
    screen.TextCoinToContinues.push_back(SceneUi::CaptionOf(coins));
}

// The variant without a video offer: one coin button, now in the large size and the primary style.
// It calls the same OnCoinClicked as the small one in the free part, so the click handling doesn't
// depend on which part is shown.
void BuildCoinContinuePart(StateTimeUp& screen, RectTransform& content) {
    RectTransform& part = SceneUi::Stretch(content.GetTransform(), "CoinPart");
    screen.CoinPart = &part.GetGameObject();
    RectTransform& coins =
        SceneUi::Pin(part.GetTransform(), "ButtonCoinContinue", {0.5f, 0.0f}, {0.0f, 95.0f}, BIG_BUTTON);
    MakeButton(coins, ButtonKind::Primary, "100", "coin", [&screen] { screen.OnCoinClicked(); });
    screen.TextCoinToContinues.push_back(SceneUi::CaptionOf(coins));
}

void BuildVideoCoinButton(StateTimeUp& screen, RectTransform& room) {
    // The x is -(36 + 150) = -186 from the room's right side, which leaves exactly EDGE free
    // beside the button. The y is the coin counter's, so the two stay on one line when the counter
    // is moved.
    const Vector2 position{-(EDGE + VIDEO_COIN_SIZE.x * 0.5f), COIN_COUNTER_POSITION.y};
    RectTransform& rect = SceneUi::Pin(room.GetTransform(), "VideoReward", {1.0f, 1.0f}, position, VIDEO_COIN_SIZE);
    screen.VideoReward = &MakeButton(rect, ButtonKind::Secondary, "", "", [&screen] { screen.OnVideoClicked(); });
    RectTransform& face = SceneUi::FaceOf(rect);

    RectTransform& active = SceneUi::Stretch(face.GetTransform(), "ActivePart");
    screen.ActivePart = &active.GetGameObject();
    RectTransform& mark = SceneUi::Pin(active.GetTransform(), "AdMark", {0.0f, 0.5f}, {56.0f, 4.0f}, {70.0f, 70.0f});
    SceneUi::AddShape(mark, engine::ShapeKind::Circle, UiStyle::WHITE).SetBorder(4.0f, UiStyle::SECONDARY_BUTTON.rim);
    IconAt(mark, "Play", "play", SceneUi::CENTRE, {4.0f, 0.0f}, 42.0f);
    RectTransform& amount = SceneUi::Pin(active.GetTransform(), "Amount", {0.5f, 0.5f}, {20.0f, 4.0f}, {110.0f, 70.0f});
    // The amount is fixed text with no screen field pointing to it, so it has to be edited here
    // whenever the reward changes.
    UiStyle::Caption(amount, "+10", 46.0f, UiStyle::WHITE, UiStyle::SECONDARY_BUTTON.rim, 0.5f);
    IconAt(active, "Coin", "coin", {1.0f, 0.5f}, {-48.0f, 4.0f}, 66.0f);

    // Takes the place of the active part on the same face, with a clock and a time text instead of
    // the reward. The screen gets the text pointer to write the time; the zeros only show its
    // form.
    RectTransform& inactive = SceneUi::Stretch(face.GetTransform(), "InactivePart");
    screen.InactivePart = &inactive.GetGameObject();
    IconAt(inactive, "Clock", "clock", {0.0f, 0.5f}, {52.0f, 4.0f}, 70.0f);
    RectTransform& time =
        SceneUi::Pin(inactive.GetTransform(), "VideoTimeText", {0.5f, 0.5f}, {34.0f, 4.0f}, {200.0f, 60.0f});
    screen.VideoTimeText =
        &UiStyle::Caption(time, "00:00:00", 40.0f, UiStyle::WHITE, UiStyle::SECONDARY_BUTTON.rim, 0.45f);

    // The badge hangs on the button itself and not on either part, so the count stays visible when
    // the screen switches between them.
    RectTransform& badge =
        SceneUi::Pin(rect.GetTransform(), "CountBadge", {1.0f, 1.0f}, {-10.0f, -8.0f}, {66.0f, 66.0f});
    screen.VideoCoinCount = &UiStyle::Badge(badge, StateTimeUp::VIDEO_COIN_PER_DAY);
}

// The outer rect carries the glow and the frame as siblings, glow first, so that the light lies
// behind the panel. The frame is stretched and follows when the outer rect's height changes. The
// glow has a fixed size, so the screen gets a pointer to it as well and has to resize it
// separately. It reaches (1040 - 860) / 2 = 90 units past each side.
RectTransform& BuildTimeUpPanel(StateTimeUp& screen, RectTransform& column) {
    RectTransform& popup = RectTransform::Create("PanelPopup", column.GetTransform());
    popup.SetSizeDelta({TIME_UP_WIDTH, StateTimeUp::FREE_LAYOUT_HEIGHT});
    screen.panelPopup = &popup;
    RectTransform& glow = SceneUi::Pin(popup.GetTransform(), "RBackground", SceneUi::CENTRE, {},
                                       {GLOW_WIDTH, StateTimeUp::FREE_LAYOUT_HEIGHT});
    Glow(glow);
    screen.RBackground = &glow;
    RectTransform& frame = SceneUi::Stretch(popup.GetTransform(), "Frame");
    frame.SetSizeDelta({0.0f, 0.0f});
    RectTransform& content = UiStyle::Popup(frame, "TIME'S UP!", UiStyle::RED_RIBBON);
    PopupKit::HideClose(frame);
    BuildTimeUpHeader(content);
    BuildFreePart(screen, content);
    BuildCoinContinuePart(screen, content);
    return popup;
}

void BuildLoseStrip(StateTimeUp& screen, RectTransform& column) {
    RectTransform& strip = RectTransform::Create("LoseStar", column.GetTransform());
    strip.SetSizeDelta(LOSE_STRIP_SIZE);
    // The mask cuts the words off at the strip's edges. They keep their full size while the strip
    // is narrower, so without it they would stick out on both sides.
    strip.GetGameObject().AddComponent<engine::RectMask2D>();
    engine::Shape& back = SceneUi::AddShape(strip, engine::ShapeKind::RoundedRect, STRIP);
    back.SetCornerRadius(36.0f);
    back.SetBorder(5.0f, STRIP_RIM);
    // The words stay put at the strip's middle while it grows around them.
    RectTransform& words = SceneUi::Pin(strip.GetTransform(), "Words", SceneUi::CENTRE, {}, LOSE_STRIP_SIZE);
    RectTransform& label = SceneUi::Pin(words.GetTransform(), "Label", {0.0f, 0.5f}, {230.0f, 0.0f}, {400.0f, 70.0f});
    UiStyle::Caption(label, "You will lose", 46.0f, UiStyle::WHITE, TEXT_OUTLINE, 0.4f);
    // The label covers 30 to 430 of the strip's 700 units and the stars 430 to 670, so the two
    // meet without overlap and leave 30 at each end. Widening one means moving the other.
    RectTransform& stars = SceneUi::Pin(words.GetTransform(), "Stars", {1.0f, 0.5f}, {-150.0f, 0.0f}, {240.0f, 90.0f});
    // The star is a sprite tag inside the text, so code that rewrites the number has to write the
    // tag again or the star disappears.
    screen._textStarLoseQuantity =
        &UiStyle::Caption(stars, "<sprite name=\"star_sad\">0", 64.0f, UiStyle::GOLD, TEXT_OUTLINE, 0.45f);
    screen._rtLoseStar = &strip;
}

void BuildNoThanks(StateTimeUp& screen, RectTransform& column) {
    RectTransform& rect = RectTransform::Create("ButtonNoThanks", column.GetTransform());
    rect.SetSizeDelta(NO_THANKS_SIZE);
    // The group lets the screen fade the whole button, caption included, through one alpha value.
    screen._canvasGroupButtonNoThanks = &rect.GetGameObject().AddComponent<engine::CanvasGroup>();
    // The invisible image gives the button an area that takes clicks over its whole rect, since
    // there is no visible face. It has to stay enabled although it draws nothing.
    auto& hit = rect.GetGameObject().AddComponent<engine::Image>();
    hit.SetColor(Color::Clear());
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&hit);
    button.onClick.AddListener([&screen] { screen.OnNoThanksClicked(); });
    PopupKit::BareFeedback(rect.GetGameObject());
    UiStyle::Caption(rect, "No, thanks", 50.0f, UiStyle::WHITE, TEXT_OUTLINE, 0.45f);
}

StateTimeUp& AddTimeUp(ScreenSet& set) {
    PopupFrame frame;
    auto& screen = NewPopup<StateTimeUp>(set, ScreenNames::TIME_UP, frame);
    RectTransform& column =
        SceneUi::Pin(frame.panel->GetTransform(), "Column", SceneUi::CENTRE, {0.0f, -30.0f}, TIME_UP_COLUMN_SIZE);
    auto& stack = column.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    stack.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    stack.SetSpacing(COLUMN_SPACING);
    // With size control and expansion off, the layout only places the children and leaves them the
    // sizes set in their builders. The screen can therefore change the panel's height or the
    // strip's size, and the stack moves around it. Turning control on would overwrite those sizes.
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    // The stack places its children in creation order, so these three calls set the order from top
    // to bottom: panel, strip, "No, thanks".
    BuildTimeUpPanel(screen, column);
    BuildLoseStrip(screen, column);
    BuildNoThanks(screen, column);

    CoinCounter counter = BuildCoinCounter(*frame.room);
    screen.CoinValue = counter.value;
    screen.Coin = counter.icon;
    BuildVideoCoinButton(screen, *frame.room);
    // Coins in flight get a layer of their own, outside the column, because the layout group there
    // would line them up as further rows. It is created after the column so that the coins pass
    // over the panel.
    RectTransform& coins = SceneUi::Stretch(frame.panel->GetTransform(), "CoinLayer");
    screen.CoinSpawn = &coins.GetTransform();
    screen.CoinTemplate = CoinBurst::IconTemplate("coin");
    return screen;
}

// ---- Fail ----------------------------------------------------------------------------------

void AddFail(ScreenSet& set) {
    PopupFrame frame;
    auto& screen = NewPopup<StateFail>(set, ScreenNames::FAIL, frame);
    RectTransform& rect =
        SceneUi::Pin(frame.panel->GetTransform(), "PanelFail", SceneUi::CENTRE, POPUP_OFFSET, FAIL_SIZE);
    RectTransform& content = UiStyle::Popup(rect, "LEVEL FAILED", UiStyle::RED_RIBBON);
    // Without a close button, Restart and Home are the ways out this popup offers.
    PopupKit::HideClose(rect);
    // The halo shares the star's centre and is 230 wide against 210, so 10 units of light show
    // around the icon. Move both together.
    RectTransform& halo = SceneUi::Pin(content.GetTransform(), "Halo", {0.5f, 1.0f}, {0.0f, -130.0f}, {230.0f, 230.0f});
    SceneUi::AddShape(halo, engine::ShapeKind::Circle, ICON_HALO);
    IconAt(content, "SadStar", "star_sad", {0.5f, 1.0f}, {0.0f, -130.0f}, 210.0f);
    Ink(content, "Message", {0.5f, 1.0f}, {0.0f, -285.0f}, {700.0f, 70.0f}, "You ran out of time!", 46.0f);
    RectTransform& restart =
        SceneUi::Pin(content.GetTransform(), "ButtonRestart", {0.5f, 0.0f}, {0.0f, 250.0f}, FAIL_BUTTON);
    MakeButton(restart, ButtonKind::Primary, "RESTART", "", [&screen] { screen.OnRestartClicked(); });
    RectTransform& home = SceneUi::Pin(content.GetTransform(), "ButtonHome", {0.5f, 0.0f}, {0.0f, 80.0f}, HOME_BUTTON);
    MakeButton(home, ButtonKind::Secondary, "HOME", "", [&screen] { screen.OnHomeClicked(); });
}

// ---- Booster selection ---------------------------------------------------------------------

struct SlotLooks {
    engine::GameObject* locked = nullptr;
    engine::GameObject* unlocked = nullptr;
    // The active, inactive and out-of-stock marks are children of the unlocked part, so hiding
    // that part hides them too.
    engine::GameObject* active = nullptr;
    engine::GameObject* inactive = nullptr;
    engine::GameObject* outOfStock = nullptr;
    engine::Text* quantity = nullptr;
};

// What differs between two slots. The name is used for the slot and, with "Button" added, for the
// button in it, as in MagnetSlotButton. The unlock level is only printed on the locked look; it
// doesn't lock anything.
struct SlotSpec {
    std::string name;
    std::string icon;
    std::string label;
    int unlockLevel = 0;
    float x = 0.0f;
};

void BuildLockedLook(RectTransform& slot, const SlotSpec& spec, SlotLooks& looks) {
    RectTransform& locked = SceneUi::Stretch(slot.GetTransform(), "LockedPart");
    looks.locked = &locked.GetGameObject();
    engine::Shape& disc = SceneUi::AddShape(locked, engine::ShapeKind::Circle, UiStyle::DISABLED_BUTTON.top);
    disc.SetGradient(engine::GradientDirection::Vertical, UiStyle::DISABLED_BUTTON.bottom);
    disc.SetBorder(6.0f, UiStyle::DISABLED_BUTTON.rim);
    disc.SetShadow({0.0f, -8.0f}, 14.0f, UiStyle::SHADOW);
    // Uses the same sprite as the unlocked look and greys it by tinting, so no separate locked
    // picture is needed.
    SceneUi::Icon(SceneUi::Pin(locked.GetTransform(), "Icon", SceneUi::CENTRE, {0.0f, 8.0f}, {130.0f, 130.0f}),
                  spec.icon)
        .SetColor(LOCKED_ICON);
    IconAt(locked, "Lock", "lock", {1.0f, 1.0f}, {-26.0f, -26.0f}, CORNER_MARK);
    RectTransform& level = SceneUi::Pin(locked.GetTransform(), "Level", {0.5f, 0.0f}, {0.0f, 26.0f}, {150.0f, 54.0f});
    engine::Shape& pill = SceneUi::AddShape(level, engine::ShapeKind::Capsule, UiStyle::PILL);
    pill.SetBorder(4.0f, STRIP_RIM);
    UiStyle::Caption(level, "LV " + std::to_string(spec.unlockLevel), 32.0f, UiStyle::WHITE, TEXT_OUTLINE, 0.4f);
}

// Builds the button and its three corner marks: a check when switched on, the quantity when
// switched off, a plus when out of stock. All three share one corner, so the screen has to show
// one at a time.
template <typename Handler>
void BuildUnlockedLook(RectTransform& slot, const SlotSpec& spec, SlotLooks& looks, Handler onClick) {
    RectTransform& unlocked = SceneUi::Stretch(slot.GetTransform(), "UnlockedPart");
    looks.unlocked = &unlocked.GetGameObject();

    RectTransform& buttonRect = SceneUi::Stretch(unlocked.GetTransform(), spec.name + "Button");
    MakeButton(buttonRect, ButtonKind::Secondary, "", "", onClick);
    IconAt(SceneUi::FaceOf(buttonRect), "Icon", spec.icon, SceneUi::CENTRE, {0.0f, 6.0f}, 140.0f);

    // The switched-on look rings the button and marks its corner with a check.
    constexpr float RING_OUT = 12.0f;
    RectTransform& active = SceneUi::Stretch(unlocked.GetTransform(), "ActivePart");
    // Pushes each side out by 12, so the ring's rect is 210 + 24 = 234 units wide around the 210
    // button. The clear fill below leaves the button visible through it.
    active.SetOffsetMin({-RING_OUT, -RING_OUT});
    active.SetOffsetMax({RING_OUT, RING_OUT});
    SceneUi::AddShape(active, engine::ShapeKind::Circle, Color::Clear()).SetBorder(RING_OUT - 2.0f, UiStyle::PRIMARY);
    const Vector2 corner{-24.0f, -24.0f};
    // This part's corner lies 12 units further out than the slot's, so 12 is taken off again: -36
    // from the ring's corner is -24 from the slot's. The check thus lands exactly where the
    // quantity and the plus sit.
    RectTransform& check = SceneUi::Pin(active.GetTransform(), "Check", {1.0f, 1.0f},
                                        corner - Vector2{RING_OUT, RING_OUT}, {CORNER_MARK, CORNER_MARK});
    SceneUi::AddShape(check, engine::ShapeKind::Circle, UiStyle::WHITE).SetBorder(4.0f, UiStyle::PRIMARY_BUTTON.rim);
    IconAt(check, "Icon", "check", SceneUi::CENTRE, {}, CORNER_MARK * 0.72f);
    looks.active = &active.GetGameObject();

    RectTransform& inactive =
        SceneUi::Pin(unlocked.GetTransform(), "DisactivePart", {1.0f, 1.0f}, corner, {CORNER_MARK, CORNER_MARK});
    looks.inactive = &inactive.GetGameObject();
    looks.quantity = &UiStyle::Badge(inactive, 0);

    RectTransform& outOfStock = IconAt(unlocked, "OutOfStockPart", "plus", {1.0f, 1.0f}, corner, CORNER_MARK);
    looks.outOfStock = &outOfStock.GetGameObject();
}

// Builds both looks in the same square and returns pointers to their parts, which the caller
// copies into its own fields. The label hangs on the slot itself, so it shows under either look.
template <typename Handler>
SlotLooks BuildSlot(RectTransform& content, const SlotSpec& spec, Handler onClick) {
    RectTransform& slot =
        SceneUi::Pin(content.GetTransform(), spec.name, {0.5f, 1.0f}, {spec.x, SLOT_Y}, {SLOT_SIDE, SLOT_SIDE});
    SlotLooks looks;
    BuildLockedLook(slot, spec, looks);
    BuildUnlockedLook(slot, spec, looks, onClick);
    Ink(slot, "Label", {0.5f, 0.0f}, {0.0f, -42.0f}, {260.0f, 56.0f}, spec.label, 38.0f);
    return looks;
}

void AddBoosterSelection(ScreenSet& set) {
    PopupFrame frame;
    auto& screen = NewPopup<StateBoosterSelection>(set, ScreenNames::BOOSTER_SELECT, frame);
    const Vector2 size{StateBoosterSelection::MAIN_WIDTH, StateBoosterSelection::MAIN_HEIGHT};
    RectTransform& main = SceneUi::Pin(frame.panel->GetTransform(), "RtMain", SceneUi::CENTRE, POPUP_OFFSET, size);
    screen.RtMain = &main;
    RectTransform& content = Frame(main, "LEVEL 1", UiStyle::BLUE_RIBBON, [&screen] { screen.OnCloseClicked(); });
    // The frame is built with "LEVEL 1" as a starting title. Keeping its text lets the screen
    // write the real level number, and the pointer is null if the ribbon's nodes aren't found.
    screen.LevelText = RibbonCaption(main);
    if (engine::Button* close = PopupKit::Close(main)) screen.ButtonClose = &close->GetGameObject();
    Ink(content, "Subtitle", {0.5f, 1.0f}, {0.0f, -40.0f}, {520.0f, 60.0f}, "Choose your boosters", 40.0f);

    // The pill shows two more than the constant, so a constant of 3 would read LV 5. The time slot
    // below uses the same offset; if the screen's level counting changes, both have to follow.
    const SlotSpec magnetSpec{"MagnetSlot", "magnet", "Magnet", StateBoosterSelection::MAGNET_LOCKED_UP_TO + 2,
                              -SLOT_X};
    const SlotLooks magnet = BuildSlot(content, magnetSpec, [&screen] { screen.OnMagnetClicked(); });
    screen.MagnetLockedPart = magnet.locked;
    screen.MagnetUnlockedPart = magnet.unlocked;
    screen.MagnetActivePart = magnet.active;
    screen.MagnetDisactivePart = magnet.inactive;
    screen.MagnetOutOfStockPart = magnet.outOfStock;
    screen.MagnetQuantity = magnet.quantity;

    const SlotSpec timeSpec{"TimeSlot", "extra_time", "+60 Seconds", StateBoosterSelection::TIME_LOCKED_UP_TO + 2,
                            SLOT_X};
    const SlotLooks time = BuildSlot(content, timeSpec, [&screen] { screen.OnTimeBoosterClicked(); });
    screen.TimeLockedPart = time.locked;
    screen.TimeUnlockedPart = time.unlocked;
    screen.TimeActivePart = time.active;
    screen.TimeDisactivePart = time.inactive;
    screen.TimeOutOfStockPart = time.outOfStock;
    screen.TimeQuantity = time.quantity;

    RectTransform& play = SceneUi::Pin(content.GetTransform(), "ButtonPlay", {0.5f, 0.0f}, {0.0f, 100.0f}, PLAY_BUTTON);
    screen.ButtonPlay = &MakeButton(play, ButtonKind::Primary, "PLAY", "", [&screen] { screen.OnPlayClicked(); });
}

// ---- Booster shops -------------------------------------------------------------------------

struct ShopSpec {
    // A view that doesn't own its characters, unlike the strings below, so it must refer to text
    // that outlives the spec. The names from ScreenNames are passed here.
    std::string_view name;
    std::string title;
    std::string icon;
    std::string description;
};

// The time-up screen holds its counter's pointers itself; a shop gets a CoinPart component on the
// counter's object and keeps only a pointer to that. Taking the base type lets one function serve
// all four shops.
void BuildShopCoins(StateShopBooster& screen, RectTransform& room) {
    CoinCounter counter = BuildCoinCounter(room);
    auto& coins = counter.rect->GetGameObject().AddComponent<CoinPart>();
    coins.CoinValue = counter.value;
    coins.Coin = counter.icon;
    coins.CoinTemplate = CoinBurst::IconTemplate("coin");
    screen.CoinPart = &coins;
}

// One layout for every booster shop; only the texts, the icon and the screen type differ. Shop has
// to derive from StateShopBooster, since it is passed on as one, and must offer Price,
// OnCloseClicked and OnBuyClicked.
template <typename Shop>
void AddShop(ScreenSet& set, const ShopSpec& spec) {
    PopupFrame frame;
    auto& screen = NewPopup<Shop>(set, spec.name, frame);
    RectTransform& rect =
        SceneUi::Pin(frame.panel->GetTransform(), "PanelShop", SceneUi::CENTRE, POPUP_OFFSET, SHOP_SIZE);
    RectTransform& content = Frame(rect, spec.title, UiStyle::BLUE_RIBBON, [&screen] { screen.OnCloseClicked(); });

    RectTransform& halo = SceneUi::Pin(content.GetTransform(), "Halo", {0.5f, 1.0f}, {0.0f, -170.0f}, {270.0f, 270.0f});
    SceneUi::AddShape(halo, engine::ShapeKind::Circle, ICON_HALO);
    IconAt(content, "Booster", spec.icon, {0.5f, 1.0f}, {0.0f, -170.0f}, 230.0f);
    RectTransform& count =
        SceneUi::Pin(content.GetTransform(), "Quantity", {0.5f, 1.0f}, {140.0f, -275.0f}, {170.0f, 96.0f});
    // The pack size comes from the shared base class, so all four shops show the same number.
    UiStyle::Caption(count, "x" + std::to_string(StateShopBooster::PACK_QUANTITY), 76.0f, UiStyle::WHITE,
                     UiStyle::RED_BUTTON.rim, 0.5f);
    Ink(content, "Description", {0.5f, 1.0f}, {0.0f, -350.0f}, {580.0f, 64.0f}, spec.description, 40.0f);

    RectTransform& buy = SceneUi::Pin(content.GetTransform(), "ButtonBuy", {0.5f, 0.0f}, {0.0f, 100.0f}, BUY_BUTTON);
    // The price is read once, while the popup is built. A later change reaches the button only
    // through TextPrice, stored on the next line.
    MakeButton(buy, ButtonKind::Primary, std::to_string(screen.Price()), "coin", [&screen] { screen.OnBuyClicked(); });
    screen.TextPrice = SceneUi::CaptionOf(buy);
    BuildShopCoins(screen, *frame.room);
}

}  // namespace

// Only the time-up screen gets a field in the set; the others are just added under their names.
// The shop descriptions are fixed text, so figures such as 10 s, 5 triples or 60 s must be edited
// here when the boosters' effects change.
void ScreenBuilders::AddTimeUpAndBoosterPopups(ScreenSet& set) {
    set.timeUp = &AddTimeUp(set);
    AddFail(set);
    AddBoosterSelection(set);
    AddShop<StateShopHint>(set, {ScreenNames::SHOP_HINT, "HINT", "hint", "Matches a triple for you"});
    AddShop<StateShopFreeze>(set, {ScreenNames::SHOP_FREEZE, "FREEZE", "freeze", "Stops the clock for 10 s"});
    AddShop<StateShopMagnet>(set, {ScreenNames::SHOP_MAGNET, "MAGNET", "magnet", "Takes up to 5 triples away"});
    AddShop<StateShopTime>(set,
                           {ScreenNames::SHOP_TIME, "EXTRA TIME", "extra_time", "Starts the level with 60 s more"});
}
