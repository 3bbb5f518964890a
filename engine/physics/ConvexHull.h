// The corner points of a convex collider, shared by every collider built from the same mesh or
// point set (a level holds many objects of few kinds). Each collider wraps the shared points
// in its own small Bullet shape, so each can carry its own scale.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <LinearMath/btVector3.h>

#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

class ConvexHull {
public:
    // The hull around `points`: repeated and interior points are dropped.
    explicit ConvexHull(std::span<const Vector3> points);

    static std::shared_ptr<const ConvexHull> FromPoints(std::span<const Vector3> points);
    static std::shared_ptr<const ConvexHull> FromMesh(const Mesh& mesh);

    int PointCount() const { return static_cast<int>(points_.size()); }
    Vector3 Point(int index) const;
    // The points in Bullet's layout, for the shapes that wrap them.
    const std::vector<btVector3>& BulletPoints() const { return points_; }
    // The index of the first point farthest along `direction`: the hull's support point, the
    // question collision detection asks most.
    int FarthestPoint(const btVector3& direction) const;

    // Points searched side by side: eight, coordinate by coordinate, so eight dot products take
    // one pass where the processor is that wide (two passes of four elsewhere).
    static constexpr int LANES = 8;
    struct PointBlock {
        alignas(32) float x[LANES];
        alignas(32) float y[LANES];
        alignas(32) float z[LANES];
    };

private:
    std::vector<btVector3> points_;
    std::vector<PointBlock> blocks_;
};

}  // namespace engine
