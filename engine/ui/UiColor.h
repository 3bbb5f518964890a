// Colour helpers of the UI: tints multiply, vertices carry straight RGBA8.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

constexpr Color MultiplyColors(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// Bytes in memory order R, G, B, A (the vertex attribute reads them normalised).
inline std::uint32_t PackRgba8(Color color) {
    auto channel = [](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, where adding a half rounds right.
        return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return channel(color.r) | (channel(color.g) << 8) | (channel(color.b) << 16) | (channel(color.a) << 24);
}

inline Color UnpackRgba8(std::uint32_t packed) {
    auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFFu) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

}  // namespace engine
