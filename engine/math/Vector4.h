// Four-component float vector: homogeneous points and clip-space coordinates.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Carries a 3D value together with its w, so that a matrix can translate and project it; a w of 1
// marks a point and 0 a direction.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    constexpr Vector4(Vector3 v, float wValue) : x(v.x), y(v.y), z(v.z), w(wValue) {}

    // Drops w without dividing by it.
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace engine
