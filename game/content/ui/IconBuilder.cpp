/*
 * Turns parts given in unit coordinates into one flat, back-to-front list of primitives. Body maps
 * a shape through the current frame, colours it as if lit from above, then derives a larger rim
 * and a shadow from the result; Detail only maps and paints. Build puts all shadows first, then
 * each layer's rims followed by its paints, so parts of a layer merge and later layers lie on top.
 * Frame affects only the calls after it, while Turn rotates everything at Build.
 */
#include "game/content/ui/IconBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace {

using engine::IconPrimitive;
using engine::Rect;
using engine::ShapeKind;
using engine::ShapeStyle;
using engine::Vector2;

Rect Expanded(const Rect& box, float amount) {
    return {box.x - amount, box.y - amount, box.width + 2.0f * amount, box.height + 2.0f * amount};
}

Rect Scaled(const Rect& box, float factor) {
    Vector2 centre = box.Center();
    return IconBuilder::Centred(centre.x, centre.y, box.width * factor, box.height * factor);
}

// The tip radius the painter fits a star into its box with.
float StarRadius(const ShapeStyle& style, Vector2 half) {
    int points = std::max(style.points, 3);
    float ratio = std::clamp(style.innerRatio, 0.05f, 1.0f);
    float step = engine::Mathf::PI / static_cast<float>(points);
    float xExtent = 0.0f;
    float top = -1.0f;
    float bottom = 1.0f;
    // Walks the outline of a star with tip radius 1: even steps are tips, odd ones notches, and
    // angle 0 points up.
    for (int i = 0; i < 2 * points; ++i) {
        float radius = (i % 2 == 0) ? 1.0f : ratio;
        float angle = step * static_cast<float>(i);
        xExtent = std::max(xExtent, std::fabs(radius * std::sin(angle)));
        top = std::max(top, radius * std::cos(angle));
        bottom = std::min(bottom, radius * std::cos(angle));
    }
    // Five tips reach 0.951 sideways and 1.809 from top to bottom, so half sizes of 0.5 allow
    // radius 0.526 by width and 0.553 by height; the smaller fits. The lower limits avoid dividing
    // by zero.
    return std::min(half.x / std::max(xExtent, 1e-3f), 2.0f * half.y / std::max(top - bottom, 1e-3f));
}

// Scales the lengths of a style drawn inside a frame `factor` times the icon's size.
ShapeStyle ScaledStyle(ShapeStyle style, float factor) {
    // Only lengths are scaled; innerRatio is a proportion and points a count, so both stay.
    style.radii = {style.radii.topLeft * factor, style.radii.topRight * factor, style.radii.bottomRight * factor,
                   style.radii.bottomLeft * factor};
    style.borderWidth *= factor;
    style.rounding *= factor;
    return style;
}

Vector2 Rotated(Vector2 p, Vector2 about, float degrees) {
    float radians = degrees * engine::Mathf::DEG2RAD;
    float c = std::cos(radians);
    float s = std::sin(radians);
    Vector2 d = p - about;
    return about + Vector2{c * d.x - s * d.y, s * d.x + c * d.y};
}

// Light falls from above whatever a part's turn: its gradient runs along whichever of its axes
// is near the icon's vertical, and a diagonal part takes the middle of its tone.
void LitFromAbove(ShapeStyle& style, const IconTone& tone, float degrees) {
    // Within this of an axis (cos 31 degrees) a part counts as upright or lying.
    constexpr float NEAR_AXIS = 0.857f;
    float radians = degrees * engine::Mathf::DEG2RAD;
    // The icon's up direction in the part's own frame.
    float up = std::cos(radians);
    float side = std::sin(radians);
    if (std::fabs(up) >= NEAR_AXIS) {
        style.gradient = engine::GradientDirection::Vertical;
        // Past a quarter turn the part's own top faces down, so the two colours swap to keep the
        // light end up.
        style.fillColor = up > 0.0f ? tone.light : tone.base;
        style.gradientColor = up > 0.0f ? tone.base : tone.light;
        return;
    }
    if (std::fabs(side) >= NEAR_AXIS) {
        // A horizontal gradient runs from the fill colour at the left to the right.
        style.gradient = engine::GradientDirection::Horizontal;
        // At 90 degrees the part's left side faces down and takes the base colour; at -90 it faces
        // up and takes the light one.
        style.fillColor = side > 0.0f ? tone.base : tone.light;
        style.gradientColor = side > 0.0f ? tone.light : tone.base;
        return;
    }
    style.gradient = engine::GradientDirection::None;
    style.fillColor = engine::Color::LerpUnclamped(tone.light, tone.base, 0.45f);
}

// The primitive grown by `amount` all round (its rim): exact for every kind but the heart.
IconPrimitive Grown(IconPrimitive primitive, float amount) {
    ShapeStyle& style = primitive.style;
    Vector2 half = primitive.box.Size() * 0.5f;
    switch (style.kind) {
        case ShapeKind::RoundedRect:
            // Radii grow with the box, which keeps the rim's corners concentric with the fill's.
            style.radii = {style.radii.topLeft + amount, style.radii.topRight + amount,
                           style.radii.bottomRight + amount, style.radii.bottomLeft + amount};
            break;
        case ShapeKind::Ring: {
            float outer = std::min(half.x, half.y);
            // The hole shrinks by the same amount as the outside grows: outer 0.25, ratio 0.6 and
            // amount 0.01 give 0.14 / 0.26, about 0.54. A hole smaller than the amount closes at
            // 0.
            style.innerRatio = std::max(style.innerRatio * outer - amount, 0.0f) / (outer + amount);
            break;
        }
        case ShapeKind::Star: {
            float radius = StarRadius(style, half);
            // Padding the box evenly would not widen a star evenly, so its box is scaled by the
            // growth of the tip radius; returning here skips the padding below.
            primitive.box = Scaled(primitive.box, (radius + amount) / std::max(radius, 1e-4f));
            style.rounding += amount;
            return primitive;
        }
        case ShapeKind::Triangle: style.rounding += amount; break;
        case ShapeKind::Circle:
        case ShapeKind::Capsule:
        case ShapeKind::Heart: break;
    }
    primitive.box = Expanded(primitive.box, amount);
    return primitive;
}

}  // namespace

IconPrimitive IconBuilder::Placed(ShapeStyle shape, Rect box, float degrees) const {
    // Boxes may stretch in a frame that is not square, but radii, borders and rounding follow its
    // shorter side.
    float factor = std::min(frame_.width, frame_.height);
    Rect placed{frame_.x + box.x * frame_.width, frame_.y + box.y * frame_.height, box.width * frame_.width,
                box.height * frame_.height};
    return {ScaledStyle(shape, factor), placed, degrees};
}

IconBuilder::Layer& IconBuilder::Current() {
    // Opens the first layer on demand, so an icon can start without NextLayer.
    if (layers_.empty()) layers_.emplace_back();
    return layers_.back();
}

IconBuilder& IconBuilder::Body(const ShapeStyle& shape, Rect box, const IconTone& tone, float degrees) {
    IconPrimitive fill = Placed(shape, box, degrees);
    LitFromAbove(fill.style, tone, degrees);

    // Grown after placing, so RIM has the same width in every frame.
    IconPrimitive rim = Grown(fill, RIM);
    rim.style.gradient = engine::GradientDirection::None;
    rim.style.fillColor = tone.rim;

    IconPrimitive shadow = rim;
    // The clear fill leaves just the shadow visible; it goes to a list drawn before all layers, so
    // no part's shadow falls on another part.
    shadow.style.fillColor = engine::Color::Clear();
    shadow.style.shadow = true;
    shadow.style.shadowOffset = SHADOW_OFFSET;
    shadow.style.shadowBlur = SHADOW_BLUR;
    shadow.style.shadowColor = SHADOW_COLOR;

    shadows_.push_back(shadow);
    Current().rims.push_back(rim);
    Current().paints.push_back(fill);
    return *this;
}

IconBuilder& IconBuilder::Stroke(Vector2 from, Vector2 to, float thickness, const IconTone& tone) {
    Vector2 d = to - from;
    Vector2 mid = (from + to) * 0.5f;
    // Equal points give atan2(0, 0), which is 0, and a box as long as it is thick: a dot.
    float degrees = std::atan2(d.y, d.x) * engine::Mathf::RAD2DEG;
    return Body(engine::ShapeStyle::Of(ShapeKind::Capsule), Centred(mid.x, mid.y, d.Magnitude() + thickness, thickness),
                tone, degrees);
}

IconBuilder& IconBuilder::Detail(const ShapeStyle& shape, Rect box, engine::Color color, float degrees) {
    IconPrimitive detail = Placed(shape, box, degrees);
    detail.style.fillColor = color;
    Current().paints.push_back(detail);
    return *this;
}

IconBuilder& IconBuilder::Plate(const ShapeStyle& shape, Rect box, const IconTone& tone, float degrees) {
    ShapeStyle style = shape;
    style.gradient = engine::GradientDirection::Vertical;
    style.gradientColor = tone.base;
    // As part of the style this width shrinks with the frame, unlike a Body's rim.
    style.borderWidth = PLATE_RIM;
    style.borderColor = tone.rim;
    return Detail(style, box, tone.light, degrees);
}

IconBuilder& IconBuilder::DetailStroke(Vector2 from, Vector2 to, float thickness, engine::Color color) {
    Vector2 d = to - from;
    Vector2 mid = (from + to) * 0.5f;
    float degrees = std::atan2(d.y, d.x) * engine::Mathf::RAD2DEG;
    return Detail(engine::ShapeStyle::Of(ShapeKind::Capsule),
                  Centred(mid.x, mid.y, d.Magnitude() + thickness, thickness), color, degrees);
}

IconBuilder& IconBuilder::Shine(Rect box, float degrees, float alpha) {
    return Detail(engine::ShapeStyle::Of(ShapeKind::Capsule), box, {1.0f, 1.0f, 1.0f, alpha}, degrees);
}

IconBuilder& IconBuilder::Glow(Rect box, engine::Color color, float blur) {
    IconPrimitive glow = Placed(engine::ShapeStyle::Of(ShapeKind::Circle), box, 0.0f);
    glow.style.fillColor = engine::Color::Clear();
    glow.style.shadow = true;
    glow.style.shadowOffset = {0.0f, 0.0f};
    glow.style.shadowBlur = blur;
    glow.style.shadowColor = color;
    // Goes among the layer's paints, not the shadows, so it can lie over parts added earlier.
    Current().paints.push_back(glow);
    return *this;
}

IconBuilder& IconBuilder::NextLayer() {
    layers_.emplace_back();
    return *this;
}

IconBuilder& IconBuilder::Frame(Rect frame) {
    frame_ = frame;
    return *this;
}

IconBuilder& IconBuilder::Turn(float degrees) {
    turn_ = degrees;
    return *this;
}

engine::CompoundIcon IconBuilder::Build() const {
    engine::CompoundIcon icon;
    auto add = [&](const std::vector<IconPrimitive>& primitives) {
        icon.primitives.insert(icon.primitives.end(), primitives.begin(), primitives.end());
    };
    add(shadows_);
    for (const Layer& layer : layers_) {
        add(layer.rims);
        add(layer.paints);
    }
    if (turn_ == 0.0f) return icon;
    for (IconPrimitive& primitive : icon.primitives) {
        // Each centre moves round the middle of the unit box and the primitive turns by the same
        // angle, so the icon turns as one piece: (0.5, 0.9) at 90 degrees goes to (0.1, 0.5).
        Vector2 centre = Rotated(primitive.box.Center(), {0.5f, 0.5f}, turn_);
        primitive.box = Centred(centre.x, centre.y, primitive.box.width, primitive.box.height);
        primitive.rotationDegrees += turn_;
    }
    return icon;
}
