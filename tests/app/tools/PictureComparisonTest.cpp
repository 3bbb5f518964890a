// The comparison rule on drawn pictures: what it forgives and what it counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "PictureComparison.h"

namespace {

using brimvale::ScreenPicture;
using test::PictureComparison;

// At 1600 pixels the allowed share rounds down to none.
constexpr int SIDE = 40;
constexpr int SQUARE_SIDE = 10;
constexpr int SQUARE_TOP = 10;
constexpr std::uint8_t BACKGROUND[3] = {200, 200, 200};
constexpr std::uint8_t INK[3] = {20, 40, 200};

// The cases below fill these fields by position, so their order matters; an empty pair of braces
// gives the plain square at 10.
struct Drawing {
    // Left edge of the square in pixels; fractions blend the edge columns as anti-aliasing does.
    float squareLeft = 10.0f;
    // Added to every channel of the square's colour.
    int inkShift = 0;
    // A one-pixel dark line across the bottom.
    bool line = false;
};

ScreenPicture Draw(const Drawing& drawing) {
    // Filled with 255 so that alpha stays opaque; the loops set only the colours.
    ScreenPicture picture{SIDE, SIDE, std::vector<std::uint8_t>(SIDE * SIDE * 4, 255)};
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // The share of the pixel's width that the square covers. With its left edge at 10.33,
            // column 10 gets 11 - 10.33 = 0.67, column 20 gets 20.33 - 20 = 0.33, and those
            // between get 1.
            const float inside = y >= SQUARE_TOP && y < SQUARE_TOP + SQUARE_SIDE
                                     ? std::clamp(std::min(x + 1.0f, drawing.squareLeft + SQUARE_SIDE) -
                                                      std::max(static_cast<float>(x), drawing.squareLeft),
                                                  0.0f, 1.0f)
                                     : 0.0f;
            std::uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(y) * SIDE + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // Clamped so that a shift cannot wrap: blue 200 shifted by 60 stays at 255.
                const float ink = std::clamp(INK[c] + drawing.inkShift, 0, 255);
                // Blends from background to ink, the added half rounding to the nearest value.
                pixel[c] = static_cast<std::uint8_t>(BACKGROUND[c] + (ink - BACKGROUND[c]) * inside + 0.5f);
                // Thirty pixels in a row well below the square, so no ink lies near enough to
                // explain them.
                if (drawing.line && y == 30 && x >= 5 && x < 35) pixel[c] = 0;
            }
        }
    }
    return picture;
}

struct Case {
    const char* name;
    Drawing actual;
    Drawing reference;
    bool forgiven;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PictureComparisonTest : public ::testing::TestWithParam<Case> {};

TEST_P(PictureComparisonTest, ForgivesEdgesWithinAPixelOnly) {
    const Case& c = GetParam();
    const test::PictureDifference difference = PictureComparison::Compare(Draw(c.actual), Draw(c.reference));
    ASSERT_TRUE(difference.sameSize);
    // Asks for no changed pixel at all, so the case rests on the pixel rule and not on the allowed
    // share.
    EXPECT_EQ(difference.changedPixels == 0, c.forgiven) << difference.changedPixels << " pixels changed";
}

// An ink shift of 12 lies within the tolerance of 16, one of 60 does not. Moved three right, the
// square leaves column 10 with only background around it, which cannot explain the reference's
// ink. The line is tried both added and removed because each direction is caught by a different
// half of the comparison.
INSTANTIATE_TEST_SUITE_P(
    Drawings, PictureComparisonTest,
    ::testing::Values(Case{"Same", {}, {}, true}, Case{"SquareAThirdRight", {10.33f}, {}, true},
                      Case{"SquareOneRight", {11.0f}, {}, true}, Case{"SquareThreeRight", {13.0f}, {}, false},
                      Case{"InkAStepOff", {10.0f, 12}, {}, true}, Case{"InkRecoloured", {10.0f, 60}, {}, false},
                      Case{"LineAdded", {10.0f, 0, true}, {}, false}, Case{"LineRemoved", {}, {10.0f, 0, true}, false}),
    [](const ::testing::TestParamInfo<Case>& drawing) { return std::string(drawing.param.name); });

TEST(PictureComparisonSizeTest, PicturesOfAnotherSizeNeverMatch) {
    ScreenPicture smaller = Draw({});
    // Height and buffer shrink together, leaving a well-formed picture whose rows equal the top
    // half of the other, so only the size can tell them apart.
    smaller.height = SIDE / 2;
    smaller.rgba.resize(static_cast<std::size_t>(SIDE) * SIDE / 2 * 4);
    const test::PictureDifference difference = PictureComparison::Compare(smaller, Draw({}));
    EXPECT_FALSE(difference.sameSize);
    EXPECT_FALSE(difference.Matches());
}

}  // namespace
