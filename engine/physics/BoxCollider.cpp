/*
 * Supplies the box shape for the base collider, and has it rebuilt when size or centre really
 * changes.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    if (size == size_) return;
    size_ = size;
    RebuildShape();
}

void BoxCollider::SetCenter(Vector3 center) {
    if (center == center_) return;
    center_ = center;
    RebuildShape();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape() const {
    // Bullet takes half extents, and they must not be negative: size (2, -4, 1) becomes (1, 2,
    // 0.5).
    Vector3 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f};
    return std::make_unique<btBoxShape>(ToBullet(half));
}

}  // namespace engine
