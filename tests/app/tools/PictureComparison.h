// Compares a rendered picture with its reference picture, forgiving what moves between runs,
// compilers and build types on a software GL driver (edges and glyphs that land a fraction of
// a pixel apart, colours a step or two off) but not a widget that moved, went or changed colour.
//
// A pixel is explained by the other picture when each of its channels lies within the range of
// that channel over the other picture's 3 x 3 neighbourhood around the same place, widened by
// CHANNEL_TOLERANCE: an edge that slid by up to a pixel blends colours found on either side of
// it. A pixel changed when either picture's pixel is not explained by the other (both ways
// round, so something removed is caught as surely as something added). The pictures match
// while at most MAX_CHANGED_SHARE of the pixels changed.
#pragma once

#include <optional>
#include <string>

#include "app/tools/ScreensTool.h"

namespace test {

struct PictureDifference {
    bool sameSize = false;
    int changedPixels = 0;
    // Most pixels that may change for the pictures to match.
    int allowedPixels = 0;
    // The actual picture faded, with the changed pixels in red.
    brimvale::ScreenPicture map;

    bool Matches() const { return sameSize && changedPixels <= allowedPixels; }
};

class PictureComparison {
public:
    PictureComparison() = delete;

    static constexpr int CHANNEL_TOLERANCE = 16;
    static constexpr double MAX_CHANGED_SHARE = 0.0001;

    static PictureDifference Compare(const brimvale::ScreenPicture& actual, const brimvale::ScreenPicture& reference);
};

// Reads a PNG as RGBA; empty when it is missing or unreadable.
std::optional<brimvale::ScreenPicture> LoadPicture(const std::string& path);
bool SavePicture(const std::string& path, const brimvale::ScreenPicture& picture);

}  // namespace test
