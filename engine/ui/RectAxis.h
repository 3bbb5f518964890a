// Axes and edges of a rect transform.
#pragma once

#include <cstdint>

namespace engine {

enum class RectAxis : std::uint8_t { Horizontal, Vertical };

enum class RectEdge : std::uint8_t { Left, Right, Top, Bottom };

}  // namespace engine
