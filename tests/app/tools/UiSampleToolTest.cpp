// The sample screen rendered offscreen: the picture holds the 3D shapes, the panel and text.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "PictureComparison.h"
#include "app/Main.h"
#include "support/TempDirectory.h"

namespace {

struct Picture : brimvale::ScreenPicture {
    // Share of pixels in the box (fractions of the picture, top-left origin) within `tolerance`
    // of the colour.
    double Share(double x0, double y0, double x1, double y1, int r, int g, int b, int tolerance) const {
        int hits = 0;
        int total = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y) {
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
                const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                ++total;
                if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance) {
                    ++hits;
                }
            }
        }
        return total ? static_cast<double>(hits) / total : 0.0;
    }
};

TEST(UiSampleToolTest, RendersShapesPanelAndText) {
    test::TempDirectory dir;
    std::string file = dir.File("sample.png");
    std::ostringstream out;
    std::ostringstream err;
    int code = brimvale::RunBrimvale({"tool", "uisample", "--out", file, "--data-dir", dir.Path().string()}, out, err);
    if (code != 0 && err.str().find("cannot render offscreen") != std::string::npos) {
        GTEST_SKIP() << "no offscreen GL here: " << err.str();
    }
    ASSERT_EQ(code, 0) << err.str();
    std::optional<brimvale::ScreenPicture> loaded = test::LoadPicture(file);
    ASSERT_TRUE(loaded);
    Picture picture{*loaded};
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
    // The lit red cube on the left of the 3D area (its faces vary with the light).
    EXPECT_GT(picture.Share(0.0, 0.22, 0.25, 0.45, 220, 70, 75, 45), 0.05);
    // The panel's cream face fills much of the lower part.
    EXPECT_GT(picture.Share(0.1, 0.55, 0.9, 0.97, 255, 250, 240, 12), 0.2);
    // Dark ink of the caption text inside the panel, absent from the plain area above it.
    double inkInText = picture.Share(0.1, 0.75, 0.9, 0.80, 51, 56, 92, 40);
    EXPECT_GT(inkInText, 0.02);
    EXPECT_LT(picture.Share(0.1, 0.02, 0.9, 0.03, 51, 56, 92, 40), inkInText);
    EXPECT_NE(out.str().find("draw calls"), std::string::npos);
}

}  // namespace
