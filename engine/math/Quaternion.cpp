/*
 * Creates rotations from an axis or Euler angles, applies them to vectors, reads the angles back,
 * and blends or compares two rotations. The formulas assume unit length; EulerAngles and Angle
 * normalise their inputs first, while Slerp and the vector product take them as given.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // Rotating a vector uses the quaternion twice, so it stores half the angle: 90 degrees about y
    // is about (0, 0.707, 0, 0.707).
    float half = degrees * Mathf::DEG2RAD * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    Quaternion qx = AngleAxis(degrees.x, Vector3::Right());
    Quaternion qy = AngleAxis(degrees.y, Vector3::Up());
    Quaternion qz = AngleAxis(degrees.z, Vector3::Forward());
    return qy * qx * qz;
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-9f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

// Expanded form of q * v * inverse(q), cheaper than two quaternion products; it holds for unit
// quaternions only.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // Rotation matrix elements of q, enough to undo the z-x-y order.
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey = 0.0f;
    float ez = 0.0f;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same axis, so z stays 0 and y takes
        // both: (90, 50, 20) reads back as (90, 30, 0).
        ey = std::atan2(-m20, m00);
    }
    return {Mathf::Repeat360(ex * Mathf::RAD2DEG), Mathf::Repeat360(ey * Mathf::RAD2DEG),
            Mathf::Repeat360(ez * Mathf::RAD2DEG)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping b takes the shorter way round.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations would divide by a sine close to zero below, so they blend linearly.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    // Rounding can push the dot above 1, where acos gives NaN.
    return 2.0f * std::acos(Mathf::Clamp(d, 0.0f, 1.0f)) * Mathf::RAD2DEG;
}

}  // namespace engine
