/*
 * Supplies the sphere shape and scaling to the Collider base, and rebuilds the shape when radius
 * or center really changes.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    RebuildShape();
}

void SphereCollider::SetCenter(Vector3 center) {
    if (center == center_) return;
    center_ = center;
    RebuildShape();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape() const {
    // A negative radius counts by its magnitude.
    return std::make_unique<btSphereShape>(std::fabs(radius_));
}

Vector3 SphereCollider::ShapeScaling(Vector3 lossyScale) const {
    Vector3 each = Collider::ShapeScaling(lossyScale);
    // A base scaling of (1, 3, 2) becomes (3, 3, 3).
    float largest = std::max({each.x, each.y, each.z});
    return {largest, largest, largest};
}

}  // namespace engine
