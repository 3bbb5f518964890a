/*
 * Lays out a fixed page of widgets in the active scene, steps the engine a few frames, saves the
 * picture as a PNG and then empties the scene. Build creates the canvas and hands its root to one
 * function per section, with the section's distance from the top of the page. Most rects go
 * through Place, so coordinates are written from the top-left corner downwards. The sections share
 * nothing but the root and the installed icons, and they do not measure each other: the offsets in
 * Build keep them apart, so a section that grows needs those below it moved.
 */
#include "app/tools/showcase/UiSheet.h"

#include <string>
#include <vector>

#include "app/Presentation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shape.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/ui/UiIcons.h"
#include "game/content/ui/UiStyle.h"

namespace brimvale {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Color SKY_TOP{0.42f, 0.74f, 1.0f, 1.0f};
constexpr Color SKY_BOTTOM{0.74f, 0.62f, 1.0f, 1.0f};
constexpr Color HEADING{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color HEADING_OUTLINE{0.18f, 0.22f, 0.56f, 1.0f};
// A fixed step handed to the engine, so the time that passes in the scene does not depend on how
// fast the machine runs.
constexpr float FRAME = 1.0f / 60.0f;

// A rect of `size` whose top-left corner is `topLeft` from its parent's top-left corner.
RectTransform& Place(RectTransform& parent, const std::string& name, Vector2 topLeft, Vector2 size) {
    RectTransform& rect = RectTransform::Create(name, parent.GetTransform());
    // Both anchors sit on one point, the parent's top-left corner, so the size delta set below is
    // the whole size and not a difference from the parent's.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    // Anchored y grows upwards, so the distance down is negated: a top-left of {70, 40} becomes
    // (70, -40). A negative y in `topLeft` therefore lifts the rect above its parent's top edge,
    // as the badges do.
    rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
    rect.SetSizeDelta(size);
    return rect;
}

// A left-aligned caption in a box 52 high, vertically centred. The text also serves as the
// object's name.
engine::Text& Heading(RectTransform& root, const std::string& text, Vector2 topLeft, float width) {
    engine::Text& label =
        UiStyle::Caption(Place(root, text, topLeft, {width, 52.0f}), text, 40.0f, HEADING, HEADING_OUTLINE, 0.5f);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    return label;
}

void AddBackground(RectTransform& root) {
    RectTransform& rect = RectTransform::Create("Background", root.GetTransform());
    // Anchors on opposite corners with a zero size delta make the rect as large as its parent,
    // whatever the canvas size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& sky = rect.GetGameObject().AddComponent<engine::Shape>();
    sky.SetColor(SKY_TOP);
    sky.SetGradient(engine::GradientDirection::Vertical, SKY_BOTTOM);
    // Soft bubbles so the sheet is not a flat fill.
    const Vector2 bubbles[] = {{120.0f, 300.0f}, {960.0f, 700.0f}, {200.0f, 1350.0f}, {900.0f, 1700.0f}};
    for (Vector2 at : bubbles) {
        // The listed points are centres, so half of the 320 diameter is taken off to get the
        // corner Place wants. {120, 300} gives a corner at {-40, 140}, which lets that bubble run
        // 40 pixels off the left edge.
        auto& bubble = Place(root, "Bubble", at - Vector2{160.0f, 160.0f}, {320.0f, 320.0f})
                           .GetGameObject()
                           .AddComponent<engine::Shape>();
        bubble.SetKind(engine::ShapeKind::Circle);
        bubble.SetColor({1.0f, 1.0f, 1.0f, 0.10f});
    }
}

// Widths and positions leave 70 pixels at both sides and between neighbours: 70 to 370, 440 to
// 680, 750 to 1010 on a page 1080 wide.
void AddCounters(RectTransform& root) {
    UiStyle::Counter(Place(root, "Coins", {70.0f, 40.0f}, {300.0f, 80.0f}), "coin", "1,250", true);
    UiStyle::Counter(Place(root, "Stars", {440.0f, 40.0f}, {240.0f, 80.0f}), "star", "36", false);
    UiStyle::Counter(Place(root, "Lives", {750.0f, 40.0f}, {260.0f, 80.0f}), "heart", "5", true);
}

// A still picture cannot hold a finger down, so the pressed buttons get the events a finger
// resting on them would send.
void HoldDown(StyledButton& button) {
    engine::PointerEventData data;
    // Enter goes before down, in the order a real pointer would cause them. No up or exit follows,
    // so the button is still held when the picture is taken.
    button.OnPointerEnter(data);
    button.OnPointerDown(data);
}

void AddButtons(RectTransform& root, float top) {
    // The order matters: the loop below presses column 1 and disables column 2, so these names
    // must stay in step with those tests.
    const char* states[] = {"Normal", "Pressed", "Disabled"};
    for (int column = 0; column < 3; ++column) {
        Heading(root, states[column], {70.0f + 330.0f * static_cast<float>(column), top}, 300.0f);
    }
    struct Row {
        ButtonKind kind;
        const char* caption;
        const char* icon;
    };
    const Row rows[] = {
        {ButtonKind::Primary, "Play", ""}, {ButtonKind::Secondary, "Shop", "coin"}, {ButtonKind::Red, "Quit", ""}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // With top at 160, row 2 of column 1 starts at {390, 524} and ends at y 648, just
            // above the progress bars at 670.
            Vector2 at{60.0f + 330.0f * static_cast<float>(column), top + 64.0f + 150.0f * static_cast<float>(row)};
            RectTransform& rect = Place(root, rows[row].caption, at, {300.0f, 124.0f});
            StyledButton& button = UiStyle::Button(rect, rows[row].kind, rows[row].caption, rows[row].icon);
            if (column == 1) HoldDown(button);
            if (column == 2) button.SetInteractable(false);
        }
    }
}

void AddBars(RectTransform& root, float top) {
    Heading(root, "Progress", {70.0f, top}, 400.0f);
    struct Bar {
        float fill;
        const char* icon;
        const char* label;
        const BarLook* look;
    };
    // Fill and label are independent values, so a change to one needs the other changed by hand:
    // "4/16" goes with 0.25 and "8/16" with 0.5.
    const Bar bars[] = {{0.25f, "star", "4/16", &UiStyle::GOLD_BAR},
                        {0.5f, "chest_star_closed", "8/16", &UiStyle::GOLD_BAR},
                        {0.82f, "clock", "0:49", &UiStyle::BLUE_BAR},
                        {1.0f, "check", "Done!", &UiStyle::GREEN_BAR}};
    for (int i = 0; i < 4; ++i) {
        const int row = i / 2;
        // Two bars to a row. Index 3 is column 1 of row 1, which with top at 670 puts it at {610,
        // 858}.
        Vector2 at{110.0f + 500.0f * static_cast<float>(i % 2), top + 84.0f + 104.0f * static_cast<float>(row)};
        UiStyle::ProgressBar(Place(root, bars[i].label, at, {420.0f, 60.0f}), bars[i].fill, *bars[i].look, bars[i].icon,
                             bars[i].label);
    }
}

void AddRichText(RectTransform& root, float top) {
    RectTransform& panel = Place(root, "RichText", {60.0f, top}, {960.0f, 190.0f});
    auto& back = panel.GetGameObject().AddComponent<engine::Shape>();
    back.SetColor({1.0f, 1.0f, 1.0f, 0.28f});
    back.SetCornerRadius(36.0f);
    // Both captions are children of the panel, so their offsets count from the panel's corner and
    // move with it.
    engine::Text& price = UiStyle::Caption(Place(panel, "Price", {0.0f, 14.0f}, {960.0f, 80.0f}),
                                           "<sprite name=coin> 1,250", 68.0f, UiStyle::WHITE, HEADING_OUTLINE, 0.5f);
    price.SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Text& line = UiStyle::Caption(Place(panel, "Line", {30.0f, 100.0f}, {900.0f, 80.0f}),
                                          "Match three <sprite name=star> to open the <color=#FFD84A>chest</color> "
                                          "<sprite name=chest_level_closed>!",
                                          44.0f, UiStyle::WHITE, HEADING_OUTLINE, 0.45f);
    line.SetAlignment(engine::TextAnchor::MiddleCenter);
}

void AddShopRow(RectTransform& content, const std::string& icon, const std::string& title, const std::string& amount,
                const std::string& price) {
    RectTransform& row = RectTransform::Create(title, content.GetTransform());
    // The width stays zero because the layout group in AddShop controls it. The 150 height is also
    // part of the content height worked out there, so the two must change together.
    row.SetSizeDelta({0.0f, 150.0f});
    auto& panel = row.GetGameObject().AddComponent<engine::Shape>();
    panel.SetColor(UiStyle::PANEL);
    panel.SetGradient(engine::GradientDirection::Vertical, UiStyle::PANEL_LOW);
    panel.SetCornerRadius(32.0f);
    panel.SetBorder(5.0f, UiStyle::PANEL_RIM);
    RectTransform& iconRect = Place(row, "Icon", {14.0f, 15.0f}, {120.0f, 120.0f});
    auto& image = iconRect.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteRegistry::Find(icon));
    image.SetPreserveAspect(true);
    engine::Text& name = UiStyle::Caption(Place(row, "Title", {148.0f, 22.0f}, {220.0f, 56.0f}), title, 34.0f,
                                          UiStyle::INK, UiStyle::INK, 0.0f);
    name.SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Text& value = UiStyle::Caption(Place(row, "Amount", {148.0f, 78.0f}, {220.0f, 52.0f}), amount, 32.0f,
                                           UiStyle::INK, UiStyle::INK, 0.0f);
    value.SetAlignment(engine::TextAnchor::MiddleLeft);
    RectTransform& buy = RectTransform::Create("Buy", row.GetTransform());
    // Anchor and pivot are both at the middle of the right edge, so the button keeps its 18 pixel
    // margin whatever width the layout gives the row.
    buy.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    buy.SetPivot({1.0f, 0.5f});
    buy.SetAnchoredPosition({-18.0f, 0.0f});
    buy.SetSizeDelta({150.0f, 92.0f});
    UiStyle::Button(buy, ButtonKind::Primary, price);
}

void AddShop(RectTransform& root, float top) {
    RectTransform& tabs = Place(root, "Tabs", {30.0f, top}, {560.0f, 96.0f});
    std::vector<engine::Button*> buttons = UiStyle::Tabs(tabs, {"Shop", "Chests", "Pass"}, 0);
    // Hangs on the second tab, so the caption list above needs at least two entries. The negative
    // y lifts the badge 22 pixels over the tab's top edge.
    UiStyle::Badge(Place(RectTransform::Of(buttons[1]->GetGameObject()), "Badge", {120.0f, -22.0f}, {56.0f, 56.0f}), 3);

    // Starts exactly 96 below the tabs' top, which is their height, so the list joins them without
    // a gap.
    RectTransform& viewport = Place(root, "Viewport", {30.0f, top + 96.0f}, {560.0f, 620.0f});
    auto& frame = viewport.GetGameObject().AddComponent<engine::Shape>();
    frame.SetColor(UiStyle::PANEL_RIM);
    frame.SetCornerRadii({0.0f, 0.0f, 40.0f, 40.0f});
    frame.SetBorder(6.0f, UiStyle::PANEL_EDGE);
    frame.SetShadow({0.0f, -12.0f}, 26.0f, UiStyle::SHADOW);
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    RectTransform& content = RectTransform::Create("Content", viewport.GetTransform());
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    // The height is set by hand and must follow the number of rows: six of 150, five gaps of 16
    // and 40 of vertical padding make 1020, the same as 6 * 166 + 24. Against a viewport 620 high
    // that leaves 400 to scroll, so the offset of 40 below is within range.
    content.SetSizeDelta({0.0f, 6.0f * 166.0f + 24.0f});
    // Scrolled a little, as a finger leaves a list.
    content.SetAnchoredPosition({0.0f, 40.0f});
    auto& layout = content.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetPadding({18.0f, 18.0f, 20.0f, 20.0f});
    layout.SetSpacing(16.0f);
    layout.SetChildControlWidth(true);
    layout.SetChildForceExpandHeight(false);
    AddShopRow(content, "coin", "Handful", "<sprite name=coin> 500", "$0.99");
    AddShopRow(content, "chest_level_closed", "Chest", "<sprite name=coin> 1,200", "$1.99");
    AddShopRow(content, "piggy_bank", "Piggy bank", "<sprite name=coin> 3,000", "$4.99");
    AddShopRow(content, "pass_chest_3_closed", "Gold chest", "<sprite name=coin> 8,000", "$9.99");
    AddShopRow(content, "no_ads", "No ads", "Forever", "$2.99");
    AddShopRow(content, "prize_box_red", "Mystery", "<sprite name=star> x3", "$0.99");
    // The viewport object carries the frame, the mask and the scroll rect at once, which is why it
    // is passed as its own viewport.
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
}

void AddPopup(RectTransform& root, float top) {
    // Sits to the right of the shop, whose edge is at 590. With top at 1170 it spans y 1210 to
    // 1730 and so ends 5 pixels above the badges section.
    RectTransform& popup = Place(root, "Popup", {620.0f, top + 40.0f}, {420.0f, 520.0f});
    RectTransform& content = UiStyle::Popup(popup, "Level 12");
    const float sizes[] = {96.0f, 120.0f, 96.0f};
    for (int i = 0; i < 3; ++i) {
        float size = sizes[i];
        RectTransform& star = RectTransform::Create("Star", content.GetTransform());
        star.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // Offsets are from the middle of the content's top edge: x is -104, 0 and 104, and the
        // larger middle star sits 20 higher than its neighbours.
        star.SetAnchoredPosition({(static_cast<float>(i) - 1.0f) * 104.0f, i == 1 ? -64.0f : -84.0f});
        star.SetSizeDelta({size, size});
        star.GetGameObject().AddComponent<engine::Image>().SetSprite(
            engine::SpriteRegistry::Find(i == 2 ? "star_sad" : "star"));
    }
    UiStyle::Caption(Place(content, "Done", {0.0f, 150.0f}, {332.0f, 60.0f}), "Level complete!", 36.0f, UiStyle::INK,
                     UiStyle::INK, 0.0f);
    UiStyle::Caption(Place(content, "Reward", {0.0f, 210.0f}, {332.0f, 60.0f}), "<sprite name=coin> +120", 44.0f,
                     UiStyle::INK, UiStyle::INK, 0.0f);
    // 41 on each side of a 250 wide button adds up to 332, which centres it under the two
    // captions.
    UiStyle::Button(Place(content, "Claim", {41.0f, 284.0f}, {250.0f, 108.0f}), ButtonKind::Primary, "Claim");
}

void AddBadges(RectTransform& root, float top) {
    Heading(root, "Badges", {630.0f, top}, 400.0f);
    const char* icons[] = {"mail", "chest_star_closed", "settings", "leaderboard"};
    const int counts[] = {3, 1, 12, 99};
    for (int i = 0; i < 4; ++i) {
        Vector2 at{624.0f + 106.0f * static_cast<float>(i), top + 58.0f};
        RectTransform& icon = Place(root, icons[i], at, {100.0f, 100.0f});
        icon.GetGameObject().AddComponent<engine::Image>().SetSprite(engine::SpriteRegistry::Find(icons[i]));
        // Two-digit counts get a wider badge; icons and counts are paired by index.
        float width = counts[i] > 9 ? 60.0f : 46.0f;
        // Leaves 40 % of the badge beyond the icon's right edge: a width of 46 starts at 72.4 and
        // sticks out 18.4, a width of 60 starts at 64 and sticks out 24.
        UiStyle::Badge(Place(icon, "Badge", {100.0f - width * 0.6f, -8.0f}, {width, 46.0f}), counts[i]);
    }
}

void Build(engine::Scene& scene) {
    // Must come first, since the shop rows, popup and badges look their sprites up by name while
    // they are being built.
    UiIcons::Install();
    engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    // Keeps one canvas unit equal to one pixel, so the sizes in the sections hold only for a page
    // of WIDTH x HEIGHT.
    canvasObject.AddComponent<engine::CanvasScaler>().SetUiScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
    RectTransform& root = RectTransform::Of(canvasObject);
    AddBackground(root);
    AddCounters(root);
    AddButtons(root, 160.0f);
    AddBars(root, 670.0f);
    AddRichText(root, 950.0f);
    AddShop(root, 1170.0f);
    AddPopup(root, 1170.0f);
    AddBadges(root, 1735.0f);
}

}  // namespace

// Needs a current engine with an active scene. The result is taken before the clean-up, so the
// scene is emptied even when the PNG could not be written.
bool UiSheet::Render(Presentation& presentation, const std::string& path) {
    engine::Engine& engine = engine::Engine::Current();
    engine::Scene& scene = engine.Scenes().ActiveScene();
    Build(scene);
    // A few frames: layouts and texts settle, the list's scroll view takes its place.
    for (int i = 0; i < 3; ++i) engine.Frame(FRAME);
    bool written = presentation.CapturePng(path);
    // Takes every root of the scene, not just the canvas made here, so anything the caller had
    // placed in it is destroyed too. The loop runs over this separate list rather than the scene's
    // own.
    std::vector<engine::GameObject*> roots = scene.RootObjects();
    for (engine::GameObject* root : roots) engine::Destroy(*root);
    engine.Frame(FRAME);
    return written;
}

}  // namespace brimvale
