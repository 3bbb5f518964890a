/*
 * Builds the game's widgets by adding child rects, shapes, texts and buttons to a rect the caller
 * supplies. The helpers at the top place a child and give it a shape, gradient, icon or gloss; the
 * UiStyle methods combine them, and Popup uses Ribbon, which like most of the others uses Caption.
 * Sizes are worked out from rect.Size() during the call, so the rect needs its final size
 * beforehand: anchored children follow a later resize, but fonts, radii and icons do not. Children
 * draw in the order they are created.
 */
#include "game/content/ui/UiStyle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/SpriteRegistry.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Shape;
using engine::Vector2;

constexpr Color GLOSS{1.0f, 1.0f, 1.0f, 0.30f};
// Shared by button lips and ribbons, so their shadows fall alike.
constexpr Vector2 DROP{0.0f, -8.0f};
constexpr float DROP_BLUR = 14.0f;

// A child filling `parent`, its corners moved by `min` (lower left) and `max` (upper right).
RectTransform& Fill(RectTransform& parent, const std::string& name, Vector2 min = {}, Vector2 max = {}) {
    RectTransform& rect = RectTransform::Create(name, parent.GetTransform());
    // Anchored to both corners, the child follows its parent's size and the offsets act as
    // margins: a positive `min` and a negative `max` shrink it.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin(min);
    rect.SetOffsetMax(max);
    return rect;
}

// A child of `size` whose centre is `offset` from the point `anchor` of its parent.
RectTransform& Pin(RectTransform& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size) {
    RectTransform& rect = RectTransform::Create(name, parent.GetTransform());
    // With both anchors on one point the size delta is the full size, whatever the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return rect;
}

Shape& AddShape(RectTransform& rect, engine::ShapeKind kind, Color color) {
    auto& shape = rect.GetGameObject().AddComponent<Shape>();
    shape.SetKind(kind);
    shape.SetColor(color);
    return shape;
}

Shape& Rounded(RectTransform& rect, float radius, Color color) {
    Shape& shape = AddShape(rect, engine::ShapeKind::RoundedRect, color);
    shape.SetCornerRadius(radius);
    return shape;
}

// Adds the lower colour to a shape whose own colour is already the upper one. A border of 0 leaves
// the border untouched and `rim` unused.
void Dress(Shape& shape, Color bottom, float border, Color rim) {
    shape.SetGradient(engine::GradientDirection::Vertical, bottom);
    if (border > 0.0f) shape.SetBorder(border, rim);
}

engine::Image& AddIcon(RectTransform& rect, const std::string& sprite) {
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    // Looked up once, here, so the sprite has to be registered before the widget is built.
    image.SetSprite(engine::SpriteRegistry::Find(sprite));
    image.SetPreserveAspect(true);
    // Taps pass through to the widget beneath; callers whose icon is itself the button switch this
    // back on.
    image.SetRaycastTarget(false);
    return image;
}

// A soft shine over the upper part of a face.
void AddGloss(RectTransform& parent, float inset) {
    RectTransform& rect = RectTransform::Create("Gloss", parent.GetTransform());
    // Covers the upper 45 percent of the face and grows with it.
    rect.SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
    rect.SetOffsetMin({inset * 2.0f, 0.0f});
    rect.SetOffsetMax({-inset * 2.0f, -inset});
    AddShape(rect, engine::ShapeKind::Capsule, GLOSS).SetRaycastTarget(false);
}

}  // namespace

// Returns a reference to a shared constant; StyledButton::Setup makes its own copy.
const ButtonLook& UiStyle::LookFor(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary: return PRIMARY_BUTTON;
        case ButtonKind::Secondary: return SECONDARY_BUTTON;
        case ButtonKind::Red: return RED_BUTTON;
        case ButtonKind::Disabled: return DISABLED_BUTTON;
    }
    // Reached only by a value outside the four cases.
    return PRIMARY_BUTTON;
}

engine::Text& UiStyle::Caption(RectTransform& parent, const std::string& text, float size, Color color, Color outline,
                               float outlineWidth) {
    RectTransform& rect = Fill(parent, "Caption");
    auto& label = rect.GetGameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    // Longer texts (other languages) shrink to fit instead of spilling out of their widget.
    label.SetWordWrap(false);
    label.SetOverflow(engine::TextOverflow::Shrink);
    // The limit for shrinking: a caption of size 40 goes no lower than 20.
    label.SetMinFontSize(size * 0.5f);
    if (outlineWidth > 0.0f) label.SetOutline(outlineWidth, outline);
    return label;
}

StyledButton& UiStyle::Button(RectTransform& rect, ButtonKind kind, const std::string& caption,
                              const std::string& icon) {
    const ButtonLook& look = LookFor(kind);
    Vector2 size = rect.Size();
    float height = size.y - StyledButton::LIP;
    // The lip sits on the button's own rect and the face on a child, so the face can sink while
    // the lip stays.
    Shape& lip = AddShape(rect, engine::ShapeKind::Capsule, look.lip);
    lip.SetBorder(5.0f, look.rim);
    lip.SetShadow(DROP, DROP_BLUR, SHADOW);
    // Half the height up to 44: a height of 60 gives 30, a height of 100 gives 44.
    lip.SetCornerRadius(std::min(size.y * 0.5f, 44.0f));
    // Wide buttons use that radius instead of full round ends: 200 by 100 becomes a rounded rect,
    // 150 by 100 stays a capsule.
    if (size.x > size.y * 1.6f) lip.SetKind(engine::ShapeKind::RoundedRect);

    RectTransform& faceRect = Fill(rect, "Face");
    // Takes kind and radius from the lip, so this has to follow the choice above for the two
    // outlines to match.
    Shape& face = AddShape(faceRect, lip.Style().kind, look.top);
    face.SetCornerRadius(lip.Style().radii.topLeft);
    Dress(face, look.bottom, 5.0f, look.rim);
    // The lip alone takes the taps; it covers the whole button and does not move when pressed.
    face.SetRaycastTarget(false);
    AddGloss(faceRect, 10.0f);

    float iconRoom = 0.0f;
    engine::Image* image = nullptr;
    if (!icon.empty()) {
        float side = height * 0.82f;
        // For a face height of 100 the icon is 82 wide with a margin of 20, so its centre is at
        // 61.
        image = &AddIcon(Pin(faceRect, "Icon", {0.0f, 0.5f}, {height * 0.2f + side * 0.5f, 0.0f}, {side, side}), icon);
        // Uses 0.8 of the side, so the caption's area begins a little under the icon's right edge:
        // at 85.6, where the icon ends at 102.
        iconRoom = height * 0.2f + side * 0.8f;
    }
    // A child of the face, like the icon and the gloss, so that all of them sink with it.
    engine::Text& text = Caption(faceRect, caption, height * 0.46f, WHITE, look.rim, 0.5f);
    RectTransform::Of(text.GetGameObject()).SetOffsetMin({iconRoom, 0.0f});

    auto& button = rect.GetGameObject().AddComponent<StyledButton>();
    button.SetTargetGraphic(&lip);
    // Also moves the face up by LIP, replacing the zero offsets from Fill.
    button.Setup(lip, face, &text, image, look, DISABLED_BUTTON);
    // Comes after Setup, when the parts and the disabled look are in place.
    if (kind == ButtonKind::Disabled) button.SetInteractable(false);
    return button;
}

void UiStyle::Ribbon(RectTransform& rect, const std::string& text, const RibbonLook& look) {
    Vector2 size = rect.Size();
    float drop = size.y * 0.3f;
    // For a height of 100 the tail is 80 by 66, centred 24 outside the band's end and 34 below its
    // middle. Before the tilt, 16 of its width stays behind the band and 17 of its height shows
    // below.
    Vector2 tail{size.y * 0.8f, size.y * 0.66f};
    for (float side : {-1.0f, 1.0f}) {
        // -1 is the left end and 1 the right; multiplying by `side` mirrors every offset.
        Vector2 anchor{side < 0.0f ? 0.0f : 1.0f, 0.5f};
        RectTransform& tailRect = Pin(rect, "Tail", anchor, {side * tail.x * 0.3f, -drop - 4.0f}, tail);
        // Tails droop outwards.
        tailRect.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -side * 10.0f});
        Shape& end = Rounded(tailRect, 10.0f, look.tail);
        Dress(end, Color{look.tail.r * 0.85f, look.tail.g * 0.85f, look.tail.b * 0.85f, 1.0f}, 5.0f, look.rim);
        end.SetShadow(DROP, DROP_BLUR, SHADOW);
        // The fold where the band turns under into the tail.
        RectTransform& fold =
            Pin(rect, "Fold", {anchor.x, 0.0f}, {-side * drop * 0.5f, -drop * 0.5f + 3.0f}, {drop, drop});
        Shape& shade = AddShape(fold, engine::ShapeKind::Triangle, look.rim);
        // The style is copied, changed and set back whole, so the kind and other settings stay.
        engine::ShapeStyle style = shade.Style();
        // The half turn below puts the flat side up against the band and moves this corner to the
        // opposite side, so on both ends the point lies at the outer bottom.
        style.apex = side < 0.0f ? 1.0f : 0.0f;
        shade.SetStyle(style);
        fold.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    }
    // Children draw in order: the band goes over its tails.
    RectTransform& bandRect = Fill(rect, "Band");
    Shape& band = Rounded(bandRect, 16.0f, look.top);
    Dress(band, look.bottom, 5.0f, look.rim);
    band.SetShadow(DROP, DROP_BLUR, SHADOW);
    AddGloss(bandRect, 8.0f);
    // Narrows the title's area by 0.3 of the height on each side, so a long title shrinks before
    // it reaches the band's ends.
    RectTransform& room = Fill(bandRect, "Room", {size.y * 0.3f, 0.0f}, {-size.y * 0.3f, 0.0f});
    Caption(room, text, size.y * 0.46f, WHITE, look.rim, 0.55f);
}

// Returns the empty content rect for the caller to fill; it is created last and so draws over the
// panel and the ribbon.
RectTransform& UiStyle::Popup(RectTransform& rect, const std::string& title, const RibbonLook& ribbon) {
    Vector2 size = rect.Size();
    Shape& frame = Rounded(rect, 60.0f, PANEL_RIM);
    frame.SetBorder(6.0f, PANEL_EDGE);
    frame.SetShadow({0.0f, -16.0f}, 34.0f, SHADOW);
    RectTransform& inner = Fill(rect, "Inner", {18.0f, 24.0f}, {-18.0f, -18.0f});
    // No border here: the frame behind shows as the rim, 18 wide at the top and sides and 24 at
    // the bottom.
    Dress(Rounded(inner, 46.0f, PANEL), PANEL_LOW, 0.0f, PANEL_RIM);

    float ribbonHeight = 116.0f;
    RectTransform& band = Pin(rect, "Ribbon", {0.5f, 1.0f}, {0.0f, 4.0f}, {size.x * 0.66f, ribbonHeight});
    Ribbon(band, title, ribbon);
    RectTransform& close = Pin(rect, "Close", {1.0f, 1.0f}, {0.0f, 0.0f}, {88.0f, 88.0f});
    // This image is the button's only graphic, so it has to take the taps itself.
    AddIcon(close, "close").SetRaycastTarget(true);
    close.GetGameObject().AddComponent<engine::Button>();
    // The top margin is 58 + 40 = 98. The ribbon's band, raised by 4, hangs 54 below the edge,
    // which leaves 44 as on the other sides.
    return Fill(rect, "Content", {44.0f, 44.0f}, {-44.0f, -(ribbonHeight * 0.5f + 40.0f)});
}

UiProgressBar& UiStyle::ProgressBar(RectTransform& rect, float fill, const BarLook& look, const std::string& icon,
                                    const std::string& label) {
    Vector2 size = rect.Size();
    Shape& track = AddShape(rect, engine::ShapeKind::Capsule, TRACK);
    track.SetBorder(4.0f, {1.0f, 1.0f, 1.0f, 0.9f});
    constexpr float INSET = 6.0f;
    RectTransform& fillRect = Fill(rect, "Fill");
    Dress(AddShape(fillRect, engine::ShapeKind::Capsule, look.top), look.bottom, 3.0f, look.rim);
    // Belongs to the fill, so it shortens with it and disappears when the bar is empty.
    AddGloss(fillRect, 6.0f);
    auto& bar = rect.GetGameObject().AddComponent<UiProgressBar>();
    // Replaces the stretched anchors from Fill with ones fixed at the left, so the bar can set the
    // width.
    bar.Setup(fillRect, INSET);
    bar.SetFill(fill);
    if (!icon.empty()) {
        // Larger than the bar on purpose: at height 40 the icon is 68 wide and spans -30 to 38,
        // over the bar's left end.
        float side = size.y * 1.7f;
        AddIcon(Pin(rect, "Icon", {0.0f, 0.5f}, {size.y * 0.1f, 0.0f}, {side, side}), icon);
    }
    if (!label.empty()) Caption(rect, label, size.y * 0.56f, WHITE, {0.12f, 0.08f, 0.22f, 1.0f}, 0.5f);
    return bar;
}

engine::Text& UiStyle::Badge(RectTransform& rect, int count) {
    Vector2 size = rect.Size();
    Shape& bubble = AddShape(rect, engine::ShapeKind::Capsule, {1.0f, 0.46f, 0.42f});
    Dress(bubble, DANGER, 5.0f, WHITE);
    bubble.SetShadow({0.0f, -4.0f}, 8.0f, SHADOW);
    // Shows the count as it is, zero included; the returned text lets the caller change it later.
    return Caption(rect, std::to_string(count), size.y * 0.56f, WHITE, RED_BUTTON.rim, 0.45f);
}

engine::Text& UiStyle::Counter(RectTransform& rect, const std::string& icon, const std::string& value, bool withPlus) {
    Vector2 size = rect.Size();
    Shape& pill = AddShape(rect, engine::ShapeKind::Capsule, PILL);
    pill.SetBorder(4.0f, {1.0f, 1.0f, 1.0f, 0.35f});
    float side = size.y * 1.3f;
    AddIcon(Pin(rect, "Icon", {0.0f, 0.5f}, {size.y * 0.25f, 0.0f}, {side, side}), icon);
    engine::Text& text = Caption(rect, value, size.y * 0.56f, WHITE, {0.06f, 0.06f, 0.2f, 1.0f}, 0.4f);
    // The plus button reaches 0.945 heights inwards from the right edge, and the value leaves 0.9
    // of that free.
    float right = withPlus ? size.y * 0.9f : 0.0f;
    // At height 100 the icon ends at 90 and the text starts at 91, just beside it.
    RectTransform::Of(text.GetGameObject()).SetOffsetMin({side * 0.7f, 0.0f});
    RectTransform::Of(text.GetGameObject()).SetOffsetMax({-right, 0.0f});
    if (withPlus) {
        float plus = size.y * 1.05f;
        RectTransform& buy = Pin(rect, "Buy", {1.0f, 0.5f}, {-plus * 0.4f, 0.0f}, {plus, plus});
        AddIcon(buy, "plus").SetRaycastTarget(true);
        buy.GetGameObject().AddComponent<engine::Button>();
    }
    return text;
}

// Gives one button per label, in the same order. The pointers do not own the buttons, which belong
// to the tab objects.
std::vector<engine::Button*> UiStyle::Tabs(RectTransform& rect, const std::vector<std::string>& labels, int selected) {
    std::vector<engine::Button*> tabs;
    // At least 1, so it can always be divided by; with no labels the result is empty.
    float count = static_cast<float>(std::max<std::size_t>(labels.size(), 1));
    float height = rect.Size().y;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // An index outside the list, such as -1, raises no tab.
        bool raised = static_cast<int>(i) == selected;
        RectTransform& tab = RectTransform::Create(labels[i], rect.GetTransform());
        // Equal shares of the width: the second of three runs from 1/3 to 2/3. The offsets below
        // leave 12 units between neighbours.
        tab.SetAnchors({static_cast<float>(i) / count, 0.0f}, {static_cast<float>(i + 1) / count, 1.0f});
        tab.SetOffsetMin({6.0f, 0.0f});
        // Unselected tabs are lower by 16 percent, 84 at a height of 100.
        tab.SetOffsetMax({-6.0f, raised ? 0.0f : -height * 0.16f});
        const ButtonLook& look = raised ? PRIMARY_BUTTON : SECONDARY_BUTTON;
        // The raised tab takes the panel's colours so that it looks joined to it; the radius of 0
        // is replaced next, rounding the top corners only.
        Shape& face = Rounded(tab, 0.0f, raised ? PANEL : look.top);
        face.SetCornerRadii({30.0f, 30.0f, 0.0f, 0.0f});
        Dress(face, raised ? PANEL_LOW : look.bottom, 5.0f, raised ? PANEL_RIM : look.rim);
        Color ink = raised ? INK : WHITE;
        // The raised caption has an outline width of 0, so Caption skips the outline and
        // `look.rim` has no effect there.
        Caption(tab, labels[i], height * (raised ? 0.42f : 0.38f), ink, look.rim, raised ? 0.0f : 0.45f);
        tabs.push_back(&tab.GetGameObject().AddComponent<engine::Button>());
    }
    return tabs;
}
