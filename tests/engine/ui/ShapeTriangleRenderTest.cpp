// Triangles drawn for real: the top corner sits where `apex` puts it along the top edge, so
// right-angled and leaning triangles fill the parts of their box they should.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/OffscreenGlContext.h"
#include "engine/ui/Shape.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestScene.h"

namespace {

constexpr int SIZE = 200;

// One position of the top corner, as a fraction of the top edge: 0 is the left end, 1 the right
// end. The sample points stay clear of the slanted sides, where blended edge pixels would make the
// result uncertain.
struct ApexCase {
    float apex;
    // Pixels of the 100-pixel box at (50, 50)..(150, 150) the triangle covers, and ones it leaves.
    std::vector<std::pair<int, int>> covered;
    std::vector<std::pair<int, int>> empty;
};

class ShapeTriangleRenderTest : public ::testing::TestWithParam<ApexCase> {
protected:
    void SetUp() override {
        if (!gl_.Valid()) GTEST_SKIP() << "no offscreen GL context";
        renderer_ = engine::UiRenderer::Create(error_);
        ASSERT_NE(renderer_, nullptr) << error_;
    }
    // The renderer is released here, while `gl_` is still alive to take its GL objects back.
    void TearDown() override { renderer_.reset(); }

    uitest::UiTestScene scene_{SIZE, SIZE};
    uitest::OffscreenGlContext gl_{SIZE, SIZE};
    std::unique_ptr<engine::UiRenderer> renderer_;
    std::string error_;
};

TEST_P(ShapeTriangleRenderTest, TopCornerFollowsTheApex) {
    engine::Canvas& canvas = scene_.MakeCanvas();
    // One unit has to be one pixel, or the 100-unit box would not cover pixels 50 to 150 that the
    // sample points assume.
    canvas.GetGameObject().GetComponent<engine::CanvasScaler>()->SetUiScaleMode(
        engine::CanvasScaleMode::ConstantPixelSize);
    auto& shape = uitest::UiTestScene::Child(canvas, "Triangle", {0, 0}, {100, 100})
                      .GetGameObject()
                      .AddComponent<engine::Shape>();
    engine::ShapeStyle style = engine::ShapeStyle::Of(engine::ShapeKind::Triangle);
    style.apex = GetParam().apex;
    shape.SetStyle(style);
    shape.SetColor({1, 0, 0, 1});

    gl_.Clear(0, 0, 0, 1);
    renderer_->Render();
    std::vector<std::uint8_t> pixels = gl_.ReadPixels();
    // Four bytes a pixel with red first, so the offset is (y * SIZE + x) * 4. Rows count from the
    // bottom, which puts y = 140 near the triangle's top corner.
    auto red = [&](std::pair<int, int> p) { return pixels[(static_cast<std::size_t>(p.second) * SIZE + p.first) * 4]; };
    for (auto p : GetParam().covered) EXPECT_GT(red(p), 250) << p.first << "," << p.second;
    for (auto p : GetParam().empty) EXPECT_LT(red(p), 5) << p.first << "," << p.second;
}

// At y = 140 the triangle is a tenth of its base wide. With apex 0 it spans x 50 to 60, so 56 is
// red and 140 is not; with apex 0.5 it spans 95 to 105, so 100 is red while 60 and 140 are not.
INSTANTIATE_TEST_SUITE_P(Apexes, ShapeTriangleRenderTest,
                         ::testing::Values(ApexCase{0.0f, {{56, 140}, {130, 58}}, {{140, 140}, {100, 120}}},
                                           ApexCase{1.0f, {{144, 140}, {70, 58}}, {{60, 140}, {100, 120}}},
                                           ApexCase{0.5f, {{100, 140}, {100, 60}}, {{60, 140}, {140, 140}}}));

}  // namespace
