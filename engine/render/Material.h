// How a mesh renderer shades its mesh. Colours are given as they should look on screen (sRGB);
// lighting happens in linear space and the result is encoded back for display.
#pragma once

#include "engine/math/Color.h"

namespace engine {

struct Material {
    Color color = Color::White();
    // 0 none .. 1 full strength of the highlight.
    float specular = 0.25f;
    // Blinn-Phong exponent: larger is a smaller, sharper highlight.
    float shininess = 32.0f;
    // Added after lighting, unaffected by light and shadow.
    Color emission = Color::Black();

    constexpr bool operator==(const Material&) const = default;
};

}  // namespace engine
