// Axis-aligned box by centre and half size: mesh bounds and the culling volumes built from them.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

// Keeps the centre and half size as the stored form and converts to corners only where that is
// easier. Growing a box goes through Min and Max and back through FromMinMax, while the overlap
// test and the transform work on centre and half size directly. The two-vector constructor takes
// the full size and halves it, so a size of 4 is stored as 2.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 boxCenter, Vector3 size) : center(boxCenter), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 low, Vector3 high) { return {(low + high) * 0.5f, high - low}; }

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }

    void Encapsulate(Vector3 p) {
        Vector3 low = Min();
        Vector3 high = Max();
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        *this = FromMinMax(low, high);
    }
    void Encapsulate(const Bounds& b) {
        // Two opposite corners are enough, since the result is itself axis-aligned.
        Encapsulate(b.Min());
        Encapsulate(b.Max());
    }
    constexpr bool Intersects(const Bounds& b) const {
        Vector3 d = center - b.center;
        Vector3 r = extents + b.extents;
        // Boxes that only touch count as intersecting.
        return (d.x <= r.x && -d.x <= r.x) && (d.y <= r.y && -d.y <= r.y) && (d.z <= r.z && -d.z <= r.z);
    }

    // The box around this one after an affine transform.
    Bounds Transformed(const Matrix4x4& matrix) const {
        Bounds r;
        r.center = matrix.MultiplyPoint3x4(center);
        for (int row = 0; row < 3; ++row) {
            // Absolute values add up each axis's largest contribution: half sizes of 1 turned 45
            // degrees in a plane give 0.707 + 0.707 = 1.414.
            float e = std::fabs(matrix(row, 0)) * extents.x + std::fabs(matrix(row, 1)) * extents.y +
                      std::fabs(matrix(row, 2)) * extents.z;
            if (row == 0) r.extents.x = e;
            if (row == 1) r.extents.y = e;
            if (row == 2) r.extents.z = e;
        }
        return r;
    }
};

}  // namespace engine
