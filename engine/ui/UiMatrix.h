// A 2D affine transform (rotation, scale, translation) from a rect transform's local space,
// in canvas units, to screen pixels. Column form: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct UiMatrix {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static constexpr UiMatrix Identity() { return {}; }
    static constexpr UiMatrix Translation(Vector2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
    // Translate * rotate (degrees, counter-clockwise) * scale.
    static UiMatrix Trs(Vector2 translation, float degrees, Vector2 scale) {
        float radians = degrees * Mathf::DEG2RAD;
        float cs = degrees == 0.0f ? 1.0f : std::cos(radians);
        float sn = degrees == 0.0f ? 0.0f : std::sin(radians);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // This transform after `inner`: (this * inner)(p) = this(inner(p)).
    constexpr UiMatrix operator*(const UiMatrix& inner) const {
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx,
                b * inner.tx + d * inner.ty + ty};
    }

    constexpr float Determinant() const { return a * d - b * c; }
    bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }

    // The inverse; a collapsed (zero-scale) transform gives the identity.
    UiMatrix Inverse() const {
        float det = Determinant();
        if (std::fabs(det) <= 1e-12f) return {};
        float inv = 1.0f / det;
        UiMatrix m{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        return m;
    }

    // Screen pixels per local unit (the geometric mean of the two axes' scales).
    float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }
};

}  // namespace engine
