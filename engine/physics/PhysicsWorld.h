// The physics of one engine: a Bullet world stepped once per fixed step (no substeps; the
// engine already runs fixed steps). A step hands poses moved by game code to Bullet, steps
// it, applies drag, and then sends OnCollisionEnter / OnTriggerEnter for the pairs that began
// touching. Layers 0..31 with a collision matrix; layer masks are 1 << layer.
//
// Settled bodies rest (see Rigidbody): held fixed, they cost a step nothing. A resting body
// wakes when a body touching it moves faster than WAKE_SPEED (or WAKE_ANGULAR_SPEED), sinks
// into it deeper than WAKE_DEPTH, stops touching it (it may have leant on that body) or is moved
// by game code, and when something whose box overlaps its own leaves the world, is moved by
// game code or changes shape.
//
// Each engine owns one world (Engine::Physics), made on first use; it outlives the engine's
// scenes, so bodies and colliders can leave it as their objects go.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPairTable.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btPersistentManifold;
class btSequentialImpulseConstraintSolver;
class btSphereShape;
class btVector3;

namespace engine {

class CachingDispatcher;
class Collider;
class ConvexHull;
class GameObject;
class LayerCollisionFilter;
class Mesh;
class Rigidbody;

class PhysicsWorld {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr Vector3 DEFAULT_GRAVITY{0.0f, -9.81f, 0.0f};
    static constexpr float WAKE_SPEED = 0.4f;
    static constexpr float WAKE_ANGULAR_SPEED = 0.8f;
    static constexpr float WAKE_DEPTH = 0.02f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world (Engine::Physics).
    static PhysicsWorld& Current();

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
    // The ray against one collider of this world alone (Collider::Raycast).
    bool RaycastOne(Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance);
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
    // The object moved or changed shape: its pairs need a new narrowphase (CachingDispatcher).
    void MarkMoved(btCollisionObject& object);
    // Drops the contact points of the object's pairs after its shape changed in place: Bullet
    // keeps them on the old surface, where they would go on holding up (or hanging from)
    // whatever touched it. The next step finds the contacts anew.
    void ForgetContacts(btCollisionObject& object);
    // Wakes the sleeping bodies whose boxes overlap the object's box in the broadphase.
    void WakeAround(const btCollisionObject& object);
    void WakeBody(btCollisionObject& object);
    // In the step, before islands: wakes resting bodies that a touching body disturbs.
    void WakeDisturbed();
    bool Disturbs(const btCollisionObject& toucher, const btPersistentManifold& manifold) const;
    void RefreshAll();

    void SyncAll(bool updateBounds);
    void SettleBodies(float dt);
    void CollectBegins();
    void RecordBegin(const btPersistentManifold& manifold, bool trigger);
    void DispatchBegins();
    bool QueryTriggers(QueryTriggerInteraction triggers) const;
    // The ray's ends in Bullet (capped in length); false for a ray that reaches nowhere.
    static bool RaySpan(const Ray& ray, float maxDistance, btVector3& from, btVector3& to);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<CachingDispatcher> dispatcher_;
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
    // Scratch lists of WakeAround and of nearest-hit rays (where the ray enters each box),
    // kept to spare an allocation per call.
    std::vector<btCollisionObject*> nearby_;
    std::vector<std::pair<float, const btCollisionObject*>> rayCandidates_;
    std::map<const Mesh*, HullEntry> hulls_;
};

}  // namespace engine
