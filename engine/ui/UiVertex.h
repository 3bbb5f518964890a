// One vertex of the UI mesh. A single shader draws everything; `params0.x` picks what a
// primitive is:
//   Solid     colour only
//   Textured  colour * the image texture at `uv`
//   Text      colour from the font atlas's signed distance at `uv`; params0.z outline width
//             (distance units), color2 the outline colour
//   Shape     a signed-distance shape evaluated at `uv` (shape-local position, canvas units,
//             origin at the shape's centre); params0 = (mode, kind, border width, blur),
//             params1 = (half width, half height, kind values...), params2 = kind values,
//             color2 the border colour
// `clip` is the screen rectangle (x0, y0, x1, y1) outside which nothing of it shows.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

enum class UiDrawMode : std::uint8_t { Solid = 0, Textured = 1, Text = 2, Shape = 3 };

// Shape kinds as the shader knows them.
enum class UiShapeCode : std::uint8_t { RoundedRect = 0, Ellipse = 1, Ring = 2, Star = 3, Triangle = 4, Heart = 5 };

inline constexpr std::array<float, 4> UI_NO_CLIP{-1.0e9f, -1.0e9f, 1.0e9f, 1.0e9f};

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    std::uint32_t color = 0xFFFFFFFFu;
    std::uint32_t color2 = 0u;
    std::array<float, 4> params0{};
    std::array<float, 4> params1{};
    std::array<float, 4> params2{};
    std::array<float, 4> clip = UI_NO_CLIP;
};

static_assert(sizeof(UiVertex) == 88, "the renderer's attribute layout assumes a packed vertex");

constexpr float UiModeValue(UiDrawMode mode) { return static_cast<float>(mode); }

}  // namespace engine
