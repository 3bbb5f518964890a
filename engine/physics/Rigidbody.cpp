#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyFlags.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CachingDispatcher.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The shape of a body without colliders: touches nothing, but keeps a finite (point) box so
// Bullet goes on simulating the body.
class BodylessShape : public btEmptyShape {
public:
    void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override {
        aabbMin = t.getOrigin();
        aabbMax = t.getOrigin();
    }
};

// Bullet needs a positive mass for a body that moves.
constexpr float MIN_MASS = 1e-7f;
// Rotational inertia per unit mass of a body without colliders (a ball of radius 0.5).
constexpr float EMPTY_INERTIA_PER_MASS = 0.1f;

float Keep(RigidbodyConstraints set, RigidbodyConstraints axis) { return HasConstraint(set, axis) ? 0.0f : 1.0f; }

// A body moved or rescaled by game code wakes the resting bodies it touches in the next step.
// A jump larger than these may also end the overlap of boxes, and with it the pair that would
// have told a body leaning on the old pose: those are woken at once.
constexpr float JUMP_DISTANCE = 0.05f;
constexpr float JUMP_DEGREES = 3.0f;
constexpr float JUMP_SCALE = 0.1f;

bool Jumps(Vector3 from, Quaternion fromRotation, Vector3 to, Quaternion toRotation) {
    return Vector3::Distance(from, to) > JUMP_DISTANCE || Quaternion::Angle(fromRotation, toRotation) > JUMP_DEGREES;
}

bool Jumps(Vector3 fromScale, Vector3 toScale) {
    const Vector3 change = toScale - fromScale;
    const float size = std::max({std::fabs(fromScale.x), std::fabs(fromScale.y), std::fabs(fromScale.z)});
    return std::max({std::fabs(change.x), std::fabs(change.y), std::fabs(change.z)}) > JUMP_SCALE * size;
}
}  // namespace

Rigidbody::Rigidbody(float mass) : emptyShape_(std::make_unique<BodylessShape>()), mass_(std::max(mass, MIN_MASS)) {
    btRigidBody::btRigidBodyConstructionInfo info(mass_, this, emptyShape_.get(), btVector3(0, 0, 0));
    body_ = std::make_unique<btRigidBody>(info);
    // Gravity is ours to set per body (useGravity), never overwritten by the world.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    UpdateMassProperties();
}

Rigidbody::~Rigidbody() {
    if (inWorld_ && world_) world_->RemoveBody(*this);
    for (Collider* c : colliders_) {
        c->attached_ = nullptr;
        c->inWorld_ = false;
    }
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, MIN_MASS);
    UpdateMassProperties();
    if (inWorld_) Activate();
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    ApplyGravity();
    if (inWorld_ && use) Activate();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (kinematic) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    UpdateMassProperties();
    Refresh();
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (detectCollisions_ == detect) return;
    detectCollisions_ = detect;
    Refresh();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    ApplyFactors();
    body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

Vector3 Rigidbody::Velocity() const { return FromBullet(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (isKinematic_) return;
    btVector3 v = ToBullet(velocity) * body_->getLinearFactor();
    if (inWorld_ && !v.isZero()) Activate();
    body_->setLinearVelocity(v);
}

Vector3 Rigidbody::AngularVelocity() const { return FromBullet(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (isKinematic_) return;
    btVector3 w = ToBullet(velocity) * body_->getAngularFactor();
    if (inWorld_ && !w.isZero()) Activate();
    body_->setAngularVelocity(w);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    // A resting body has no mass to push until it wakes.
    if (inWorld_) Activate();
    btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(f); break;
        case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_) return;
    if (inWorld_) Activate();
    btVector3 t = ToBullet(torque);
    btMatrix3x3 inertia = body_->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(t); break;
        case ForceMode::Acceleration: body_->applyTorque(inertia * t); break;
        case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
            break;
    }
}

Vector3 Rigidbody::Position() const { return FromBullet(body_->getWorldTransform().getOrigin()); }

Quaternion Rigidbody::Rotation() const { return FromBullet(body_->getWorldTransform().getRotation()); }

void Rigidbody::SetPosition(Vector3 position) {
    Transform& t = GetTransform();
    t.SetPosition(position);
    if (inWorld_) Teleport(t.Position(), t.Rotation(), false, true);
}

void Rigidbody::SetRotation(Quaternion rotation) {
    Transform& t = GetTransform();
    t.SetRotation(rotation);
    if (inWorld_) Teleport(t.Position(), t.Rotation(), false, true);
}

void Rigidbody::MovePosition(Vector3 position) {
    // A kinematic body's transform is read at the start of the step, so it travels.
    if (isKinematic_) {
        GetTransform().SetPosition(position);
        return;
    }
    SetPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (isKinematic_) {
        GetTransform().SetRotation(rotation);
        return;
    }
    SetRotation(rotation);
}

void Rigidbody::Sleep() {
    if (isKinematic_) return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (inWorld_) Activate(true);
}

bool Rigidbody::IsSleeping() const { return body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::OnEnable() {
    world_ = &PhysicsWorld::Current();
    transform_ = &GetTransform();
    position_ = transform_->Position();
    rotation_ = transform_->Rotation();
    scale_ = transform_->LossyScale();
    layer_ = GetGameObject().Layer();
    GatherColliders();
    RebuildShape();
    btTransform pose = ToBullet(position_, rotation_);
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    ApplyGravity();
    inWorld_ = true;
    world_->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (!inWorld_ || !world_) return;
    world_->RemoveBody(*this);
    inWorld_ = false;
    std::vector<Collider*> colliders = std::move(colliders_);
    colliders_.clear();
    for (Collider* c : colliders) {
        c->attached_ = nullptr;
        c->inWorld_ = false;
    }
    RebuildShape();
    // The body alone went away (disabled or destroyed): its colliders stay, as static ones or
    // on a body further up. When the whole object goes, they are leaving too.
    if (!GetGameObject().ActiveInHierarchy()) return;
    for (Collider* c : colliders) {
        if (c->IsActiveAndEnabled() && !c->IsDestroying()) c->EnterWorld();
    }
}

void Rigidbody::getWorldTransform(btTransform& worldTrans) const {
    if (!transform_) {
        worldTrans.setIdentity();
        return;
    }
    worldTrans = ToBullet(transform_->Position(), transform_->Rotation());
}

void Rigidbody::setWorldTransform(const btTransform& worldTrans) {
    Transform& t = *transform_;
    Vector3 position = FromBullet(worldTrans.getOrigin());
    Quaternion rotation = FromBullet(worldTrans.getRotation());
    if (!t.Parent()) {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        position_ = position;
        rotation_ = t.LocalRotation();
        syncedVersion_ = t.Version();
        return;
    }
    t.SetPosition(position);
    t.SetRotation(rotation);
    position_ = t.Position();
    rotation_ = t.Rotation();
}

void Rigidbody::GatherColliders() {
    for (Collider* c : GetGameObject().GetComponentsInChildren<Collider>()) {
        if (c->attached_ == this || !c->Enabled() || c->IsDestroying() || c->FindRigidbody() != this) continue;
        c->LeaveWorld();
        c->world_ = world_;
        if (!c->EnsureShape()) continue;
        c->attached_ = this;
        c->inWorld_ = true;
        colliders_.push_back(c);
    }
}

void Rigidbody::AttachCollider(Collider& collider) {
    collider.world_ = world_;
    if (!collider.EnsureShape()) return;
    collider.attached_ = this;
    collider.inWorld_ = true;
    colliders_.push_back(&collider);
    RebuildShape();
    Refresh();
}

void Rigidbody::DetachCollider(Collider& collider) {
    std::erase(colliders_, &collider);
    collider.attached_ = nullptr;
    collider.inWorld_ = false;
    // Rebuilt at once so the body never points at a shape that is about to go.
    RebuildShape();
    if (GetGameObject().ActiveInHierarchy()) Refresh();
}

void Rigidbody::RebuildShape() {
    std::unique_ptr<btCompoundShape> old = std::move(compound_);
    childColliders_.clear();
    btCollisionShape* shape = emptyShape_.get();
    bool single = colliders_.size() == 1 && &colliders_[0]->GetGameObject() == &GetGameObject() &&
                  colliders_[0]->ShapeCenter() == Vector3{};
    if (single) {
        shape = colliders_[0]->shape_.get();
    } else if (!colliders_.empty()) {
        compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(colliders_.size()));
        btTransform toBody = ToBullet(transform_->Position(), transform_->Rotation()).inverse();
        for (Collider* c : colliders_) {
            c->ApplyScale(c->GetTransform().LossyScale());
            compound_->addChildShape(toBody * c->WorldPose(), c->shape_.get());
            childColliders_.push_back(c);
        }
        shape = compound_.get();
    }
    body_->setCollisionShape(shape);
    if (!colliders_.empty()) {
        body_->setFriction(colliders_[0]->friction_);
        body_->setRestitution(colliders_[0]->bounciness_);
    }
    UpdateMassProperties();
}

void Rigidbody::UpdateMassProperties() {
    // Setting the real mass ends a rest.
    resting_ = false;
    stillTime_ = 0.0f;
    quietTime_ = 0.0f;
    if (isKinematic_) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        const btCollisionShape* shape = body_->getCollisionShape();
        btVector3 inertia(0, 0, 0);
        if (shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE) {
            inertia.setValue(1, 1, 1);
            inertia *= EMPTY_INERTIA_PER_MASS * mass_;
        } else {
            shape->calculateLocalInertia(mass_, inertia);
        }
        body_->setMassProps(mass_, inertia);
    }
    body_->updateInertiaTensor();
    ApplyFactors();
    ApplyGravity();
}

void Rigidbody::ApplyGravity() {
    Vector3 g = world_ ? world_->Gravity() : PhysicsWorld::DEFAULT_GRAVITY;
    bool pulled = useGravity_ && !isKinematic_;
    body_->setGravity(pulled ? ToBullet(g) : btVector3(0, 0, 0));
}

void Rigidbody::ApplyFactors() {
    using RC = RigidbodyConstraints;
    body_->setLinearFactor(btVector3(Keep(constraints_, RC::FreezePositionX), Keep(constraints_, RC::FreezePositionY),
                                     Keep(constraints_, RC::FreezePositionZ)));
    body_->setAngularFactor(btVector3(Keep(constraints_, RC::FreezeRotationX), Keep(constraints_, RC::FreezeRotationY),
                                      Keep(constraints_, RC::FreezeRotationZ)));
}

bool Rigidbody::AllTriggers() const {
    return !colliders_.empty() && std::all_of(colliders_.begin(), colliders_.end(), [](const Collider* c) { return c->isTrigger_; });
}

int Rigidbody::Flags() const { return body_flags::Make(layer_, true, !isKinematic_, AllTriggers(), detectCollisions_); }

void Rigidbody::ApplyCollisionFlags() {
    int flags = body_->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (AllTriggers()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body_->setCollisionFlags(flags);
    if (isKinematic_) {
        // Bullet reads a kinematic body's transform only while it is awake.
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else if (body_->getActivationState() == DISABLE_DEACTIVATION) {
        body_->forceActivationState(ACTIVE_TAG);
    }
}

void Rigidbody::Refresh() {
    if (inWorld_ && world_) world_->RequeueBody(*this);
}

void Rigidbody::Teleport(Vector3 position, Quaternion rotation, bool keepMotion, bool updateBounds) {
    if (world_ && Supports() && Jumps(position_, rotation_, position, rotation)) world_->WakeAround(*body_);
    btTransform pose = ToBullet(position, rotation);
    body_->setWorldTransform(pose);
    // A kinematic body keeps its last stepped pose so the next step still sees it travel.
    if (!keepMotion) body_->setInterpolationWorldTransform(pose);
    position_ = position;
    rotation_ = rotation;
    if (updateBounds && world_) world_->UpdateBounds(*body_);
    movedByCode_ = true;
    MarkMoved();
    Activate();
}

void Rigidbody::Rescale(Vector3 scale) {
    if (world_ && Supports() && Jumps(scale_, scale)) world_->WakeAround(*body_);
    scale_ = scale;
    bool single = !compound_ && !colliders_.empty();
    if (single) {
        colliders_[0]->ApplyScale(scale);
        UpdateMassProperties();
        world_->UpdateBounds(*body_);
        world_->ForgetContacts(*body_);
    } else if (compound_) {
        RebuildShape();
        Refresh();
    }
    movedByCode_ = true;
    MarkMoved();
    Activate();
}

bool Rigidbody::SyncFromTransform(bool updateBounds) {
    const Transform& t = *transform_;
    int layer = GetGameObject().Layer();
    // Queries sync every body before each ray; a root nobody moved since is already in place.
    bool root = t.Parent() == nullptr;
    if (updateBounds && root && synced_ && t.Version() == syncedVersion_ && layer == layer_) return false;
    if (layer != layer_) {
        layer_ = layer;
        Refresh();
    }
    // Roots (nearly every body) read their fields directly; the world-space getters walk up.
    Vector3 scale = root ? t.LocalScale() : t.LossyScale();
    if (!(scale == scale_)) Rescale(scale);
    // A query (updateBounds) only needs the pose; the rest is for the step about to run.
    if (!updateBounds) velocityBeforeStep_ = FromBullet(body_->getLinearVelocity());
    Vector3 position = root ? t.LocalPosition() : t.Position();
    Quaternion rotation = root ? t.LocalRotation() : t.Rotation();
    if (!(position == position_ && rotation == rotation_)) {
        if (isKinematic_ && !updateBounds) {
            // Bullet reads kinematic poses from the motion state at the start of the step.
            if (world_ && Supports() && Jumps(position_, rotation_, position, rotation)) world_->WakeAround(*body_);
            position_ = position;
            rotation_ = rotation;
            movedByCode_ = true;
            MarkMoved();
        } else {
            Teleport(position, rotation, isKinematic_, updateBounds);
        }
    }
    syncedVersion_ = t.Version();
    synced_ = true;
    // A body that collides with nothing cannot begin a contact, however awake.
    return !updateBounds && detectCollisions_ && body_->isActive();
}

void Rigidbody::ApplyDrag(float dt) {
    if (isKinematic_ || !body_->isActive()) return;
    float linear = std::max(0.0f, 1.0f - drag_ * dt);
    float angular = std::max(0.0f, 1.0f - angularDrag_ * dt);
    if (linear != 1.0f) body_->setLinearVelocity(body_->getLinearVelocity() * linear);
    if (angular != 1.0f) body_->setAngularVelocity(body_->getAngularVelocity() * angular);
}

void Rigidbody::UpdateAnchor() {
    // Kinematic bodies are marked when game code moves them; Bullet moves them in the step.
    if (!inBullet_ || isKinematic_ || !body_->isActive()) return;
    if (CachingDispatcher::Beyond(body_->getWorldTransform(), anchor_)) MarkMoved();
}

void Rigidbody::MarkMoved() {
    anchor_ = body_->getWorldTransform();
    if (world_ && inBullet_) world_->MarkMoved(*body_);
}

bool Rigidbody::Supports() const { return detectCollisions_ && !colliders_.empty() && !AllTriggers(); }

bool Rigidbody::CanRest() const { return inBullet_ && !isKinematic_ && Supports(); }

void Rigidbody::Settle(float dt) {
    const bool moved = movedByCode_;
    movedByCode_ = false;
    if (resting_ || !CanRest()) return;
    if (!body_->isActive()) {
        // Bullet's own sleep (a settled island, or Sleep()) becomes a rest.
        if (body_->getActivationState() == ISLAND_SLEEPING) EnterRest();
        return;
    }
    const btScalar speed = body_->getLinearVelocity().length2();
    const btScalar turn = body_->getAngularVelocity().length2();
    const bool quiet = !moved && speed < QUIET_SPEED * QUIET_SPEED && turn < QUIET_ANGULAR_SPEED * QUIET_ANGULAR_SPEED;
    const bool still = !moved && speed < REST_SPEED * REST_SPEED && turn < REST_ANGULAR_SPEED * REST_ANGULAR_SPEED;
    quietTime_ = quiet ? quietTime_ + dt : 0.0f;
    stillTime_ = still ? stillTime_ + dt : 0.0f;
    if (stillTime_ >= REST_TIME || quietTime_ >= QUIET_TIME) EnterRest();
}

void Rigidbody::EnterRest() {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->clearForces();
    // No mass: Bullet takes the body for a static one (its flag is set with it), which keeps it
    // out of islands and makes the solver hold it fixed.
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
    body_->updateInertiaTensor();
    body_->forceActivationState(ISLAND_SLEEPING);
    resting_ = true;
    stillTime_ = 0.0f;
    quietTime_ = 0.0f;
}

void Rigidbody::LeaveRest() {
    if (resting_) UpdateMassProperties();
}

void Rigidbody::Activate(bool force) {
    LeaveRest();
    body_->activate(force);
}

Collider* Rigidbody::ColliderForChild(int childIndex) const {
    if (compound_ && childIndex >= 0 && childIndex < static_cast<int>(childColliders_.size())) {
        return childColliders_[static_cast<std::size_t>(childIndex)];
    }
    return colliders_.empty() ? nullptr : colliders_[0];
}

}  // namespace engine
