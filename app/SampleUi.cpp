/*
 * Builds the widgets of the sample screen from hand-placed numbers. BuildSampleUi registers the
 * icons, makes the canvas and its scaler, then adds the title, the counters and a panel with
 * buttons, bars, rich text and a scrolling list. The helpers share Box for a fixed-size child,
 * RoundedPanel for its background and Label for text across it. Positions count from the anchor,
 * so with an anchor on the top edge a negative y goes down.
 */
#include "app/SampleUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CompoundIcon.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

namespace brimvale {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Color INK{0.20f, 0.22f, 0.36f, 1.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color GOLD{1.0f, 0.78f, 0.18f, 1.0f};
constexpr Color GOLD_DARK{0.86f, 0.55f, 0.08f, 1.0f};
constexpr Color GREEN{0.30f, 0.80f, 0.38f, 1.0f};
constexpr Color GREEN_DARK{0.16f, 0.58f, 0.25f, 1.0f};
constexpr Color BLUE{0.24f, 0.56f, 0.98f, 1.0f};
constexpr Color PANEL{1.0f, 0.98f, 0.94f, 1.0f};
constexpr Color SHADOW{0.10f, 0.12f, 0.25f, 0.35f};

// A child box anchored at one point of its parent.
RectTransform& Box(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Create(name, parent);
    // With both anchors at one point the size delta is the full size; between spread anchors, as
    // in Label, it is added to the parent's size.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// A border width of 0 leaves the border colour without effect. The shadow is set in any case, and
// a caller that wants a flat panel uses the returned shape to clear it.
engine::Shape& RoundedPanel(RectTransform& rect, Color fill, float radius, Color border, float borderWidth) {
    auto& shape = rect.GetGameObject().AddComponent<engine::Shape>();
    shape.SetColor(fill);
    shape.SetCornerRadius(radius);
    if (borderWidth > 0.0f) shape.SetBorder(borderWidth, border);
    shape.SetShadow({0.0f, -10.0f}, 18.0f, SHADOW);
    return shape;
}

engine::Text& Label(RectTransform& parent, const std::string& text, float size, Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    RectTransform& rect = RectTransform::Create("Label", parent.GetTransform());
    rect.SetAnchors({0, 0}, {1, 1});
    // Stretched over the whole parent with nothing added, so the alignment places the text within
    // the parent's box.
    rect.SetSizeDelta({0, 0});
    auto& label = rect.GetGameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Keeps the text out of hit testing, so a press on a caption reaches the button under it.
    label.SetRaycastTarget(false);
    return label;
}

// Icons are laid out in a unit square as x, y, width and height, and later primitives lie over
// earlier ones. The names registered here are the ones the sprite tags and the clock lookup use,
// so this has to run before the widgets are built.
void RegisterSampleIcons() {
    engine::CompoundIcon coin;
    coin.primitives.push_back({engine::ShapeStyle::Of(engine::ShapeKind::Circle), {0, 0, 1, 1}, 0});
    coin.primitives.back().style.fillColor = GOLD_DARK;
    // 0.08 + 0.84 = 0.92 leaves 0.08 on the far side too, so an even dark rim of the first disc
    // stays visible.
    coin.primitives.push_back({engine::ShapeStyle::Of(engine::ShapeKind::Circle), {0.08f, 0.08f, 0.84f, 0.84f}, 0});
    coin.primitives.back().style.fillColor = GOLD;
    coin.primitives.push_back({engine::ShapeStyle::Of(engine::ShapeKind::Star), {0.25f, 0.25f, 0.5f, 0.5f}, 0});
    coin.primitives.back().style.fillColor = {1.0f, 0.95f, 0.7f, 1.0f};
    engine::SpriteRegistry::Register(engine::Sprite::FromIcon("coin", coin));

    engine::CompoundIcon star;
    star.primitives.push_back({engine::ShapeStyle::Of(engine::ShapeKind::Star), {0, 0, 1, 1}, 0});
    star.primitives.back().style.fillColor = GOLD;
    star.primitives.back().style.borderWidth = 0.06f;
    star.primitives.back().style.borderColor = GOLD_DARK;
    engine::SpriteRegistry::Register(engine::Sprite::FromIcon("star", star));

    engine::CompoundIcon clock;
    clock.primitives.push_back({engine::ShapeStyle::Of(engine::ShapeKind::Circle), {0, 0, 1, 1}, 0});
    // White, so that the dial in AddBars shows the tint it is given.
    clock.primitives.back().style.fillColor = WHITE;
    engine::SpriteRegistry::Register(engine::Sprite::FromIcon("clock", clock));

    engine::CompoundIcon heart;
    heart.primitives.push_back({engine::ShapeStyle::Of(engine::ShapeKind::Heart), {0, 0, 1, 1}, 0});
    heart.primitives.back().style.fillColor = {0.98f, 0.33f, 0.45f, 1.0f};
    engine::SpriteRegistry::Register(engine::Sprite::FromIcon("heart", heart));
}

void AddTopBar(RectTransform& root) {
    RectTransform& bar = Box(root.GetTransform(), "TopBar", {0.5f, 1.0f}, {0, -130}, {1000, 150});
    // The radius of 75 is half the height of 150, which makes both ends half circles.
    RoundedPanel(bar, {0.29f, 0.36f, 0.72f, 0.92f}, 75, WHITE, 6);
    Label(bar, "<sprite name=coin> 1,250    <sprite name=star> 36    <sprite name=heart> 5", 64, WHITE);
}

void AddButton(RectTransform& parent, const std::string& caption, float x, Color face, bool pressed, bool disabled) {
    // x counts from the panel's middle: steps of 320 with a width of 280 leave gaps of 40.
    RectTransform& rect = Box(parent.GetTransform(), caption, {0.5f, 1.0f}, {x, -120}, {280, 130});
    engine::Shape& shape = RoundedPanel(rect, face, 40, disabled ? Color{0.6f, 0.6f, 0.6f, 1} : GREEN_DARK, 6);
    shape.SetGradient(engine::GradientDirection::Vertical, {face.r * 0.8f, face.g * 0.8f, face.b * 0.8f, 1.0f});
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&shape);
    button.SetInteractable(!disabled);
    // A still picture cannot hold a finger down, so the pressed look is the tint it would get.
    if (pressed) shape.SetColor(Color{face.r * 0.78f, face.g * 0.78f, face.b * 0.78f, 1.0f});
    // Runs after the pressed tint, so disabled wins if both are asked for.
    if (disabled) shape.SetColor({0.75f, 0.75f, 0.78f, 1.0f});
    Label(rect, caption, 54, WHITE).SetOutline(0.15f, GREEN_DARK);
}

void AddBars(RectTransform& parent) {
    RectTransform& track = Box(parent.GetTransform(), "ProgressTrack", {0.5f, 1.0f}, {-130, -290}, {560, 60});
    RoundedPanel(track, {0.85f, 0.86f, 0.92f, 1.0f}, 30, WHITE, 0).ClearShadow();
    RectTransform& fill = RectTransform::Create("Fill", track.GetTransform());
    fill.SetAnchors({0, 0}, {1, 1});
    // On stretched anchors -12 takes 6 from each side, so the fill area measures 548 by 48 inside
    // the 560 by 60 track.
    fill.SetSizeDelta({-12, -12});
    auto& bar = fill.GetGameObject().AddComponent<engine::Image>();
    bar.SetColor(GREEN);
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    // Matches the typed text 650 / 1000 below; neither is computed from the other.
    bar.SetFillAmount(0.65f);
    Label(track, "650 / 1000", 38, INK);

    RectTransform& ringBox = Box(parent.GetTransform(), "Ring", {0.5f, 1.0f}, {250, -290}, {130, 130});
    auto& ring = ringBox.GetGameObject().AddComponent<engine::Shape>();
    ring.SetKind(engine::ShapeKind::Ring);
    ring.SetColor(BLUE);
    ring.SetArcFill(0.7f);

    RectTransform& radialBox = Box(parent.GetTransform(), "Radial", {0.5f, 1.0f}, {390, -290}, {130, 130});
    auto& radial = radialBox.GetGameObject().AddComponent<engine::Image>();
    radial.SetSprite(engine::SpriteRegistry::Find("clock"));
    radial.SetColor({1.0f, 0.55f, 0.25f, 1.0f});
    radial.SetType(engine::ImageType::Filled);
    radial.SetFillMethod(engine::FillMethod::Radial360);
    radial.SetFillAmount(0.4f);
}

void AddRichText(RectTransform& parent) {
    RectTransform& rect = Box(parent.GetTransform(), "Story", {0.5f, 1.0f}, {0, -450}, {900, 140});
    auto& text = Label(rect, "Match three <sprite name=star> to earn <sprite name=coin> and "
                             "<color=#FF6A3D>win</color> the <color=#3D8BFF>chest</color>!",
                       46, INK);
    text.SetWordWrap(true);
}

void AddScrollList(RectTransform& parent) {
    RectTransform& viewport = Box(parent.GetTransform(), "Viewport", {0.5f, 1.0f}, {0, -650}, {920, 220});
    RoundedPanel(viewport, {0.93f, 0.94f, 0.99f, 1.0f}, 30, WHITE, 0).ClearShadow();
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    RectTransform& content = RectTransform::Create("Content", viewport.GetTransform());
    // Both x anchors are 0, so the width set below is absolute, while y runs from 0 to 1 and
    // follows the viewport's height.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    // Eight cards of 180, seven gaps of 24 and two paddings of 24 make 1440 + 168 + 48 = 1656, so
    // 1700 holds them with 44 to spare. The width is not computed, so more cards need a larger
    // number. The viewport shows 920, leaving 780 to scroll.
    content.SetSizeDelta({1700, 0});
    auto& layout = content.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(24);
    // Top and bottom paddings of 20 leave 220 - 40 = 180, the height of a card.
    layout.SetPadding({24, 24, 20, 20});
    // Otherwise the spare width would be shared out among the cards.
    layout.SetChildForceExpandWidth(false);
    const Color cards[] = {{0.98f, 0.45f, 0.45f, 1}, {0.99f, 0.75f, 0.3f, 1}, {0.4f, 0.8f, 0.5f, 1},
                           {0.35f, 0.65f, 0.98f, 1}, {0.7f, 0.5f, 0.95f, 1}, {0.95f, 0.5f, 0.8f, 1},
                           {0.3f, 0.8f, 0.8f, 1}, {0.9f, 0.6f, 0.4f, 1}};
    int index = 1;
    for (const Color& color : cards) {
        RectTransform& card = RectTransform::Create("Card" + std::to_string(index), content.GetTransform());
        card.SetSizeDelta({180, 180});
        RoundedPanel(card, color, 28, WHITE, 5).ClearShadow();
        // The count starts at 1, so the captions run from Lv 5 to Lv 40.
        Label(card, "Lv " + std::to_string(index * 5), 44, WHITE);
        ++index;
    }
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetVertical(false);
}

}  // namespace

void BuildSampleUi(engine::Scene& scene) {
    RegisterSampleIcons();
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetMatchWidthOrHeight(0.5f);
    RectTransform& root = RectTransform::Of(canvasObject);

    RectTransform& title = Box(root.GetTransform(), "Title", {0.5f, 1.0f}, {0, -330}, {1000, 200});
    Label(title, "Brimvale", 150, WHITE).SetOutline(0.2f, {0.25f, 0.3f, 0.65f, 1.0f});
    AddTopBar(root);

    // Anchored at the bottom middle, so y counts upward here: the centre at 470 less half the
    // height, 410, leaves 60 below the panel.
    RectTransform& panel = Box(root.GetTransform(), "Panel", {0.5f, 0.0f}, {0, 470}, {1000, 820});
    RoundedPanel(panel, PANEL, 60, {0.95f, 0.85f, 0.6f, 1.0f}, 8);
    AddButton(panel, "Play", -320, GREEN, false, false);
    AddButton(panel, "Pressed", 0, GREEN, true, false);
    AddButton(panel, "Locked", 320, GREEN, false, true);
    AddBars(panel);
    AddRichText(panel);
    AddScrollList(panel);
}

}  // namespace brimvale
