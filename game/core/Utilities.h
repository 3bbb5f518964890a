// Colour helpers of the game's own screens.
#pragma once

#include "engine/math/Color.h"

class Utilities {
public:
    Utilities() = delete;

    // The grey of the same luminance, alpha kept: (Y, Y, Y, alpha) with
    // Y = 0.299 R + 0.587 G + 0.114 B.
    static engine::Color ConvertToGrayScale(engine::Color color);
};
