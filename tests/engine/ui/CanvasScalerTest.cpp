// Canvas scaling from the 1080 x 1920 reference: the scale factor and the canvas's size in
// canvas units on a few screens.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiTestScene.h"

namespace {

struct ScreenCase {
    int width;
    int height;
    float match;
    float scale;
};

TEST(CanvasScalerTest, ScaleBlendsWidthAndHeightInLogSpace) {
    const std::vector<ScreenCase> cases = {
        {1080, 1920, 0.0f, 1.0f},  {1080, 1920, 1.0f, 1.0f},   {540, 960, 0.0f, 0.5f},
        {540, 960, 0.5f, 0.5f},    {1080, 2400, 0.0f, 1.0f},   {1080, 2400, 1.0f, 1.25f},
        {1080, 2400, 0.5f, std::sqrt(1.25f)}, {720, 1920, 0.5f, std::sqrt(720.0f / 1080.0f)},
    };
    uitest::UiTestScene scene;
    engine::Canvas& canvas = scene.MakeCanvas();
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        engine::Screen::SetSize(c.width, c.height);
        canvas.GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas.Size().x, static_cast<float>(c.width) / c.scale, 1e-2f);
        EXPECT_NEAR(canvas.Size().y, static_cast<float>(c.height) / c.scale, 1e-2f);
    }
}

TEST(CanvasScalerTest, CanvasUnitsMapToScaledPixels) {
    uitest::UiTestScene scene(540, 960);
    engine::Canvas& canvas = scene.MakeCanvas();
    engine::RectTransform& rect = uitest::UiTestScene::Child(canvas, "Badge", {100, -200}, {200, 100}, {0, 1});
    engine::Rect screen = uitest::ScreenRect(rect);
    // Centre 100 units right of the left edge and 200 below the top, at half scale.
    EXPECT_NEAR(screen.Center().x, 50, 1e-3f);
    EXPECT_NEAR(screen.Center().y, 960 - 100, 1e-3f);
    EXPECT_NEAR(screen.width, 100, 1e-3f);
    EXPECT_NEAR(screen.height, 50, 1e-3f);

    // A taller screen matched on width keeps the width and gains canvas height.
    engine::Screen::SetSize(1080, 2400);
    EXPECT_NEAR(canvas.Size().y, 2400, 1e-3f);
    EXPECT_NEAR(uitest::ScreenRect(rect).Center().y, 2400 - 200, 1e-3f);
}

TEST(CanvasScalerTest, ConstantPixelSizeUsesItsFactor) {
    uitest::UiTestScene scene(800, 600);
    engine::Canvas& canvas = scene.MakeCanvas();
    auto* scaler = canvas.GetComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(canvas.Size().x, 400.0f);
}

}  // namespace
