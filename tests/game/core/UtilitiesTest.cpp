// Grey-scale conversion.
#include "game/core/Utilities.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Expects the weighted sum 0.299 r + 0.587 g + 0.114 b in all three channels and alpha as given:
// the mixed case (0.2, 0.4, 0.6) gives 0.0598 + 0.2348 + 0.0684 = 0.363. The single-channel cases
// pin each weight.
TEST(UtilitiesTest, ConvertsToLuminanceGreyKeepingAlpha) {
    struct Case {
        engine::Color in;
        float grey;
    };
    const std::vector<Case> cases = {
        {{1.0f, 1.0f, 1.0f, 1.0f}, 1.0f},
        {{1.0f, 0.0f, 0.0f, 0.5f}, 0.299f},
        {{0.0f, 1.0f, 0.0f, 0.0f}, 0.587f},
        {{0.0f, 0.0f, 1.0f, 1.0f}, 0.114f},
        {{0.2f, 0.4f, 0.6f, 0.3f}, 0.363f},
    };
    for (const Case& c : cases) {
        engine::Color out = Utilities::ConvertToGrayScale(c.in);
        EXPECT_NEAR(out.r, c.grey, 1e-5f);
        EXPECT_EQ(out.g, out.r);
        EXPECT_EQ(out.b, out.r);
        EXPECT_EQ(out.a, c.in.a);
    }
}

}  // namespace
