// The physics of one engine: a Bullet world stepped once per fixed step (no substeps; the
// engine already runs fixed steps). A step hands poses moved by game code to Bullet, steps
// it, applies drag, and then sends OnCollisionEnter / OnTriggerEnter for the pairs that began
// touching. Layers 0..31 with a collision matrix; layer masks are 1 << layer.
//
// The world is created on first use (or by Install) and lives as long as its engine.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPairTable.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionDispatcher;
class btCollisionObject;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btPersistentManifold;
class btSequentialImpulseConstraintSolver;
class btSphereShape;

namespace engine {

class Collider;
class ConvexHull;
class Engine;
class GameObject;
class LayerCollisionFilter;
class Mesh;
class Rigidbody;

class PhysicsWorld {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr Vector3 DEFAULT_GRAVITY{0.0f, -9.81f, 0.0f};

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world, created and installed on first use.
    static PhysicsWorld& Current();
    // Creates the engine's world if it has none and makes the engine's fixed step run it.
    // Call once at start-up; Current() does the same lazily.
    static PhysicsWorld& Install(Engine& engine);

    // One fixed step of `dt` seconds (the engine's physics hook).
    void Step(float dt);
    // Hands poses, scales and layers changed by game code to Bullet now (steps and queries do
    // this themselves).
    void SyncTransforms();

    Vector3 Gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Whether queries report triggers when they ask for the global setting (on by default).
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // The nearest collider along the ray within `maxDistance` on a layer of `layerMask`.
    // Colliders the ray starts inside are not hit.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers);
    // Colliders touching or inside the sphere.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers);

    // The shared hull of a mesh: one per mesh (and mesh version), however many colliders use it.
    std::shared_ptr<const ConvexHull> HullFor(const std::shared_ptr<const Mesh>& mesh);

    int BodyCount() const { return static_cast<int>(bodies_.size()); }
    int StaticColliderCount() const { return static_cast<int>(statics_.size()); }
    btDiscreteDynamicsWorld& BulletWorld() { return *world_; }

private:
    friend class Collider;
    friend class Rigidbody;

    struct ContactBegin {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        Vector3 relativeVelocity;
        int count = 0;
        std::array<ContactPoint, Collision::MAX_CONTACTS> points{};
    };

    struct HullEntry {
        std::weak_ptr<const Mesh> mesh;
        std::uint32_t version = 0;
        std::shared_ptr<const ConvexHull> hull;
    };

    // Registration by the components. Leaving takes effect at once; entering (and re-entering
    // after a change of kind, layer or shape) is queued until the next sync, so a burst of
    // changes costs one insertion and objects enter Bullet in the order they were made.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void RequeueBody(Rigidbody& body);
    void AddStatic(Collider& collider);
    void RemoveStatic(Collider& collider);
    void RequeueStatic(Collider& collider);
    void FlushPending();
    void AddObject(btCollisionObject& object, int flags, Collider* primary);
    void RemoveObject(btCollisionObject& object);
    void UpdateBounds(btCollisionObject& object);
    void RefreshAll();

    void SyncAll(bool updateBounds);
    void ApplyDrag(float dt);
    void CollectBegins();
    void RecordBegin(const btPersistentManifold& manifold, bool trigger);
    void DispatchBegins();
    bool QueryTriggers(QueryTriggerInteraction triggers) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<LayerCollisionFilter> filter_;
    std::unique_ptr<btSphereShape> querySphere_;
    Vector3 gravity_ = DEFAULT_GRAVITY;
    bool queriesHitTriggers_ = true;
    // Some body could begin a contact in the coming step (awake, or just added); when none
    // can, the contact scan is skipped.
    bool anyAwake_ = false;
    std::uint32_t nextPairId_ = 1;
    // Dense lists walked each step; each member knows its index.
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> statics_;
    std::vector<Collider*> pendingStatics_;
    std::vector<Rigidbody*> pendingBodies_;
    ContactPairTable touching_;
    ContactPairTable touchingBefore_;
    std::vector<ContactBegin> begins_;
    std::map<const Mesh*, HullEntry> hulls_;
};

}  // namespace engine
