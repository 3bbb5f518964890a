// A convex collider around a mesh or a point set. Colliders of the same mesh share one hull
// (PhysicsWorld::HullFor); each keeps its own scale. Only convex mesh colliders exist here.
// Given neither, it takes the mesh of a MeshRenderer on its object, as an editor would.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class ConvexHull;
class Mesh;

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const ConvexHull> hull) : hull_(std::move(hull)) {}
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh);
    ~MeshCollider() override;

    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    const std::shared_ptr<const ConvexHull>& Hull() const { return hull_; }
    // Uses the points directly (no mesh).
    void SetHull(std::shared_ptr<const ConvexHull> hull);

    bool Convex() const { return convex_; }
    // Concave mesh colliders are not supported: false logs a warning and stays convex.
    void SetConvex(bool convex);

    void OnEnable() override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<const ConvexHull> hull_;
    bool convex_ = true;
};

}  // namespace engine
