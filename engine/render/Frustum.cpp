/*
 * Extracts six planes from a view-projection matrix and tests boxes and points against them by
 * signed distance. The planes live in whatever space the matrix takes its input from, so boxes and
 * points must be given in that space.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {
namespace {

Vector4 Add(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Vector4 Sub(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }

// Scales w along with the normal, which makes Distance a true length. A plane with almost no
// normal is returned unscaled to avoid dividing by zero.
Vector4 Normalised(Vector4 p) {
    float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (length < 1e-12f) return p;
    return {p.x / length, p.y / length, p.z / length, p.w / length};
}

float Distance(const Vector4& plane, Vector3 p) { return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w; }

}  // namespace

Frustum::Frustum(const Matrix4x4& viewProjection) {
    Vector4 row0 = viewProjection.GetRow(0);
    Vector4 row1 = viewProjection.GetRow(1);
    Vector4 row2 = viewProjection.GetRow(2);
    Vector4 row3 = viewProjection.GetRow(3);
    // Each clip condition becomes a plane: x >= -w means row3 + row0 applied to the point is at
    // least 0, and x <= w gives row3 - row0.
    planes_ = {Normalised(Add(row3, row0)), Normalised(Sub(row3, row0)), Normalised(Add(row3, row1)),
               Normalised(Sub(row3, row1)), Normalised(Add(row3, row2)), Normalised(Sub(row3, row2))};
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& plane : planes_) {
        // How far the box extends along the plane's normal: with normal (1, 0, 0) and half width
        // 2, a centre at distance -1.5 is kept and one at -3 is rejected.
        float reach = std::fabs(plane.x) * box.extents.x + std::fabs(plane.y) * box.extents.y +
                      std::fabs(plane.z) * box.extents.z;
        if (Distance(plane, box.center) < -reach) return false;
    }
    return true;
}

bool Frustum::Contains(Vector3 point) const {
    for (const Vector4& plane : planes_) {
        // A point exactly on a plane counts as inside.
        if (Distance(plane, point) < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
