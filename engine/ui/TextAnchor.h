// Where content sits inside a rect: text alignment and a layout group's child alignment.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions of the rect: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr Vector2 AnchorFraction(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    int column = index % 3;
    int row = index / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace engine
