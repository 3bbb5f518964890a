// An icon made of signed-distance primitives drawn in order (later on top): a coin is a circle,
// a ring and a star. Plain data, so icon sets are tables. Each primitive's box is a fraction of
// the icon box (0..1, lower-left origin); lengths in its style (radii, borders, shadow offset
// and blur, rounding) are fractions of the icon's shorter side, so icons look the same at any
// size.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ShapeStyle.h"

namespace engine {

struct IconPrimitive {
    ShapeStyle style;
    Rect box{0.0f, 0.0f, 1.0f, 1.0f};
    // Counter-clockwise about the box centre.
    float rotationDegrees = 0.0f;
};

struct CompoundIcon {
    // The icon's natural size in canvas units (its sprite's size, and its aspect ratio).
    Vector2 size{100.0f, 100.0f};
    std::vector<IconPrimitive> primitives;
};

}  // namespace engine
