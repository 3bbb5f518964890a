/*
 * Keeps the engine's bodies and static colliders in a Bullet world, steps it, and turns its
 * contact manifolds into enter callbacks. Adding or requeueing an object puts it on a pending
 * list, and SyncAll flushes that list after pulling in transforms, before a step or a world query
 * looks at the world. A step then simulates, settles bodies, collects the pairs that began
 * touching and calls game code last. Each object in Bullet carries a pair id in its user index,
 * layer and kind flags in its second user index, and a collider in its user pointer; the filters
 * and lookups here rely on all three.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyFlags.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CachingDispatcher.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConvexHull.h"
#include "engine/physics/LayerCollisionFilter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SettlingWorld.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Rays asked to go on for ever stop here, which keeps Bullet's fractions precise.
constexpr float MAX_RAY_LENGTH = 10000.0f;

// The filter wraps layer numbers with & 31, so without this check layer 33 would quietly change
// layer 1.
bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::LAYER_COUNT; }

// Calls `call` on every live component of the object; stops if a callback destroyed it.
template <typename Call>
void SendToObject(GameObject& object, Call&& call) {
    // The Ref is tested before the component list is read again, because a callback may destroy
    // the object. Walking by index and rereading the size keeps the loop valid when a callback
    // adds components.
    Ref<GameObject> alive(object);
    for (std::size_t i = 0; alive && i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsDestroying() || !component.IsActiveAndEnabled()) continue;
        call(component);
    }
}

// A collider's own object, then its body's object when that is another one.
template <typename Call>
void SendToCollider(Collider& collider, Call&& call) {
    // Looked up before any callback runs and held through a Ref: if the collider's own object
    // destroys the body, the second send is skipped.
    Ref<Rigidbody> body(collider.AttachedRigidbody());
    GameObject& own = collider.GetGameObject();
    SendToObject(own, call);
    if (Rigidbody* b = body.Get(); b && &b->GetGameObject() != &own) SendToObject(b->GetGameObject(), call);
}

// The user pointer of a body's object is its first collider, so a body without colliders has a
// null pointer there and comes back as null, just as a static collider does.
Rigidbody* BodyOf(const btCollisionObject& object) {
    const auto* primary = static_cast<const Collider*>(object.getUserPointer());
    return primary ? primary->AttachedRigidbody() : nullptr;
}

// The collider of `object` that a contact or ray reported, from the compound child index.
Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
    // A body may hold several colliders, told apart by child index; a static object stands for the
    // one collider in its user pointer, so the index is ignored.
    if (Rigidbody* body = BodyOf(object)) return body->ColliderForChild(childIndex);
    return static_cast<Collider*>(object.getUserPointer());
}

// Judges a whole collision object by the flags stored when it was added. With
// DEFAULT_RAYCAST_LAYERS, which is ~(1 << 2), an object on layer 2 gives 0 in the mask test and is
// refused. Callers check the trigger setting again for the single collider once they know which
// one was hit.
bool PassesQuery(const btCollisionObject& object, int layerMask, bool hitTriggers) {
    int flags = object.getUserIndex2();
    // Bodies without colliders have nothing to report as a hit.
    if (object.getUserPointer() == nullptr) return false;
    if ((layerMask & (1 << body_flags::Layer(flags))) == 0) return false;
    return hitTriggers || (flags & body_flags::TRIGGER) == 0;
}

RaycastHit MakeHit(Collider& collider, Vector3 point, Vector3 normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = &collider;
    hit.rigidbody = collider.AttachedRigidbody();
    // A hit on a child collider reports the transform of the body that carries it, the same choice
    // Collision makes.
    hit.transform = hit.rigidbody ? &hit.rigidbody->GetTransform() : &collider.GetTransform();
    return hit;
}

// Collects the ray hits that pass the layer and trigger filters: every one, or only the
// nearest, which lets Bullet skip whatever lies beyond the nearest so far.
class QueryRayCallback : public btCollisionWorld::RayResultCallback {
public:
    QueryRayCallback(const btVector3& from, const btVector3& to, int layerMask, bool hitTriggers, bool nearestOnly)
        : from_(from), to_(to), layerMask_(layerMask), hitTriggers_(hitTriggers), nearestOnly_(nearestOnly) {}

    // Runs before the costly shape test, so filtered objects cost no narrowphase work.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PassesQuery(*static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask_, hitTriggers_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_collisionObject;
        // For a compound shape Bullet puts the child's index in m_triangleIndex; with no shape
        // info there is no child to name, hence -1.
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ColliderOf(object, child);
        // Handing back the unchanged fraction leaves the ray's length as it was, so a skipped
        // trigger does not hide what lies behind it.
        if (!collider || (!hitTriggers_ && collider->IsTrigger())) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The fraction is a share of the whole ray: 0.002 on a ray of length 10000 is a distance
        // of 20.
        btScalar fraction = result.m_hitFraction;
        RaycastHit hit = MakeHit(*collider, FromBullet(from_.lerp(to_, fraction)), FromBullet(normal.normalized()),
                                 fraction * (to_ - from_).length());
        // hasHit() looks at this pointer, so it has to be set for a hit to count.
        m_collisionObject = &object;
        if (!nearestOnly_) {
            // Keep the whole ray: every hit is wanted.
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // Bullet only reports hits nearer than the nearest so far.
        nearest = hit;
        // Shortens the search for later objects; CastNearest also reads this value to decide when
        // to stop.
        m_closestHitFraction = fraction;
        return fraction;
    }

    std::vector<RaycastHit> hits;
    RaycastHit nearest;

private:
    btVector3 from_;
    btVector3 to_;
    int layerMask_;
    bool hitTriggers_;
    bool nearestOnly_;
};

// Collects the objects a ray may hit, with the share of the ray at which it enters each box.
class RayCandidateCallback : public btBroadphaseRayCallback {
public:
    using Found = std::vector<std::pair<float, const btCollisionObject*>>;

    RayCandidateCallback(const btVector3& from, const btVector3& to, int layerMask, bool hitTriggers, Found& found)
        : from_(from), length_((to - from).length()), layerMask_(layerMask), hitTriggers_(hitTriggers), found_(found) {
        // Set up as Bullet's own ray callback is.
        const btVector3 direction = (to - from) / length_;
        // An axis the ray does not move along gets a huge inverse instead of a division by zero.
        // For direction (0, -1, 0) the inverses are (BT_LARGE_FLOAT, -1, BT_LARGE_FLOAT) and the
        // signs (0, 1, 0); the sign picks which of the two box bounds the ray meets first. The ray
        // must have a length above zero, which RaySpan checks for.
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f ? 1 : 0;
        }
        // The direction has unit length, so box entries are measured in world units up to the
        // ray's length.
        m_lambda_max = length_;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!PassesQuery(object, layerMask_, hitTriggers_)) return true;
        const btVector3 bounds[2] = {proxy->m_aabbMin, proxy->m_aabbMax};
        btScalar entry = 0.0f;
        if (!btRayAabb2(from_, m_rayDirectionInverse, m_signs, bounds, entry, 0.0f, m_lambda_max)) return true;
        // A box around the ray's start can give a negative entry, which counts as 0. Dividing by
        // the length makes the entry comparable with Bullet's hit fractions: entering at 5 on a
        // ray of length 10 is 0.5.
        found_.emplace_back(std::max(entry, 0.0f) / length_, &object);
        return true;
    }

private:
    btVector3 from_;
    btScalar length_;
    int layerMask_;
    bool hitTriggers_;
    Found& found_;
};

// Runs Bullet's test of each object the ray may hit, nearest box first, for a callback that
// keeps the nearest hit: once that lies before the next box, the rest cannot beat it.
void CastNearest(btBroadphaseInterface& broadphase, RayCandidateCallback::Found& scratch, const btVector3& from,
                 const btVector3& to, int layerMask, bool hitTriggers, QueryRayCallback& callback) {
    // The caller lends the list so that its capacity is reused from one ray to the next.
    scratch.clear();
    RayCandidateCallback candidates(from, to, layerMask, hitTriggers, scratch);
    broadphase.rayTest(from, to, candidates);
    // Boxes with equal entries, such as several that contain the ray's start, keep the order in
    // which the broadphase found them.
    std::stable_sort(scratch.begin(), scratch.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const btTransform fromPose(btQuaternion::getIdentity(), from);
    const btTransform toPose(btQuaternion::getIdentity(), to);
    for (const auto& [entry, object] : scratch) {
        // The fraction starts at 1 and drops with each nearer hit. After a hit at 0.3, a box
        // entered at 0.35 ends the loop, while one entered at exactly 0.3 is still tested.
        // Stopping here is right only because the list is sorted.
        if (entry > callback.m_closestHitFraction) break;
        // Bullet's test of one object, as its own ray test runs it.
        btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(object),
                                        object->getCollisionShape(), object->getWorldTransform(), callback);
    }
}

// Collects the objects whose broadphase boxes overlap a box.
class BoxOverlapCallback : public btBroadphaseAabbCallback {
public:
    explicit BoxOverlapCallback(std::vector<btCollisionObject*>& found) : found_(found) {}

    // Takes everything the box touches, with no layer or kind filter; the caller picks out what it
    // needs.
    bool process(const btBroadphaseProxy* proxy) override {
        found_.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    std::vector<btCollisionObject*>& found_;
};

// A resting body: Bullet sees it static, the engine knows it dynamic.
bool IsResting(const btCollisionObject& object) {
    return object.isStaticObject() && (object.getUserIndex2() & body_flags::DYNAMIC) != 0;
}

// Collects the colliders a probe shape overlaps.
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const btCollisionObject& probe, int layerMask, bool hitTriggers)
        : probe_(probe), layerMask_(layerMask), hitTriggers_(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != &probe_ && PassesQuery(*object, layerMask_, hitTriggers_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet also reports points where the shapes are merely close. Only a distance of zero or
        // less is touching.
        if (point.getDistance() > 0.0f) return 0.0f;
        // Bullet may pass the probe as either side, so the object and its child index must be
        // taken from the same, other side.
        bool firstIsProbe = wrap0->getCollisionObject() == &probe_;
        const btCollisionObject& other = *(firstIsProbe ? wrap1 : wrap0)->getCollisionObject();
        Collider* collider = ColliderOf(other, firstIsProbe ? index1 : index0);
        if (!collider || (!hitTriggers_ && collider->IsTrigger())) return 0.0f;
        // One collider can yield several contact points but is listed once, in the order first
        // reported.
        if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return 0.0f;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject& probe_;
    int layerMask_;
    bool hitTriggers_;
};

}  // namespace

// The Bullet world holds plain pointers to the dispatcher, broadphase, solver and configuration,
// so they must exist before it and outlive it. The wake callback captures this, so a PhysicsWorld
// has to stay at one address.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<CachingDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<SettlingWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             configuration_.get(), [this] { WakeDisturbed(); })),
      filter_(std::make_unique<LayerCollisionFilter>()),
      querySphere_(std::make_unique<btSphereShape>(1.0f)) {
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBullet(gravity_));
    // Bullet refreshes the bounds of awake objects only; whatever the engine moves while it
    // sleeps has its bounds refreshed at once (UpdateBounds), so a settled heap costs nothing.
    world_->setForceUpdateAllAabbs(false);
    // Room for the usual number of new touches per step; more than 64 simply makes the vector
    // grow.
    begins_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before their engine's world goes; cut any that did not.
    for (Rigidbody* body : bodies_) {
        // Goes straight to Bullet instead of through RemoveObject, since waking the neighbours has
        // no use in a world that is ending.
        if (body->inBullet_) world_->removeRigidBody(body->body_.get());
        body->inBullet_ = false;
        body->queued_ = false;
        body->inWorld_ = false;
        // The component may outlive this world, so its pointer back is cut along with the flags
        // that say it is in Bullet or queued.
        body->world_ = nullptr;
    }
    for (Collider* collider : statics_) {
        if (collider->inBullet_) world_->removeCollisionObject(collider->object_.get());
        collider->inBullet_ = false;
        collider->queued_ = false;
        collider->isStatic_ = false;
        collider->inWorld_ = false;
        collider->world_ = nullptr;
    }
    // Destroyed by hand so that it goes while the dispatcher, broadphase and solver it points to
    // still exist, whatever order the members are declared in.
    world_.reset();
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Physics(); }

void PhysicsWorld::Step(float dt) {
    // Written as a negated comparison so that a NaN is turned away along with zero and negative
    // times.
    if (!(dt > 0.0f)) return;
    SyncAll(false);
    dispatcher_->BeginStep();
    // With zero substeps allowed, Bullet takes a single step of exactly dt: 0.05 is one step of
    // 0.05, not several of a fixed size with a remainder carried over.
    world_->stepSimulation(dt, 0, dt);
    SettleBodies(dt);
    CollectBegins();
    // Callbacks come last because they may remove objects, which would change the manifold list
    // while CollectBegins was still walking it.
    DispatchBegins();
}

// Passes true because queries go through the broadphase boxes, and outside a step nothing else
// would bring those up to date.
void PhysicsWorld::SyncTransforms() { SyncAll(true); }

void PhysicsWorld::SyncAll(bool updateBounds) {
    // Reset first, then raised by any awake body and possibly by FlushPending. WakeDisturbed and
    // CollectBegins skip their work when it stays false.
    anyAwake_ = false;
    for (Rigidbody* body : bodies_) {
        // The |= evaluates its right side even when the flag is already true, so every body is
        // synced. A short-circuiting || would skip the rest after the first awake one.
        anyAwake_ |= body->SyncFromTransform(updateBounds);
        // Anchors only matter to the step's narrowphase.
        if (!updateBounds) body->UpdateAnchor();
    }
    for (Collider* collider : statics_) collider->SyncStatic();
    FlushPending();
}

void PhysicsWorld::SettleBodies(float dt) {
    for (Rigidbody* body : bodies_) {
        body->ApplyDrag(dt);
        body->Settle(dt);
    }
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
    // Bullet passes new gravity only to bodies it holds at that moment; this loop also reaches
    // those still queued.
    for (Rigidbody* body : bodies_) body->ApplyGravity();
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("IgnoreLayerCollision: layers must be 0 to 31, got " + std::to_string(layerA) + " and " +
                   std::to_string(layerB));
        return;
    }
    // Nothing to do if the matrix already says so, which matters because RefreshAll takes every
    // object out of Bullet.
    if (filter_->LayersCollide(layerA, layerB) == !ignore) return;
    filter_->SetLayersCollide(layerA, layerB, !ignore);
    // Bullet asks the filter when a pair forms, so pairs that exist already would keep the old
    // answer. Leaving and entering again rebuilds them. It also gives new pair ids, so objects
    // that stay in touch get their enter callbacks once more.
    RefreshAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // Unlike the setter, an invalid layer is answered with false and no log entry.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return !filter_->LayersCollide(layerA, layerB);
}

void PhysicsWorld::RefreshAll() {
    for (Rigidbody* body : bodies_) RequeueBody(*body);
    for (Collider* collider : statics_) RequeueStatic(*collider);
}

// The body remembers its slot in bodies_ so that RemoveBody need not search. It reaches Bullet at
// the next FlushPending, not here.
void PhysicsWorld::AddBody(Rigidbody& body) {
    body.index_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    RequeueBody(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    body.LeaveRest();
    if (body.inBullet_) RemoveObject(*body.body_);
    body.inBullet_ = false;
    // A pointer left in the pending list would be followed by the next flush after the body had
    // gone.
    if (body.queued_) std::erase(pendingBodies_, &body);
    body.queued_ = false;
    auto index = static_cast<std::size_t>(body.index_);
    // Covers a body that is not in the list, or was removed already: its index is -1 or its slot
    // holds another body.
    if (body.index_ < 0 || index >= bodies_.size() || bodies_[index] != &body) return;
    // The last body fills the gap, so removal takes constant time but changes the order. With five
    // bodies, removing index 1 moves the one at 4 into slot 1. The removed body's index is cleared
    // last, because when it is itself the last one these lines write to it too.
    bodies_[index] = bodies_.back();
    bodies_[index]->index_ = body.index_;
    bodies_.pop_back();
    body.index_ = -1;
}

void PhysicsWorld::RequeueBody(Rigidbody& body) {
    // Bullet files a body as dynamic or static when it is added: it must enter with its mass.
    body.LeaveRest();
    if (body.inBullet_) RemoveObject(*body.body_);
    body.inBullet_ = false;
    // One entry per body is enough, however often it changes before the flush; a second entry
    // would add it to Bullet twice.
    if (body.queued_) return;
    body.queued_ = true;
    pendingBodies_.push_back(&body);
}

// Static colliders follow the same scheme as bodies: a remembered slot, a pending list and entry
// into Bullet at the next flush.
void PhysicsWorld::AddStatic(Collider& collider) {
    collider.staticIndex_ = static_cast<int>(statics_.size());
    statics_.push_back(&collider);
    RequeueStatic(collider);
}

void PhysicsWorld::RemoveStatic(Collider& collider) {
    if (collider.inBullet_) RemoveObject(*collider.object_);
    collider.inBullet_ = false;
    if (collider.queued_) std::erase(pendingStatics_, &collider);
    collider.queued_ = false;
    auto index = static_cast<std::size_t>(collider.staticIndex_);
    if (collider.staticIndex_ < 0 || index >= statics_.size() || statics_[index] != &collider) return;
    // Same swap with the last entry as in RemoveBody, with the index cleared at the end for the
    // same reason.
    statics_[index] = statics_.back();
    statics_[index]->staticIndex_ = collider.staticIndex_;
    statics_.pop_back();
    collider.staticIndex_ = -1;
}

// Taking the object out wakes what lay around it, and putting it back in the flush does so again,
// at its new place.
void PhysicsWorld::RequeueStatic(Collider& collider) {
    if (collider.inBullet_) RemoveObject(*collider.object_);
    collider.inBullet_ = false;
    if (collider.queued_) return;
    collider.queued_ = true;
    pendingStatics_.push_back(&collider);
}

void PhysicsWorld::FlushPending() {
    for (Collider* collider : pendingStatics_) {
        collider->queued_ = false;
        // Collision flags have to be set before the object is added, since Bullet reads them when
        // it files the object.
        collider->ApplyStaticCollisionFlags();
        AddObject(*collider->object_, collider->StaticFlags(), collider);
        collider->inBullet_ = true;
    }
    pendingStatics_.clear();
    for (Rigidbody* body : pendingBodies_) {
        body->queued_ = false;
        body->ApplyCollisionFlags();
        // A body without colliders enters with a null user pointer, which makes PassesQuery refuse
        // it and BodyOf return null.
        AddObject(*body->body_, body->Flags(), body->colliders_.empty() ? nullptr : body->colliders_[0]);
        body->inBullet_ = true;
        body->MarkMoved();
        // SyncAll worked out the flag before this flush. Without raising it here, a body added
        // among sleepers could have its first touches skipped by CollectBegins.
        anyAwake_ = true;
    }
    pendingBodies_.clear();
}

void PhysicsWorld::AddObject(btCollisionObject& object, int flags, Collider* primary) {
    // A fresh pair id: a collider that left and came back begins its contacts anew.
    object.setUserIndex(static_cast<int>(nextPairId_));
    // The counter wraps from 0xFFFFFFFF to 0 and is moved on to 1, so 0 is not handed out after a
    // wrap.
    if (++nextPairId_ == 0) nextPairId_ = 1;
    object.setUserIndex2(flags);
    object.setUserPointer(primary);
    MarkMoved(object);
    if (auto* body = btRigidBody::upcast(&object)) {
        world_->addRigidBody(body);
        // Bodies that Bullet should simulate start awake; static and kinematic ones are left as
        // they are.
        if (!body->isStaticOrKinematicObject()) body->activate(true);
    } else {
        world_->addCollisionObject(&object);
        // Asleep, as Bullet keeps static bodies: pairs of a static and a sleeping body then
        // skip the narrowphase.
        object.forceActivationState(ISLAND_SLEEPING);
        // Must follow the add, because the search uses the box that the object gets on entering
        // the broadphase.
        WakeAround(object);
    }
}

void PhysicsWorld::RemoveObject(btCollisionObject& object) {
    // Must come before the removal, which takes away the box the search needs. Otherwise bodies
    // asleep on top of the object would stay hanging where it had been.
    WakeAround(object);
    if (auto* body = btRigidBody::upcast(&object)) {
        world_->removeRigidBody(body);
    } else {
        world_->removeCollisionObject(&object);
    }
}

void PhysicsWorld::UpdateBounds(btCollisionObject& object) {
    // An object not yet in Bullet has no box to refresh; it gets one when it is added.
    if (object.getBroadphaseHandle()) world_->updateSingleAabb(&object);
}

void PhysicsWorld::MarkMoved(btCollisionObject& object) { dispatcher_->MarkMoved(object); }

// Throws away the cached collision algorithms of the object's pairs together with their contact
// points. The pairs themselves stay, so the next narrowphase works them out afresh.
void PhysicsWorld::ForgetContacts(btCollisionObject& object) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        world_->getPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    }
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    // Neighbours are gathered first and woken afterwards, so waking one cannot upset the
    // broadphase while it is being walked. Boxes are coarse: a body that is near without touching
    // is woken as well.
    nearby_.clear();
    BoxOverlapCallback callback(nearby_);
    broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, callback);
    for (btCollisionObject* other : nearby_) {
        if (other != &object) WakeBody(*other);
    }
}

void PhysicsWorld::WakeBody(btCollisionObject& object) {
    // Static colliders and kinematic bodies do not sleep on their own.
    if (object.isActive() || (object.getUserIndex2() & body_flags::DYNAMIC) == 0) return;
    if (Rigidbody* body = BodyOf(object)) body->Activate(true);
}

void PhysicsWorld::WakeDisturbed() {
    if (!anyAwake_) return;
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        bool restingA = IsResting(a);
        // Goes on only when exactly one side rests. Two resting bodies cannot disturb each other,
        // and two that are not resting need no waking here.
        if (restingA == IsResting(b)) continue;
        const btCollisionObject& resting = restingA ? a : b;
        if (!Disturbs(restingA ? b : a, manifold)) continue;
        Rigidbody* body = BodyOf(resting);
        if (!body) continue;
        body->Activate(true);
        // Bullet handed out this step's gravity before the body woke.
        body->body_->applyGravity();
    }
}

bool PhysicsWorld::Disturbs(const btCollisionObject& toucher, const btPersistentManifold& manifold) const {
    // A static collider's moves wake what it touches when they happen.
    const btRigidBody* body = btRigidBody::upcast(&toucher);
    // Triggers have no contact response, so passing through a resting body does not wake it.
    if (!body || !toucher.isActive() || !toucher.hasContactResponse()) return false;
    // Compares squares to save the square root; the threshold must be squared too.
    if (body->getLinearVelocity().length2() > WAKE_SPEED * WAKE_SPEED) return true;
    if (body->getAngularVelocity().length2() > WAKE_ANGULAR_SPEED * WAKE_ANGULAR_SPEED) return true;
    if (manifold.getNumContacts() == 0) {
        // The pair touched at the end of the last step and no longer does: the resting one may
        // have leant on the other.
        std::uint64_t key = ContactPairTable::Key(static_cast<std::uint32_t>(manifold.getBody0()->getUserIndex()),
                                                  static_cast<std::uint32_t>(manifold.getBody1()->getUserIndex()));
        // CollectBegins has not run yet in this step, so touching_ still holds the pairs from the
        // end of the last one. A former trigger overlap does not count, since nothing can lean on
        // a trigger.
        return touching_.Find(key) == ContactPairTable::Kind::Contact;
    }
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        // Overlap is a negative distance, so this asks for a point pressed in deeper than
        // WAKE_DEPTH; shallower contact is ordinary resting.
        if (manifold.getContactPoint(p).getDistance() < -WAKE_DEPTH) return true;
    }
    const Rigidbody* owner = BodyOf(toucher);
    // Catches a toucher that is slow and barely overlaps but was placed there by game code.
    return owner && owner->movedByCode_;
}

void PhysicsWorld::CollectBegins() {
    // Bullet only updates contacts of pairs with an awake member: when every body slept through
    // the step, the touching pairs are those of the step before.
    if (!anyAwake_) return;
    // The pairs of the last step become the ones to compare with, and the older table is emptied
    // for reuse, so neither has to be copied.
    std::swap(touching_, touchingBefore_);
    touching_.Clear();
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        int points = manifold.getNumContacts();
        // A manifold without points means that the boxes overlap but the shapes do not meet.
        if (points == 0) continue;
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        // One trigger on either side is enough to make the whole pair a trigger pair.
        bool trigger = ((a.getUserIndex2() | b.getUserIndex2()) & body_flags::TRIGGER) != 0;
        if (trigger) {
            // Triggers report real overlap, not the near contacts Bullet keeps for solids.
            bool inside = false;
            for (int p = 0; p < points && !inside; ++p) inside = manifold.getContactPoint(p).getDistance() < 0.0f;
            if (!inside) continue;
        }
        std::uint64_t key = ContactPairTable::Key(static_cast<std::uint32_t>(a.getUserIndex()),
                                                  static_cast<std::uint32_t>(b.getUserIndex()));
        auto kind = trigger ? ContactPairTable::Kind::Trigger : ContactPairTable::Kind::Contact;
        // A second manifold of the same pair (compound shapes) is the same touch.
        if (!touching_.Insert(key, kind)) continue;
        // The kind is compared as well as the presence: a pair that was a trigger overlap and is
        // now a solid contact begins again. For an absent pair Find gives None, which differs from
        // both kinds.
        if (touchingBefore_.Find(key) == kind) continue;
        RecordBegin(manifold, trigger);
    }
}

// Copies what the callbacks will need out of the manifold, because Bullet may release or change it
// once game code starts moving things.
void PhysicsWorld::RecordBegin(const btPersistentManifold& manifold, bool trigger) {
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    const btManifoldPoint& first = manifold.getContactPoint(0);
    // The first point decides which child colliders the touch is reported for; m_index0 belongs to
    // body 0 and m_index1 to body 1.
    Collider* colliderA = ColliderOf(a, first.m_index0);
    Collider* colliderB = ColliderOf(b, first.m_index1);
    if (!colliderA || !colliderB) return;
    // Added only after both colliders are known, so begins_ holds no half-filled entry.
    ContactBegin& begin = begins_.emplace_back();
    begin.a = Ref<Collider>(colliderA);
    begin.b = Ref<Collider>(colliderB);
    begin.trigger = trigger;
    Rigidbody* bodyA = BodyOf(a);
    Rigidbody* bodyB = BodyOf(b);
    // By now the solver has already changed the velocities, hence the ones saved before the step.
    // A body falling at (0, -5, 0) onto a static floor gives (0, -5, 0) if it is A and (0, 5, 0)
    // if it is B.
    Vector3 velocityA = bodyA ? bodyA->velocityBeforeStep_ : Vector3{};
    Vector3 velocityB = bodyB ? bodyB->velocityBeforeStep_ : Vector3{};
    begin.relativeVelocity = velocityA - velocityB;
    begin.count = std::min(manifold.getNumContacts(), static_cast<int>(begin.points.size()));
    for (int p = 0; p < begin.count; ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        ContactPoint& out = begin.points[static_cast<std::size_t>(p)];
        // Bullet keeps one point on each surface; the middle serves both sides equally.
        out.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal lies on B and points towards A: as A sees it, away from the other.
        out.normal = FromBullet(point.m_normalWorldOnB);
        out.separation = point.getDistance();
    }
}

void PhysicsWorld::DispatchBegins() {
    // Callbacks may move, add or destroy anything; each begin re-checks its colliders.
    for (std::size_t i = 0; i < begins_.size(); ++i) {
        // A copy, so the data stays valid if a callback causes begins_ to change.
        ContactBegin begin = begins_[i];
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? begin.a : begin.b).Get();
            Collider* other = (side == 0 ? begin.b : begin.a).Get();
            // Fetched anew for each side, because the first side's callbacks may destroy either
            // collider. The second side then gets no call.
            if (!self || !other) break;
            if (begin.trigger) {
                SendToCollider(*self, [other](Component& c) { c.OnTriggerEnter(*other); });
                continue;
            }
            Collision collision;
            collision.collider = other;
            collision.gameObject = &other->GetGameObject();
            collision.rigidbody = other->AttachedRigidbody();
            collision.transform = collision.rigidbody ? &collision.rigidbody->GetTransform() : &other->GetTransform();
            // Velocity and normals were recorded as A sees them, so B gets them reversed: a normal
            // of (0, 1, 0) becomes (0, -1, 0). Point and separation are the same from both sides.
            float sign = side == 0 ? 1.0f : -1.0f;
            collision.relativeVelocity = begin.relativeVelocity * sign;
            collision.contactCount = begin.count;
            for (int p = 0; p < begin.count; ++p) {
                ContactPoint point = begin.points[static_cast<std::size_t>(p)];
                point.normal = point.normal * sign;
                point.thisCollider = self;
                point.otherCollider = other;
                collision.contacts[static_cast<std::size_t>(p)] = point;
            }
            SendToCollider(*self, [&collision](Component& c) { c.OnCollisionEnter(collision); });
        }
    }
    // Clearing keeps the capacity, so later steps can record begins without allocating.
    begins_.clear();
}

// An explicit choice in the call wins over the world's setting; any value other than UseGlobal and
// Collide leaves triggers out.
bool PhysicsWorld::QueryTriggers(QueryTriggerInteraction triggers) const {
    if (triggers == QueryTriggerInteraction::UseGlobal) return queriesHitTriggers_;
    return triggers == QueryTriggerInteraction::Collide;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    btVector3 from;
    btVector3 to;
    if (!RaySpan(ray, maxDistance, from, to)) return false;
    SyncAll(true);
    QueryRayCallback callback(from, to, layerMask, QueryTriggers(triggers), true);
    CastNearest(*broadphase_, rayCandidates_, from, to, layerMask, QueryTriggers(triggers), callback);
    // On a miss the caller's hit is left untouched.
    if (!callback.hasHit()) return false;
    hit = callback.nearest;
    return true;
}

// Tests one collider and nothing else: no layer mask, no trigger filter, and other colliders do
// not block the ray.
bool PhysicsWorld::RaycastOne(Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance) {
    btVector3 from;
    btVector3 to;
    if (!RaySpan(ray, maxDistance, from, to)) return false;
    // Only this collider's pose matters, not the whole world's.
    if (Rigidbody* body = collider.AttachedRigidbody()) {
        body->SyncFromTransform(true);
    } else {
        collider.SyncStatic();
    }
    const btCollisionObject* object = collider.CollisionObject();
    if (!object || !collider.shape_) return false;
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    // Uses the collider's own shape and pose rather than its body's whole compound, so sibling
    // colliders cannot take the hit.
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(object),
                                    collider.shape_.get(), collider.ShapePoseInWorld(), callback);
    if (!callback.hasHit()) return false;
    hit = MakeHit(collider, FromBullet(callback.m_hitPointWorld), FromBullet(callback.m_hitNormalWorld.normalized()),
                  callback.m_closestHitFraction * (to - from).length());
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    btVector3 from;
    btVector3 to;
    if (!RaySpan(ray, maxDistance, from, to)) return {};
    SyncAll(true);
    QueryRayCallback callback(from, to, layerMask, QueryTriggers(triggers), false);
    // Every hit is wanted, so the nearest-first order of CastNearest would save nothing and
    // Bullet's own ray test does the work.
    world_->rayTest(from, to, callback);
    // Bullet reports hits in no useful order; those at equal distance keep the order in which they
    // came.
    std::stable_sort(callback.hits.begin(), callback.hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    // A member of a local is not moved on return by itself, so without std::move the vector would
    // be copied.
    return std::move(callback.hits);
}

bool PhysicsWorld::RaySpan(const Ray& ray, float maxDistance, btVector3& from, btVector3& to) {
    Vector3 direction = ray.direction.Normalized();
    // Refuses a ray without direction, and a distance that is zero, negative or NaN.
    if (direction == Vector3::Zero() || !(maxDistance > 0.0f)) return false;
    // The default infinite distance becomes 10000 here. Since the direction was normalised, a ray
    // from (0, 1, 0) along (0, 0, 2) with distance 5 ends at (0, 1, 5), not at (0, 1, 10).
    float length = std::min(maxDistance, MAX_RAY_LENGTH);
    from = ToBullet(ray.origin);
    to = ToBullet(ray.origin + direction * length);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!(radius > 0.0f)) return {};
    SyncAll(true);
    // One sphere serves all calls and is resized for each, so two overlap queries must not run at
    // the same time.
    querySphere_->setUnscaledRadius(radius);
    // The probe lives on the stack and is not added to the world; contactTest only compares it
    // with what is there.
    btCollisionObject probe;
    probe.setCollisionShape(querySphere_.get());
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCallback callback(probe, layerMask, QueryTriggers(triggers));
    world_->contactTest(&probe, callback);
    return std::move(callback.found);
}

std::shared_ptr<const ConvexHull> PhysicsWorld::HullFor(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) return nullptr;
    // Creates an empty entry the first time a mesh is seen; its null hull fails the test below and
    // gets built.
    HullEntry& entry = hulls_[mesh.get()];
    // The key is a bare address, which a new mesh may reuse after the old one is freed, so the
    // weak reference must still lead to this very mesh. The version catches edits: a hull built at
    // version 1 is rebuilt when the mesh reports 2.
    if (entry.hull && entry.mesh.lock() == mesh && entry.version == mesh->Version()) return entry.hull;
    entry.mesh = mesh;
    entry.version = mesh->Version();
    // Replaces only the cached hull; a collider already holding the old one keeps it alive through
    // its own shared pointer.
    entry.hull = ConvexHull::FromMesh(*mesh);
    return entry.hull;
}

}  // namespace engine
