// A sphere collider. A stretched transform scales the radius by its largest axis, so the
// shape stays a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static constexpr float DEFAULT_RADIUS = 0.5f;

    explicit SphereCollider(float radius = DEFAULT_RADIUS, Vector3 center = {}) : radius_(radius), center_(center) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    Vector3 ShapeCenter() const override { return center_; }
    Vector3 ShapeScaling(Vector3 lossyScale) const override;

private:
    float radius_;
    Vector3 center_;
};

}  // namespace engine
