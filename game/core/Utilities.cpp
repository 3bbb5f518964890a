/*
 * Weights the channels so that the three factors add up to 1: white stays white and black stays
 * black.
 */
#include "game/core/Utilities.h"

namespace {
constexpr float RED_WEIGHT = 0.299f;
constexpr float GREEN_WEIGHT = 0.587f;
constexpr float BLUE_WEIGHT = 0.114f;
}  // namespace

engine::Color Utilities::ConvertToGrayScale(engine::Color color) {
    float luminance = RED_WEIGHT * color.r + GREEN_WEIGHT * color.g + BLUE_WEIGHT * color.b;
    return engine::Color(luminance, luminance, luminance, color.a);
}
