/*
 * Builds the pause, settings and rating popups out of rows placed by hand. Each builder adds its
 * screen component, gets a panel and a content rect from BuildFrame, wires the close cross on the
 * panel and then hangs its widgets in the content rect. Offsets count downwards from the top of
 * the content; pause and settings carry them along in a running `top`, while rating uses fixed
 * numbers. Button listeners call straight into the screen component, and the widgets that
 * component needs later are stored in its fields. The panel heights are constants, so adding or
 * resizing a row means checking the height too.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/content/ui/StyledButton.h"
#include "game/content/ui/UiStyle.h"
#include "game/core/ScreenNames.h"
#include "game/levels/Constant.h"
#include "game/scenes/PopupKit.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/screens/ButtonMusic.h"
#include "game/screens/ButtonSound.h"
#include "game/screens/ButtonVibrate.h"
#include "game/screens/StatePause.h"
#include "game/screens/StateRating.h"
#include "game/screens/StateSetting.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Canvas units of the 1080 x 1920 reference.
constexpr float PANEL_WIDTH = 900.0f;
// Panels sit a little above the middle of the safe area; the frame's room starts above the
// banner strip.
constexpr float PANEL_Y = 70.0f - PopupKit::BANNER_STRIP * 0.5f;
// Spread is given slices wider than this, so a larger tile needs a new look at the widths passed
// there.
constexpr float TILE_SIDE = 176.0f;
// The switch images take their sprites' natural size; every tile icon matches them.
constexpr float TILE_ICON_SIDE = 100.0f;
constexpr float TILE_CAPTION_HEIGHT = 52.0f;
constexpr float TILE_CAPTION_SIZE = 36.0f;
constexpr float WIDE_BUTTON_WIDTH = 660.0f;
constexpr float MAIN_BUTTON_HEIGHT = 168.0f;
constexpr float SIDE_BUTTON_HEIGHT = 140.0f;
// The one spacing unit between rows; the builders scale it by 0.5, 1.5 or 2 for tighter or looser
// breaks.
constexpr float GAP = 34.0f;

constexpr Color CARD{0.96f, 0.86f, 0.68f, 1.0f};
constexpr Color SOFT_INK{0.34f, 0.22f, 0.16f, 0.62f};

// The content rect takes the rows, while the outer panel is kept because WireClose works on it.
// Both are references, so the struct owns nothing.
struct Frame {
    RectTransform& content;
    RectTransform& panel;
};

// A rect of `size` whose top edge sits `top` below the top of `parent`, centred across it
// and moved `x` sideways.
RectTransform& Row(RectTransform& parent, const std::string& name, float top, float x, Vector2 size) {
    // Anchor and pivot both sit at the top centre, so x moves the row's middle and y its top edge.
    // The y axis points up, hence the minus: a top of 36 becomes a y of -36.
    RectTransform& rect = RectTransform::Create(name, parent.GetTransform());
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchoredPosition({x, -top});
    rect.SetSizeDelta(size);
    return rect;
}

// A full-width button centred in the content. It does not report its bottom edge, so the caller
// adds the same height to its own offset.
StyledButton& Wide(RectTransform& content, const std::string& name, float top, float height, ButtonKind kind,
                   const std::string& caption, const std::string& icon = "") {
    RectTransform& rect = Row(content, name, top, 0.0f, {WIDE_BUTTON_WIDTH, height});
    return PopupKit::Button(rect, kind, caption, icon);
}

// Handles to the two parts that builders wire up after AddTile has made them; the caption is not
// among them. The pointers do not own what they point to.
struct Tile {
    StyledButton* button = nullptr;
    engine::Image* icon = nullptr;
};

// A square button with an icon on its face (so it sinks with it) and a caption below.
Tile AddTile(RectTransform& content, const std::string& name, float top, float x, const std::string& icon,
             const std::string& caption) {
    RectTransform& rect = Row(content, name, top, x, {TILE_SIDE, TILE_SIDE});
    Tile tile;
    tile.button = &PopupKit::Button(rect, ButtonKind::Secondary, "");
    // The icon goes on the button's Face child, or on the button itself when there is no such
    // child. Renaming that child would not fail here, but the icon would stop moving with the
    // face.
    engine::Transform* face = rect.GetTransform().Find("Face");
    // Raised by half the lip, which centres the icon on the visible face and not on the face plus
    // its lip.
    RectTransform& iconRect = SceneUi::Pin(face ? *face : rect.GetTransform(), "Icon", SceneUi::CENTRE,
                                           {0.0f, StyledButton::LIP * 0.5f}, {TILE_ICON_SIDE, TILE_ICON_SIDE});
    tile.icon = &SceneUi::Icon(iconRect, icon);
    // The caption hangs in the content beside the button, not inside it, so it stays put when the
    // face sinks. It starts 6 below the tile: with a top of 36 it runs from 218 to 270. Callers
    // count the tile block as 176 + 52 = 228, so those 6 units come out of the gap that follows.
    RectTransform& label =
        Row(content, name + "Caption", top + TILE_SIDE + 6.0f, x, {TILE_SIDE + 40.0f, TILE_CAPTION_HEIGHT});
    UiStyle::Caption(label, caption, TILE_CAPTION_SIZE, UiStyle::INK, UiStyle::INK, 0.0f);
    return tile;
}

// Centres of `count` tiles spread evenly across `width`.
std::vector<float> Spread(int count, float width) {
    std::vector<float> xs;
    // Clamped because a negative count cast to an unsigned size would ask for a huge reserve; the
    // loop then adds nothing and the list is empty.
    xs.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Each tile sits in the middle of its own equal slice. Three tiles across 660 give a step of
    // 220 and centres at -220, 0 and 220.
    const float step = width / static_cast<float>(count);
    for (int i = 0; i < count; ++i) xs.push_back(-width * 0.5f + step * (static_cast<float>(i) + 0.5f));
    return xs;
}

// The frame and the popup panel; the kit's close cross is wired by each popup.
Frame BuildFrame(GameState& screen, const std::string& title, float panelHeight, const RibbonLook& ribbon) {
    // The panel is made inside the room that PopupKit leaves for it, and the content rect comes
    // from dressing that panel, so these calls cannot change places.
    RectTransform& room = PopupKit::Frame(screen);
    RectTransform& panel = PopupKit::Panel(screen, room, {0.0f, PANEL_Y}, {PANEL_WIDTH, panelHeight});
    return {UiStyle::Popup(panel, title, ribbon), panel};
}

// A template because the pause and settings screens both have these four fields by name. Music has
// no sprites here: its toggle is given its own pair.
template <typename T>
void SetSwitchSprites(T& screen) {
    screen.SoundOn = engine::SpriteRegistry::Find("sound_on");
    screen.SoundOff = engine::SpriteRegistry::Find("sound_off");
    screen.VibrateOn = engine::SpriteRegistry::Find("vibration_on");
    screen.VibrateOff = engine::SpriteRegistry::Find("vibration_off");
}

void BuildPause(ScreenSet& set) {
    constexpr float PANEL_HEIGHT = 1010.0f;
    auto& pause = PopupKit::AddScreen<StatePause>(set, ScreenNames::PAUSE);
    Frame frame = BuildFrame(pause, "Paused", PANEL_HEIGHT, UiStyle::BLUE_RIBBON);
    // The lambda's reference is bound to the component itself, not to the local name, so it stays
    // valid after this function returns for as long as the component lives.
    PopupKit::WireClose(frame.panel, [&pause] { pause.OnCloseClicked(); });
    SetSwitchSprites(pause);

    RectTransform& content = frame.content;
    float top = 36.0f;
    // Wider than the buttons below on purpose. Four slices of 660 would be 165 each, less than a
    // 176 tile, so the tiles would overlap; 765.6 gives slices of 191.4 and leaves 15.4 between
    // tiles.
    const std::vector<float> xs = Spread(4, WIDE_BUTTON_WIDTH + TILE_SIDE * 0.6f);
    Tile sound = AddTile(content, "ButtonSound", top, xs[0], "sound_on", "Sound");
    Tile vibrate = AddTile(content, "ButtonVibrate", top, xs[1], "vibration_on", "Vibration");
    Tile rate = AddTile(content, "ButtonRating", top, xs[2], "rate", "Rate");
    Tile ranks = AddTile(content, "ButtonLeaderboard", top, xs[3], "leaderboard", "Ranks");
    // The popup gets the icon images themselves, so it can change their sprites when a switch
    // flips.
    pause.Sound = sound.icon;
    pause.Vibrate = vibrate.icon;
    sound.button->onClick.AddListener([&pause] { pause.OnSoundClicked(); });
    vibrate.button->onClick.AddListener([&pause] { pause.OnVibrateClicked(); });
    rate.button->onClick.AddListener([&pause] { pause.OnRatingClicked(); });
    ranks.button->onClick.AddListener([&pause] { pause.OnLeaderboardClicked(); });

    // From here the rows run as follows: Continue from 332 to 500, Restart from 534 to 674 and
    // Home from 708 to 848, all within the 1010 panel.
    top += TILE_SIDE + TILE_CAPTION_HEIGHT + GAP * 2.0f;
    StyledButton& resume =
        Wide(content, "ButtonContinue", top, MAIN_BUTTON_HEIGHT, ButtonKind::Primary, "Continue", "play");
    // Continue and the close cross share one handler, so both leave the pause in the same way.
    resume.onClick.AddListener([&pause] { pause.OnCloseClicked(); });
    top += MAIN_BUTTON_HEIGHT + GAP;
    StyledButton& restart = Wide(content, "ButtonRestart", top, SIDE_BUTTON_HEIGHT, ButtonKind::Secondary, "Restart");
    restart.onClick.AddListener([&pause] { pause.OnRestartClicked(); });
    top += SIDE_BUTTON_HEIGHT + GAP;
    StyledButton& home = Wide(content, "ButtonHome", top, SIDE_BUTTON_HEIGHT, ButtonKind::Red, "Home");
    home.onClick.AddListener([&pause] { pause.OnHomeClicked(); });
}

// Puts the switch component on the tile's own button object. UpdateStatus comes last because the
// image and both sprites must be set before the component can show its state.
template <typename Toggle>
Toggle& AddToggle(const Tile& tile, const std::string& on, const std::string& off) {
    auto& toggle = tile.button->GetGameObject().AddComponent<Toggle>();
    toggle.status = tile.icon;
    toggle.onSprite = engine::SpriteRegistry::Find(on);
    toggle.offSprite = engine::SpriteRegistry::Find(off);
    toggle.UpdateStatus();
    return toggle;
}

// The player id on a card; a tap on the card copies it. What a tap does is said below it.
float BuildIdCard(StateSetting& setting, RectTransform& content, float top) {
    // The card is 720 wide, 30 more on each side than the 660 of a wide button.
    constexpr Vector2 CARD_SIZE{WIDE_BUTTON_WIDTH + 60.0f, 124.0f};
    constexpr float ICON_ROOM = 130.0f;
    constexpr float HINT_HEIGHT = 52.0f;
    RectTransform& card = Row(content, "ButtonCopy", top, 0.0f, CARD_SIZE);
    // The card is a plain shape with a Button, not a StyledButton, so its look, its target graphic
    // and its press feedback are set up one by one.
    auto& back = card.GetGameObject().AddComponent<engine::Shape>();
    back.SetKind(engine::ShapeKind::RoundedRect);
    back.SetCornerRadius(36.0f);
    back.SetColor(CARD);
    back.SetBorder(4.0f, UiStyle::PANEL_RIM);
    auto& button = card.GetGameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&back);
    PopupKit::BareFeedback(card.GetGameObject());
    button.onClick.AddListener([&setting] { setting.OnCopyClicked(); });

    RectTransform& id = SceneUi::Stretch(card.GetTransform(), "PlayerId");
    // Keeps the id clear of the copy icon: 34 off the left and 130 off the right leave 720 - 164 =
    // 556 for the text.
    id.SetOffsetMin({34.0f, 0.0f});
    id.SetOffsetMax({-ICON_ROOM, 0.0f});
    setting._textPlayerID =
        &UiStyle::Caption(id, StateSetting::PlayerIdText(""), 44.0f, UiStyle::INK, UiStyle::INK, 0.0f);
    setting._textPlayerID->SetAlignment(engine::TextAnchor::MiddleLeft);
    RectTransform& icon = SceneUi::Pin(card.GetTransform(), "Copy", {1.0f, 0.5f}, {-ICON_ROOM * 0.5f - 4.0f, 0.0f},
                                       {TILE_ICON_SIDE * 0.86f, TILE_ICON_SIDE * 0.86f});
    SceneUi::Icon(icon, "copy");

    RectTransform& hint = Row(content, "TapToCopy", top + CARD_SIZE.y + 8.0f, 0.0f, {CARD_SIZE.x, HINT_HEIGHT});
    setting._textTapToCopy = &UiStyle::Caption(hint, "", 36.0f, UiStyle::SECONDARY, UiStyle::SECONDARY, 0.0f);
    // The bottom edge of the hint, 124 + 8 + 52 = 184 below the given top, so the caller can place
    // the next row without knowing the card's parts.
    return top + CARD_SIZE.y + 8.0f + HINT_HEIGHT;
}

void BuildSetting(ScreenSet& set) {
    constexpr float PANEL_HEIGHT = 980.0f;
    auto& setting = PopupKit::AddScreen<StateSetting>(set, ScreenNames::SETTING);
    Frame frame = BuildFrame(setting, "Settings", PANEL_HEIGHT, UiStyle::BLUE_RIBBON);
    PopupKit::WireClose(frame.panel, [&setting] { setting.OnCloseClicked(); });
    SetSwitchSprites(setting);

    RectTransform& content = frame.content;
    float top = 36.0f;
    // Three tiles fit across 660, as each slice of 220 is wider than the 176 tile, so this row
    // needs no extra width.
    const std::vector<float> switches = Spread(3, WIDE_BUTTON_WIDTH);
    Tile music = AddTile(content, "ButtonMusic", top, switches[0], "music_off", "Music");
    Tile sound = AddTile(content, "ButtonSound", top, switches[1], "sound_on", "Sound");
    Tile vibrate = AddTile(content, "ButtonVibrate", top, switches[2], "vibration_on", "Vibration");
    // These tiles get a toggle component and no click listener here, unlike the pause popup, whose
    // tiles call the screen. Adding a listener that also flips the switch would flip it twice per
    // tap.
    AddToggle<ButtonMusic>(music, "music_on", "music_off");
    AddToggle<ButtonSound>(sound, "sound_on", "sound_off");
    AddToggle<ButtonVibrate>(vibrate, "vibration_on", "vibration_off");
    // The toggles flip the switches; the popup only shows them again when it opens.
    setting.Sound = sound.icon;
    setting.Vibrate = vibrate.icon;

    top += TILE_SIDE + TILE_CAPTION_HEIGHT + GAP;
    const std::vector<float> actions = Spread(4, WIDE_BUTTON_WIDTH + TILE_SIDE * 0.6f);
    Tile rate = AddTile(content, "ButtonRating", top, actions[0], "rate", "Rate Us");
    Tile ranks = AddTile(content, "ButtonLeaderboard", top, actions[1], "leaderboard", "Ranks");
    Tile mail = AddTile(content, "ButtonMail", top, actions[2], "mail", "Contact");
    Tile more = AddTile(content, "ButtonMoreGames", top, actions[3], "play", "More");
    rate.button->onClick.AddListener([&setting] { setting.OnRatingClicked(); });
    ranks.button->onClick.AddListener([&setting] { setting.OnLeaderboardClicked(); });
    mail.button->onClick.AddListener([&setting] { setting.OnMailUsClicked(); });
    more.button->onClick.AddListener([&setting] { setting.OnMoreGamesClicked(); });
    // This is the button's object; its caption is a sibling in the content and is not reached
    // through it.
    setting.ButtonMoreGames = &more.button->GetGameObject();

    top += TILE_SIDE + TILE_CAPTION_HEIGHT + GAP * 1.5f;
    // With the first row at 36, the second starts at 298 and the card at 577. The card block ends
    // at 761, and half a gap puts the version line at 778, ending at 822 in a panel of 980.
    top = BuildIdCard(setting, content, top) + GAP * 0.5f;
    RectTransform& version = Row(content, "Version", top, 0.0f, {WIDE_BUTTON_WIDTH, 44.0f});
    UiStyle::Caption(version, "Version " + std::string(Constant::APP_VERSION), 32.0f, SOFT_INK, SOFT_INK, 0.0f);
}

void BuildRating(ScreenSet& set) {
    constexpr float PANEL_HEIGHT = 860.0f;
    constexpr float STAR_SIDE = 130.0f;
    auto& rating = PopupKit::AddScreen<StateRating>(set, ScreenNames::RATING);
    Frame frame = BuildFrame(rating, "Rate Us", PANEL_HEIGHT, UiStyle::RED_RIBBON);
    PopupKit::WireClose(frame.panel, [&rating] { rating.OnCloseClicked(); });

    RectTransform& content = frame.content;
    // Five stars on a gentle arch, the middle one largest.
    const float spots[] = {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f};
    for (float spot : spots) {
        // The lift falls with the square of the distance from the middle: 52 for the centre star,
        // 39 for its neighbours and 0 for the outer two. Their top edges therefore sit at 38, 51
        // and 90.
        const float lift = 26.0f * (2.0f - spot * spot * 0.5f);
        // The middle star is 162.5 a side and the others 130. The outer stars reach lowest, to 90
        // + 130 = 220, which leaves 30 above the question at 250.
        const float side = STAR_SIDE * (spot == 0.0f ? 1.25f : 1.0f);
        RectTransform& star = Row(content, "Star", 90.0f - lift, spot * (STAR_SIDE + 14.0f), {side, side});
        SceneUi::Icon(star, "star");
    }
    RectTransform& ask = Row(content, "Question", 250.0f, 0.0f, {WIDE_BUTTON_WIDTH + 60.0f, 80.0f});
    UiStyle::Caption(ask, "Enjoying " + std::string(Constant::PRODUCT_NAME) + "?", 60.0f, UiStyle::INK, UiStyle::INK,
                     0.0f);
    RectTransform& line1 = Row(content, "Ask1", 350.0f, 0.0f, {WIDE_BUTTON_WIDTH + 60.0f, 56.0f});
    UiStyle::Caption(line1, "Your stars help us make", 42.0f, SOFT_INK, SOFT_INK, 0.0f);
    // Starts at 406, exactly where the first line ends (350 + 56), so the two rows read as one
    // paragraph.
    RectTransform& line2 = Row(content, "Ask2", 406.0f, 0.0f, {WIDE_BUTTON_WIDTH + 60.0f, 56.0f});
    UiStyle::Caption(line2, "the game even better!", 42.0f, SOFT_INK, SOFT_INK, 0.0f);
    StyledButton& rate =
        Wide(content, "ButtonRate", 510.0f, MAIN_BUTTON_HEIGHT, ButtonKind::Primary, "Rate Now", "rate");
    rate.onClick.AddListener([&rating] { rating.OnRateClicked(); });
}

}  // namespace

// The three popups are built independently, and each builder adds its own screen to the set.
void ScreenBuilders::AddOptionPopups(ScreenSet& set) {
    BuildPause(set);
    BuildSetting(set);
    BuildRating(set);
}
