// GrayScaleButton greys its graphics by luminance and gives their colours back.
#include "game/screens/GrayScaleButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/screens/ButtonStage.h"

namespace {

using buttonstage::ButtonStage;
using DavoViziz::SupportLib::GrayScaleButton;

// Greys one image through its button, checks the colour against a luminance worked out by hand,
// then restores the original colour.
TEST(GrayScaleButtonTest, GreysByLuminanceKeepingAlphaAndRestoresTheColours) {
    ButtonStage stage;
    auto& gray = stage.Add<GrayScaleButton>("Claim");
    engine::Image& face = stage.Child(gray.GetGameObject(), "Face");
    const engine::Color colour{1.0f, 0.5f, 0.0f, 0.8f};
    face.SetColor(colour);
    gray.graphics = {&face};

    gray.SetGrayScale();
    // The second call must not take the grey for the original colour, or SetNormal would restore
    // grey.
    gray.SetGrayScale();
    // Red 1 and green 0.5 give 0.299 + 0.2935 = 0.5925; blue is 0 and adds nothing. Red falls to
    // this value and blue rises to it.
    const float luminance = 0.299f + 0.587f * 0.5f;
    EXPECT_NEAR(face.GetColor().r, luminance, 1e-5f);
    EXPECT_NEAR(face.GetColor().b, luminance, 1e-5f);
    EXPECT_FLOAT_EQ(face.GetColor().a, 0.8f);
    EXPECT_FLOAT_EQ(gray.EffectAmount(), 1.0f);

    gray.SetNormal();
    EXPECT_EQ(face.GetColor().r, colour.r);
    EXPECT_EQ(face.GetColor().g, colour.g);
    EXPECT_FLOAT_EQ(gray.EffectAmount(), 0.0f);
}

}  // namespace
