// How a signed-distance shape looks. Shapes are evaluated per pixel, so they stay sharp at any
// size. Lengths are canvas units for a Shape graphic and fractions of the icon's shorter side
// for a compound icon's primitive.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ShapeKind : std::uint8_t {
    // Rounded rectangle: per-corner radii.
    RoundedRect,
    // The box's inscribed ellipse (a circle in a square box).
    Circle,
    // Radii equal to half the shorter side.
    Capsule,
    // A ring inside the box's inscribed circle; an arc of it when arcFill < 1.
    Ring,
    // A star with `points` tips, pointing up, fitted into the box.
    Star,
    // A triangle filling the box: its base is the bottom edge and its top corner sits on the
    // top edge at `apex` (isosceles at 0.5, right-angled at 0 or 1).
    Triangle,
    // A heart fitted into the box.
    Heart,
};

enum class GradientDirection : std::uint8_t { None, Vertical, Horizontal };

struct CornerRadii {
    float topLeft = 0.0f;
    float topRight = 0.0f;
    float bottomRight = 0.0f;
    float bottomLeft = 0.0f;

    static constexpr CornerRadii All(float radius) { return {radius, radius, radius, radius}; }
    constexpr bool operator==(const CornerRadii&) const = default;
};

struct ShapeStyle {
    ShapeKind kind = ShapeKind::RoundedRect;
    // The fill of a compound icon's primitive; a Shape graphic multiplies its colour by it.
    Color fillColor = Color::White();
    CornerRadii radii;

    float borderWidth = 0.0f;
    Color borderColor = Color::Black();

    // With a gradient the fill runs from the fill colour (top, or left) to this colour.
    GradientDirection gradient = GradientDirection::None;
    Color gradientColor = Color::White();

    bool shadow = false;
    Vector2 shadowOffset{0.0f, -6.0f};
    float shadowBlur = 8.0f;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.25f};

    // Ring: inner radius / outer radius. Star: inner radius / tip radius.
    float innerRatio = 0.5f;
    // Ring arc: where it starts (degrees clockwise from the top) and how much of the circle it
    // covers (0..1), running clockwise.
    float arcStart = 0.0f;
    float arcFill = 1.0f;
    // Star tips (3 or more).
    int points = 5;
    // Star and triangle corner rounding.
    float rounding = 0.0f;
    // Triangle: where its top corner lies along the top edge, 0 (left) to 1 (right).
    float apex = 0.5f;

    static ShapeStyle RoundedRect(float radius) {
        ShapeStyle style;
        style.radii = CornerRadii::All(radius);
        return style;
    }
    static ShapeStyle Of(ShapeKind kind) {
        ShapeStyle style;
        style.kind = kind;
        return style;
    }
};

}  // namespace engine
