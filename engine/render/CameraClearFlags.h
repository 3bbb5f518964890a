// What a camera clears before it draws.
#pragma once

#include <cstdint>

namespace engine {

enum class CameraClearFlags : std::uint8_t {
    // Colour to the background colour, and depth.
    SolidColor,
    // Depth only: draws over what earlier cameras left.
    Depth,
    Nothing,
};

}  // namespace engine
