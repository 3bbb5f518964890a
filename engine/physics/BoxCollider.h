// A box collider: `size` is the full edge length at unit scale, around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3::One(), Vector3 center = {}) : size_(size), center_(center) {}

    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    Vector3 ShapeCenter() const override { return center_; }

private:
    Vector3 size_;
    Vector3 center_;
};

}  // namespace engine
