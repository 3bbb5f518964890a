/*
 * Supplies the collider base with a shape built over a shared hull. The hull comes from the
 * constructor, a setter or, failing both, the object's renderer at enable time. Setters replace
 * the hull first and then call RebuildShape, because CreateShape reads hull_.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ConvexHull.h"
#include "engine/physics/HullShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh)
    : mesh_(std::move(mesh)), hull_(PhysicsWorld::Current().HullFor(mesh_)) {}

// The shape reads the hull's points: it goes first.
MeshCollider::~MeshCollider() { Release(); }

void MeshCollider::OnEnable() {
    if (!mesh_ && !hull_) {
        if (const auto* renderer = GetComponent<MeshRenderer>(); renderer && renderer->GetMesh()) {
            mesh_ = renderer->GetMesh();
            hull_ = PhysicsWorld::Current().HullFor(mesh_);
        }
    }
    // Runs last, since the base needs a hull in place to get a shape.
    Collider::OnEnable();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    hull_ = PhysicsWorld::Current().HullFor(mesh_);
    RebuildShape();
}

void MeshCollider::SetHull(std::shared_ptr<const ConvexHull> hull) {
    // Dropping the mesh keeps SharedMesh from naming one the hull was not built from.
    mesh_.reset();
    hull_ = std::move(hull);
    RebuildShape();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex) return;
    Log::Warning("MeshCollider on " + GetGameObject().Name() +
                 ": only convex mesh colliders are supported; it stays convex");
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape() const {
    // A missing or empty hull gives no shape, which keeps the collider out of the world.
    if (!hull_ || hull_->PointCount() == 0) return nullptr;
    return std::make_unique<HullShape>(hull_);
}

}  // namespace engine
