// The six planes of a view-projection volume, for culling boxes against a camera or a light.
#pragma once

#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Bounds.h"

namespace engine {

class Frustum {
public:
    Frustum() = default;
    // Planes of the clip volume of `viewProjection` (clip depth -w..w), facing inwards.
    explicit Frustum(const Matrix4x4& viewProjection);

    // False only when the box lies wholly outside one plane (conservative).
    bool Intersects(const Bounds& box) const;
    bool Contains(Vector3 point) const;
    // Plane i as (normal, d): points p inside satisfy dot(normal, p) + d >= 0.
    const std::array<Vector4, 6>& Planes() const { return planes_; }

private:
    std::array<Vector4, 6> planes_{};
};

}  // namespace engine
