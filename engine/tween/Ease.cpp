/*
 * Turns a curve type and a time into progress through one switch, with helpers for the curves that
 * take more than a line. Evaluate settles the end points first, so the helpers see times strictly
 * between 0 and 1. Each in-out helper joins two halves that meet at progress 0.5 halfway through;
 * changing one half means checking that meeting point.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float HALF_PI = Mathf::PI * 0.5f;
// Angle per unit of scaled time. The plain elastic curves scale time by 10, so one swing takes 3
// units, or 0.3 of the tween.
constexpr float ELASTIC_PERIOD = 2.0f * Mathf::PI / 3.0f;
// Time is scaled by 20 here, so one swing takes 4.5 units, or 0.225 of the tween.
constexpr float ELASTIC_IN_OUT_PERIOD = 2.0f * Mathf::PI / 4.5f;
// Back's in-out curve uses a wider overshoot so each half overshoots as much as the plain curve.
constexpr float BACK_IN_OUT_SCALE = 1.525f;

float Pow(float base, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

float InPower(float t, int exponent) { return Pow(t, exponent); }
// The in curve flipped on both axes: t = 0.25 with exponent 2 gives 1 - 0.5625 = 0.4375.
float OutPower(float t, int exponent) { return 1.0f - Pow(1.0f - t, exponent); }
float InOutPower(float t, int exponent) {
    // The factor makes the halves meet: for exponent 3 at t = 0.5 this is 4 * 0.125 = 0.5, as
    // below.
    if (t < 0.5f) return Pow(2.0f, exponent - 1) * Pow(t, exponent);
    return 1.0f - Pow(-2.0f * t + 2.0f, exponent) * 0.5f;
}

// Four parabolas. N is D squared, so the first reaches 1 at t = 1 / D; the later ones dip to 0.75,
// 0.9375 and 0.984375 and are back at 1 where the next begins.
float OutBounceCurve(float t) {
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    if (t < 1.0f / D) return N * t * t;
    if (t < 2.0f / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

float InOutExpoCurve(float t) {
    if (t < 0.5f) return std::exp2(20.0f * t - 10.0f) * 0.5f;
    return (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
}

float InOutCircCurve(float t) {
    if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f;
    float u = -2.0f * t + 2.0f;
    return (std::sqrt(1.0f - u * u) + 1.0f) * 0.5f;
}

float InOutElasticCurve(float t) {
    // The phase makes this -1 at t = 0.5, so both branches give 0.5 there.
    float s = std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT_PERIOD);
    if (t < 0.5f) return -(std::exp2(20.0f * t - 10.0f) * s) * 0.5f;
    return std::exp2(-20.0f * t + 10.0f) * s * 0.5f + 1.0f;
}

// Negative until t = s / (s + 1), about 0.63 for the default overshoot.
float InBackCurve(float t, float s) { return (s + 1.0f) * t * t * t - s * t * t; }
float OutBackCurve(float t, float s) {
    float u = t - 1.0f;
    return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
}
float InOutBackCurve(float t, float overshoot) {
    float s = overshoot * BACK_IN_OUT_SCALE;
    if (t < 0.5f) {
        float u = 2.0f * t;
        return u * u * ((s + 1.0f) * u - s) * 0.5f;
    }
    float u = 2.0f * t - 2.0f;
    return (u * u * ((s + 1.0f) * u + s) + 2.0f) * 0.5f;
}

}  // namespace

float Ease::Evaluate(Type type, float t, float overshoot) {
    // The end points are exact for every curve, so a finished tween lands on its end value.
    if (!(t > 0.0f)) return 0.0f;
    // NaN does not get here: the negated test above already returned 0 for it.
    if (t >= 1.0f) return 1.0f;
    switch (type) {
        case Linear: return t;
        case InSine: return 1.0f - std::cos(t * HALF_PI);
        case OutSine: return std::sin(t * HALF_PI);
        case InOutSine: return -(std::cos(Mathf::PI * t) - 1.0f) * 0.5f;
        case InQuad: return InPower(t, 2);
        case OutQuad: return OutPower(t, 2);
        case InOutQuad: return InOutPower(t, 2);
        case InCubic: return InPower(t, 3);
        case OutCubic: return OutPower(t, 3);
        case InOutCubic: return InOutPower(t, 3);
        case InQuart: return InPower(t, 4);
        case OutQuart: return OutPower(t, 4);
        case InOutQuart: return InOutPower(t, 4);
        case InQuint: return InPower(t, 5);
        case OutQuint: return OutPower(t, 5);
        case InOutQuint: return InOutPower(t, 5);
        case InExpo: return std::exp2(10.0f * t - 10.0f);
        case OutExpo: return 1.0f - std::exp2(-10.0f * t);
        case InOutExpo: return InOutExpoCurve(t);
        case InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case InOutCirc: return InOutCircCurve(t);
        case InElastic: return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ELASTIC_PERIOD);
        case OutElastic: return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * ELASTIC_PERIOD) + 1.0f;
        case InOutElastic: return InOutElasticCurve(t);
        case InBack: return InBackCurve(t, overshoot);
        case OutBack: return OutBackCurve(t, overshoot);
        case InOutBack: return InOutBackCurve(t, overshoot);
        case InBounce: return 1.0f - OutBounceCurve(1.0f - t);
        case OutBounce: return OutBounceCurve(t);
        // Each half is a bounce at double speed and half height: t = 0.25 gives (1 - 0.765625) *
        // 0.5, about 0.117.
        case InOutBounce: return t < 0.5f ? (1.0f - OutBounceCurve(1.0f - 2.0f * t)) * 0.5f
                                          : (1.0f + OutBounceCurve(2.0f * t - 1.0f)) * 0.5f;
        case Custom: return t;
    }
    return t;
}

}  // namespace engine
