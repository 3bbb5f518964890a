// Easing curves: exact end points, known values, and the in/out/in-out families agreeing with
// each other (a swapped or mistyped formula breaks the mirror relations).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

// Linear plus the in, out and in-out curves of ten families. The end point test walks this list,
// so a new curve is covered there only once it is added here.
constexpr Ease::Type ALL[] = {
    Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine,  Ease::InQuad,       Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,      Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint, Ease::InExpo,       Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,  Ease::InElastic,    Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,    Ease::InOutBack,  Ease::InBounce,     Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease::Type type : ALL) {
        SCOPED_TRACE(static_cast<int>(type));
        // Compared exactly, not within a tolerance: a plain exponential 2^(10t - 10) gives about
        // 0.001 at t = 0, which would leave a tweened value slightly off its start.
        EXPECT_EQ(Ease::Evaluate(type, 0.0f), 0.0f);
        EXPECT_EQ(Ease::Evaluate(type, 1.0f), 1.0f);
        // Without the clamp, Linear would return -0.5 here and 1.5 on the next line.
        EXPECT_EQ(Ease::Evaluate(type, -0.5f), 0.0f) << "time is clamped";
        EXPECT_EQ(Ease::Evaluate(type, 1.5f), 1.0f) << "time is clamped";
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease::Type type;
        float t;
        float expected;
    };
    // The values follow from the usual formulas. OutQuad at 0.5 is 1 - 0.5^2 = 0.75, and InExpo at
    // 0.5 is 2^-5 = 0.03125. InBack with its default overshoot of 1.70158 is 2.70158 * 0.125 -
    // 1.70158 * 0.25 = -0.0876975. Back and Elastic leave the 0 to 1 range on purpose, so results
    // must not be clamped.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},       {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::OutSine, 0.5f, 0.70710678f},   {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397460f},    {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.1f, 1.25f},      {Ease::InElastic, 0.9f, -0.25f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutSine, 0.25f, 0.14644661f},  {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},   {Ease::InOutElastic, 0.25f, 0.01196944f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_NEAR(Ease::Evaluate(c.type, c.t), c.expected, 1e-5f) << "at t=" << c.t;
    }
}

TEST(EaseTest, OutMirrorsInAndInOutJoinsThemAtTheMiddle) {
    struct Family {
        Ease::Type in;
        Ease::Type out;
        Ease::Type inOut;
    };
    const Family families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},         {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},         {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},         {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(static_cast<int>(f.in));
        // The mirror relation checked below forces this: at t = 0.5 it reads f = 1 - f, so f must
        // be 0.5.
        EXPECT_NEAR(Ease::Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
        for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
            // Out is In turned by half a turn about the middle of the graph. For Quad at t = 0.3
            // that gives 1 - 0.7^2 = 0.51.
            EXPECT_NEAR(Ease::Evaluate(f.out, t), 1.0f - Ease::Evaluate(f.in, 1.0f - t), 1e-5f) << "t=" << t;
            // The in-out curve is the in curve squeezed into the first half, mirrored in the second.
            EXPECT_NEAR(Ease::Evaluate(f.inOut, 1.0f - t), 1.0f - Ease::Evaluate(f.inOut, t), 1e-5f) << "t=" << t;
        }
    }
    // Back's in-out uses a wider overshoot, so only the families without a parameter squeeze exactly.
    for (float t : {0.1f, 0.2f, 0.4f}) {
        // Holds only in the first half, so t stays below 0.5. At t = 0.4 both sides are 0.5 *
        // 0.8^3 = 0.256. Elastic does not squeeze this way either: the table above has
        // InOutElastic positive at 0.25, while InElastic at 0.5 is negative.
        EXPECT_NEAR(Ease::Evaluate(Ease::InOutCubic, t), 0.5f * Ease::Evaluate(Ease::InCubic, 2.0f * t), 1e-6f);
        EXPECT_NEAR(Ease::Evaluate(Ease::InOutBounce, t), 0.5f * Ease::Evaluate(Ease::InBounce, 2.0f * t), 1e-6f);
    }
}

TEST(EaseTest, BackOvershootIsSettable) {
    // Without overshoot, Back is a plain cubic.
    EXPECT_NEAR(Ease::Evaluate(Ease::InBack, 0.4f, 0.0f), Ease::Evaluate(Ease::InCubic, 0.4f), 1e-6f);
    // OutBack is 1 + (s + 1)(t - 1)^3 + s(t - 1)^2. At t = 0.6 an overshoot s of 1 gives 1 - 0.128
    // + 0.16 = 1.032, and 3 gives 1 - 0.256 + 0.48 = 1.224.
    float mild = Ease::Evaluate(Ease::OutBack, 0.6f, 1.0f);
    float strong = Ease::Evaluate(Ease::OutBack, 0.6f, 3.0f);
    EXPECT_GT(mild, 1.0f);
    EXPECT_GT(strong, mild);
}

}  // namespace
