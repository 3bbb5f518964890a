// 4x4 float matrix for transforms and projections. Stored column-major (element (row, col) at
// m[col * 4 + row]), the layout GL reads. Points are column vectors: M * p.
//
// Projections follow the engine's left-handed view space: the camera looks along +z, x right,
// y up; clip w is the view depth and normalised depth runs from -1 (near) to +1 (far).
#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> m{};

    static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Scale(Vector3 scale);
    static Matrix4x4 Rotate(Quaternion rotation);
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Vertical field of view in degrees.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world matrix of something at `from` whose +z looks at `to`, with +y towards `up`.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    // Where element (row, col) lies in m.
    static constexpr std::size_t Index(int row, int col) {
        return static_cast<std::size_t>(col) * 4 + static_cast<std::size_t>(row);
    }
    constexpr float operator()(int row, int col) const { return m[Index(row, col)]; }
    constexpr float& operator()(int row, int col) { return m[Index(row, col)]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;

    // Full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform of a point (ignores the projective row).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const;

    // The inverse; a singular matrix gives the zero matrix.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    Vector4 GetColumn(int col) const;
    Vector4 GetRow(int row) const;

    constexpr bool operator==(const Matrix4x4&) const = default;
};

}  // namespace engine
