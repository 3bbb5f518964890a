// The Bullet shape of a convex mesh collider: Bullet's point cloud over a shared ConvexHull,
// whose support search (nearly all of what collision detection asks a hull) runs four points
// at a time. It answers as Bullet's own point cloud does, point for point; it only carries a
// shape type of its own, so Bullet asks its search instead of running a plain loop inline.
#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>

namespace engine {

class ConvexHull;

class HullShape : public btConvexPointCloudShape {
public:
    explicit HullShape(std::shared_ptr<const ConvexHull> hull);

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
    const char* getName() const override { return "HullShape"; }

private:
    std::shared_ptr<const ConvexHull> hull_;
};

}  // namespace engine
