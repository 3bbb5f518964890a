/*
 * Puts a collision shape into the physics world, either as part of the nearest enabled Rigidbody
 * above it or as a static object of its own. Enabling leads to EnterWorld, which builds the shape
 * and picks one of the two roles; later changes go to the body or to the static object according
 * to that role. While in the world, Bullet holds raw pointers to the shape, so it must be replaced
 * or removed there before it is freed. SyncStatic carries later Transform and layer changes over
 * to a static collider.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyFlags.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Bullet divides by the scale when it rescales a shape; a flat axis keeps this much.
constexpr float MIN_SCALE = 1e-4f;

// Drops the sign and keeps a minimum: -2 becomes 2, and 0 becomes 0.0001.
float SafeScale(float s) { return std::max(std::fabs(s), MIN_SCALE); }
}  // namespace

Collider::~Collider() { Release(); }

void Collider::Release() {
    // Leaving comes first, because Bullet still points at the shape until then.
    LeaveWorld();
    shape_.reset();
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (!inWorld_) return;
    if (attached_) {
        attached_->Refresh();
    } else {
        RefreshStatic();
    }
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    if (isStatic_ && object_) object_->setFriction(friction);
    // A body has a single friction value, and its first collider supplies it; changes on the
    // others are only stored. Bounciness works the same way.
    if (attached_ && attached_->colliders_.front() == this) attached_->body_->setFriction(friction);
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (isStatic_ && object_) object_->setRestitution(bounciness);
    if (attached_ && attached_->colliders_.front() == this) attached_->body_->setRestitution(bounciness);
}

const btCollisionObject* Collider::CollisionObject() const {
    if (!inWorld_) return nullptr;
    if (attached_) return attached_->body_.get();
    return object_.get();
}

// Call only while in the world, since it reads the static object or the attached body without
// checking for either.
btTransform Collider::ShapePoseInWorld() const {
    btTransform pose = isStatic_ ? object_->getWorldTransform() : attached_->body_->getWorldTransform();
    if (attached_ && attached_->compound_) {
        const auto& children = attached_->childColliders_;
        auto it = std::find(children.begin(), children.end(), this);
        // In a compound, the child at the same index as this collider holds its offset from the
        // body.
        if (it != children.end()) pose = pose * attached_->compound_->getChildTransform(static_cast<int>(it - children.begin()));
    }
    return pose;
}

Bounds Collider::GetBounds() const {
    if (!inWorld_ || !shape_) return {};
    btVector3 low(0, 0, 0);
    btVector3 high(0, 0, 0);
    shape_->getAabb(ShapePoseInWorld(), low, high);
    return Bounds::FromMinMax(FromBullet(low), FromBullet(high));
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    if (!inWorld_ || !shape_ || !world_) return false;
    return world_->RaycastOne(*this, ray, hit, maxDistance);
}

void Collider::OnEnable() {
    world_ = &PhysicsWorld::Current();
    EnterWorld();
}

void Collider::OnDisable() { LeaveWorld(); }

Vector3 Collider::ShapeScaling(Vector3 lossyScale) const {
    return {SafeScale(lossyScale.x), SafeScale(lossyScale.y), SafeScale(lossyScale.z)};
}

bool Collider::EnsureShape() {
    if (shape_) return true;
    shape_ = CreateShape();
    if (!shape_) return false;
    ApplyScale(GetTransform().LossyScale());
    return true;
}

void Collider::ApplyScale(Vector3 lossyScale) {
    // Stores the scale as given, not the adjusted one, so that SyncStatic can compare it directly
    // with the Transform's.
    scale_ = lossyScale;
    if (shape_) shape_->setLocalScaling(ToBullet(ShapeScaling(lossyScale)));
}

void Collider::RebuildShape() {
    // The old shape lives until nothing in Bullet points at it any more.
    std::unique_ptr<btCollisionShape> old = std::move(shape_);
    if (!inWorld_) {
        // A collider that could not enter for want of a shape gets another try here. A disabled
        // one builds its new shape when it is next enabled.
        if (world_ && IsActiveAndEnabled() && !IsDestroying()) EnterWorld();
        return;
    }
    bool hasShape = EnsureShape();
    if (attached_) {
        Rigidbody* body = attached_;
        if (!hasShape) {
            body->DetachCollider(*this);
            return;
        }
        // The body has to take up the new shape before this function returns and frees the old
        // one.
        body->RebuildShape();
        body->Refresh();
        return;
    }
    if (!hasShape) {
        LeaveStatic();
        return;
    }
    object_->setCollisionShape(shape_.get());
    RefreshStatic();
}

// Starts at this object itself, so a body beside the collider wins over one on a parent. Disabled
// bodies are passed over and the search goes on upwards.
Rigidbody* Collider::FindRigidbody() const {
    for (Transform* t = &GetTransform(); t; t = t->Parent()) {
        Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>();
        if (body && body->Enabled()) return body;
    }
    return nullptr;
}

void Collider::EnterWorld() {
    // Entering twice does nothing, and a collider whose shape cannot be created stays out.
    if (inWorld_ || !world_ || !EnsureShape()) return;
    if (Rigidbody* body = FindRigidbody()) {
        // A body that is not in the world yet gathers its colliders when it enters.
        if (body->InWorld()) body->AttachCollider(*this);
        return;
    }
    EnterAsStatic();
}

void Collider::LeaveWorld() {
    if (!inWorld_) return;
    if (attached_) {
        attached_->DetachCollider(*this);
        return;
    }
    LeaveStatic();
}

void Collider::EnterAsStatic() {
    // The object is kept after leaving and reused on the next entry.
    if (!object_) object_ = std::make_unique<btCollisionObject>();
    const Transform& t = GetTransform();
    position_ = t.Position();
    rotation_ = t.Rotation();
    layer_ = GetGameObject().Layer();
    // Has to precede WorldPose, which multiplies the centre by the stored scale.
    ApplyScale(t.LossyScale());
    object_->setCollisionShape(shape_.get());
    object_->setFriction(friction_);
    object_->setRestitution(bounciness_);
    object_->setWorldTransform(WorldPose());
    isStatic_ = true;
    inWorld_ = true;
    world_->AddStatic(*this);
}

void Collider::LeaveStatic() {
    if (!isStatic_) return;
    // The world removes the object while the flags still describe it as present.
    if (world_) world_->RemoveStatic(*this);
    isStatic_ = false;
    inWorld_ = false;
}

// Static colliders carry neither body flag, so two of them never form a wanted pair.
int Collider::StaticFlags() const { return body_flags::Make(layer_, false, false, isTrigger_, true); }

void Collider::ApplyStaticCollisionFlags() {
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // A trigger still reports overlaps but pushes nothing away.
    if (isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object_->setCollisionFlags(flags);
}

btTransform Collider::WorldPose() const {
    const Transform& t = GetTransform();
    // The centre is scaled, then rotated: (0, 1, 0) at scale 2 with no rotation sits 2 units above
    // the object. A negative scale mirrors the offset, though the shape itself uses the absolute
    // value.
    Vector3 offset = t.Rotation() * Vector3::Scale(ShapeCenter(), scale_);
    return ToBullet(t.Position() + offset, t.Rotation());
}

void Collider::RefreshStatic() {
    if (isStatic_ && world_) world_->RequeueStatic(*this);
}

void Collider::SyncStatic() {
    const Transform& t = GetTransform();
    int layer = GetGameObject().Layer();
    if (layer != layer_) {
        layer_ = layer;
        // The layer is part of the flags that pair filtering reads, so the object is requeued even
        // if it has not moved.
        RefreshStatic();
    }
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    Vector3 scale = t.LossyScale();
    bool rescaled = !(scale == scale_);
    // Exact comparison lets an unmoved collider leave here without touching Bullet.
    if (!rescaled && position == position_ && rotation == rotation_) return;
    if (rescaled) ApplyScale(scale);
    position_ = position;
    rotation_ = rotation;
    // Bodies asleep against the old place or in the way of the new one wake.
    world_->WakeAround(*object_);
    object_->setWorldTransform(WorldPose());
    // Has to follow the new transform and precede the second WakeAround, which is meant for the
    // bodies around the new place.
    world_->UpdateBounds(*object_);
    // Contact points found on the old size do not fit the rescaled shape.
    if (rescaled) world_->ForgetContacts(*object_);
    world_->MarkMoved(*object_);
    world_->WakeAround(*object_);
}

}  // namespace engine
