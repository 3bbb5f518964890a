// An axis-aligned rectangle: position of its lower-left corner and its size.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Sizes are not checked: a negative width puts XMax left of x and makes Contains false for every
// point.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h) : x(xValue), y(yValue), width(w), height(h) {}

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The left and lower edges count, the right and upper ones do not, so neighbours do not both
    // claim a shared edge: Rect(0, 0, 10, 10) holds (0, 0) but not (10, 5).
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
