// What a text does when it does not fit its rect.
#pragma once

#include <cstdint>

namespace engine {

enum class TextOverflow : std::uint8_t {
    // Lines run past the rect.
    Overflow,
    // Lines that do not fit the rect's height are left out.
    Truncate,
    // The font size shrinks (down to the minimum) until the text fits.
    Shrink,
};

}  // namespace engine
