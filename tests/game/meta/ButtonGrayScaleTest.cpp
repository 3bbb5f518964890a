// The greyscale-and-brightness look: the colour maths, that it stays laid over the look a
// styled button gives itself when its state changes, and that icons get grey copies.
#include "game/meta/ButtonGrayScale.h"

#include <gtest/gtest.h>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Sprite.h"
#include "game/content/ui/UiIcons.h"
#include "game/content/ui/UiStyle.h"

namespace {

using engine::Color;

// Each case gives the expected colour for one pair of settings, worked out from the same
// semi-transparent green. The alpha must come through unchanged whatever the settings are.
TEST(ButtonGrayScaleTest, BlendsTowardsGreyAndLiftsTowardsWhite) {
    struct Case {
        const char* what;
        Color color;
        float grayscale;
        float brightness;
        Color expected;
    };
    const Color green{0.2f, 0.8f, 0.1f, 0.5f};
    // The usual luma weights for red, green and blue. Here they give 0.0598 + 0.4696 + 0.0114 =
    // 0.5408.
    const float grey = 0.299f * 0.2f + 0.587f * 0.8f + 0.114f * 0.1f;
    // Halfway from the red channel to the grey: 0.2 + 0.3408 * 0.5 = 0.3704.
    const float half = 0.2f + (grey - 0.2f) * 0.5f;
    // Brightness works differently on each side of 1. Above it, a channel moves towards white by
    // LIFT_PER_UNIT of the remaining distance, so 2.0 is one unit of lift. Below it, the channel
    // is simply multiplied, so 0.8 at 0.5 becomes 0.4.
    const Case cases[] = {
        {"untouched", green, 0.0f, 1.0f, green},
        {"full grey", green, 1.0f, 1.0f, {grey, grey, grey, 0.5f}},
        {"half grey", green, 0.5f, 1.0f, {half, 0.8f + (grey - 0.8f) * 0.5f, 0.1f + (grey - 0.1f) * 0.5f, 0.5f}},
        {"grey and bright", green, 1.0f, 2.0f,
         Color{grey + (1.0f - grey) * ButtonGrayScale::LIFT_PER_UNIT, grey + (1.0f - grey) * ButtonGrayScale::LIFT_PER_UNIT,
               grey + (1.0f - grey) * ButtonGrayScale::LIFT_PER_UNIT, 0.5f}},
        {"darker", green, 0.0f, 0.5f, {0.1f, 0.4f, 0.05f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Color shown = ButtonGrayScale::Apply(c.color, c.grayscale, c.brightness);
        EXPECT_NEAR(shown.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(shown.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(shown.b, c.expected.b, 1e-5f);
        EXPECT_FLOAT_EQ(shown.a, c.expected.a);
    }
}

TEST(ButtonGrayScaleTest, StaysOverTheButtonsOwnLookAndComesOffAgain) {
    engine::HeadlessHarness harness;
    // The icons have to be installed before the button is made, because the button is given its
    // icon by the name "coin".
    UiIcons::Install();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& rect = engine::RectTransform::Create("Button", canvas.GetTransform());
    rect.SetSizeDelta({400.0f, 150.0f});
    StyledButton& button = UiStyle::Button(rect, ButtonKind::Primary, "Break", "coin");
    auto& effect = rect.GetGameObject().AddComponent<ButtonGrayScale>();
    const auto* face = rect.GetTransform().Find("Face")->GetGameObject().GetComponent<engine::Shape>();
    const auto* icon = rect.GetTransform().Find("Face")->Find("Icon")->GetGameObject().GetComponent<engine::Image>();
    // The colour and the sprite are remembered before the effect is turned on, for the comparison
    // at the end.
    const Color green = face->GetColor();
    const auto coin = icon->GetSprite();
    ASSERT_TRUE(coin && coin->IsIcon());

    effect.SetGrayscaleAmount(1.0f);
    // Switching the state off and on makes the button set its own colours again, over the grey
    // ones. The effect then has to be laid over the new look before it is read.
    button.SetInteractable(false);
    button.SetInteractable(true);
    harness.Step();
    const Color shown = face->GetColor();
    EXPECT_FLOAT_EQ(shown.r, shown.g) << "the state look was greyed again";
    EXPECT_FLOAT_EQ(shown.g, shown.b);
    EXPECT_FLOAT_EQ(face->Style().borderColor.r, face->Style().borderColor.g);
    // Gold has far more red than blue, so equal values show that the primitive was greyed.
    for (const engine::IconPrimitive& primitive : icon->GetSprite()->Icon().primitives) {
        EXPECT_FLOAT_EQ(primitive.style.fillColor.r, primitive.style.fillColor.b) << "the gold coin turned grey";
    }

    effect.SetGrayscaleAmount(0.0f);
    // Compared exactly, so the colour has to come back from the kept original and not from
    // reversing the blend, which cannot be undone at full grey.
    EXPECT_EQ(face->GetColor(), green);
    // The button must show the very same sprite again. The grey version was a separate copy, so
    // the original icon was never recoloured.
    EXPECT_EQ(icon->GetSprite(), coin);
}

}  // namespace
