// Base of the shapes that take part in physics. A collider with a Rigidbody on its object or a
// parent moves with that body; one without is static (floor, walls) and follows its transform
// when game code moves it. The layer is the object's; scale comes from the transform.
#pragma once

#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Bounds.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider() = default;
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter) instead of stopping other bodies.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The body this collider belongs to, or null while it is static or out of the world.
    Rigidbody* AttachedRigidbody() const { return attached_; }
    // In the physics world: enabled on an active object and with a shape.
    bool InWorld() const { return inWorld_; }

    // World-space box around the collider; empty while it is out of the world.
    Bounds GetBounds() const;
    // The ray against this collider alone, whatever lies in front of it; false while it is out
    // of the world or the ray misses it within `maxDistance`.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);

    // Surface properties; Bullet multiplies the friction of the two sides and takes the
    // product of their restitution.
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The Bullet object carrying this collider: its own when static, the body's otherwise.
    const btCollisionObject* CollisionObject() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape at unit scale, centred on the collider's own origin; null when there is
    // nothing to collide with yet (a mesh collider without a mesh).
    virtual std::unique_ptr<btCollisionShape> CreateShape() const = 0;
    // Offset of the shape's centre from the object's origin, in local (unscaled) units.
    virtual Vector3 ShapeCenter() const { return {}; }
    // Bullet local scaling for a transform's world scale; shapes that cannot stretch override.
    virtual Vector3 ShapeScaling(Vector3 lossyScale) const;
    // Subclasses call this when their geometry (size, centre, mesh) changed.
    void RebuildShape();
    // Takes the collider out of the world and drops its shape (subclass destructors whose
    // shape borrows their data call it first).
    void Release();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    void EnterWorld();
    void LeaveWorld();
    // Creates the shape when there is none; false when there is nothing to collide with.
    bool EnsureShape();
    void EnterAsStatic();
    void LeaveStatic();
    Rigidbody* FindRigidbody() const;
    // The collider's world pose with its centre applied, and the scale it was built for.
    btTransform WorldPose() const;
    // Where Bullet holds the shape now (a compound body's child included).
    btTransform ShapePoseInWorld() const;
    void ApplyScale(Vector3 lossyScale);
    void RefreshStatic();
    // Static colliders: pulls a transform moved by game code into Bullet (see PhysicsWorld).
    void SyncStatic();
    int StaticFlags() const;
    void ApplyStaticCollisionFlags();

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    // The carrier while static; kept across enable cycles so pooled objects reuse it.
    std::unique_ptr<btCollisionObject> object_;
    Rigidbody* attached_ = nullptr;
    bool isTrigger_ = false;
    bool inWorld_ = false;
    bool isStatic_ = false;
    // Static colliders: added to Bullet / waiting to be (see PhysicsWorld).
    bool inBullet_ = false;
    bool queued_ = false;
    float friction_ = 0.5f;
    float bounciness_ = 0.0f;
    // Static colliders: the pose, scale and layer last handed to Bullet.
    Vector3 position_;
    Quaternion rotation_;
    Vector3 scale_ = Vector3::One();
    int layer_ = 0;
    int staticIndex_ = -1;
};

}  // namespace engine
