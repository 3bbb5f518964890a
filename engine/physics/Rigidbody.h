// A body moved by the physics world. It is Bullet's motion state: Bullet writes each awake
// body's pose straight into the Transform after a step, and the world hands poses set by game
// code (tweens, placement) back to Bullet before the next one. Drag follows
// v *= max(0, 1 - drag * dt) each step, applied by the world; Bullet's own damping stays 0.
//
// A body that has lain still for REST_TIME, or quiet (all but motionless) for QUIET_TIME, rests:
// it sleeps, and until something disturbs it Bullet holds it fixed, as it holds a static
// collider. A body starting to tip over or roll away is not quiet for that long. Its neighbours
// lean on a resting body without waking it, so a settled heap does not stay awake as one island
// because one corner moves. It wakes when game code acts on it, when a body touching it moves
// (see PhysicsWorld), and when something it leans on leaves, moves or changes shape.
#pragma once

#include <memory>
#include <vector>

#include <LinearMath/btMotionState.h>
#include <LinearMath/btTransform.h>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

class Rigidbody : public Component, public btMotionState {
public:
    static constexpr float DEFAULT_ANGULAR_DRAG = 0.05f;
    // Still means slower than these (units and radians per second), step after step.
    static constexpr float REST_SPEED = 0.1f;
    static constexpr float REST_ANGULAR_SPEED = 0.2f;
    // Seconds of stillness before a body rests.
    static constexpr float REST_TIME = 0.5f;
    // Quiet is slower still, and needs less time.
    static constexpr float QUIET_SPEED = 0.02f;
    static constexpr float QUIET_ANGULAR_SPEED = 0.05f;
    static constexpr float QUIET_TIME = 0.1f;

    explicit Rigidbody(float mass = 1.0f);
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // A kinematic body is moved only by its transform (or MovePosition) and pushes the others.
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // Off: the body's colliders neither collide nor trigger (ray casts still see them).
    bool DetectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // The body's pose in the simulation.
    Vector3 Position() const;
    Quaternion Rotation() const;
    // Teleports the body and its transform.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    // Kinematic bodies travel there during the next step (pushing what is in the way); others
    // are teleported.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    const std::vector<Collider*>& AttachedColliders() const { return colliders_; }
    // The collider behind a child of the body's shape (contacts and rays name children by
    // index); the first collider when the shape is not compound.
    Collider* ColliderForChild(int childIndex) const;
    bool InWorld() const { return inWorld_; }
    btRigidBody& BulletBody() const { return *body_; }

    void OnEnable() override;
    void OnDisable() override;

    // Bullet's motion-state interface.
    void getWorldTransform(btTransform& worldTrans) const override;
    void setWorldTransform(const btTransform& worldTrans) override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    void GatherColliders();
    void AttachCollider(Collider& collider);
    void DetachCollider(Collider& collider);
    void RebuildShape();
    void UpdateMassProperties();
    void ApplyGravity();
    void ApplyFactors();
    int Flags() const;
    bool AllTriggers() const;
    // Re-enters the world so Bullet rebuilds the body's pairs after its kind changed.
    void Refresh();
    void ApplyCollisionFlags();
    // Puts the body at a pose set by game code; `keepMotion` leaves the pose Bullet derives a
    // kinematic body's velocity from. `updateBounds` refreshes the broadphase at once, for
    // queries before the next step.
    void Teleport(Vector3 position, Quaternion rotation, bool keepMotion, bool updateBounds);
    void Rescale(Vector3 scale);
    // Pre-step and before queries: honours a pose, scale or layer changed by game code (see
    // PhysicsWorld). Before a step, returns whether the body could begin a contact in it
    // (awake, detecting).
    bool SyncFromTransform(bool updateBounds);
    // Post-step: v *= max(0, 1 - drag * dt).
    void ApplyDrag(float dt);
    // Pre-step: marks the body moved once it has drifted from its anchor pose.
    void UpdateAnchor();
    void MarkMoved();
    // Post-step: counts how long the body has lain still and rests it once that is long enough
    // (or once Bullet has put it to sleep).
    void Settle(float dt);
    // Whether others can lean on the body: it takes part in contacts with a solid collider.
    bool Supports() const;
    bool CanRest() const;
    void EnterRest();
    // Gives the body back its mass; it stays asleep until activated.
    void LeaveRest();
    // Leaves rest and wakes the body in Bullet.
    void Activate(bool force = false);

    PhysicsWorld* world_ = nullptr;
    Transform* transform_ = nullptr;
    std::unique_ptr<btCollisionShape> emptyShape_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> colliders_;
    // Colliders in the order of the compound's children, when there is a compound.
    std::vector<Collider*> childColliders_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = DEFAULT_ANGULAR_DRAG;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    bool inWorld_ = false;
    // Added to Bullet / waiting to be (see PhysicsWorld).
    bool inBullet_ = false;
    bool queued_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    // The pose, scale and layer last exchanged with Bullet.
    Vector3 position_;
    Quaternion rotation_;
    Vector3 scale_ = Vector3::One();
    int layer_ = 0;
    // The transform's version when the pose above was last taken from it or written to it.
    std::uint32_t syncedVersion_ = 0;
    bool synced_ = false;
    // Velocity at the start of the step, for the relative velocity of new contacts.
    Vector3 velocityBeforeStep_;
    // Held fixed while asleep (see the top of this file).
    bool resting_ = false;
    float stillTime_ = 0.0f;
    float quietTime_ = 0.0f;
    // Moved or rescaled by game code since the last step: it wakes resting bodies it touches.
    bool movedByCode_ = false;
    // The pose its pairs were last tested against, near enough (see CachingDispatcher).
    btTransform anchor_ = btTransform::getIdentity();
    int index_ = -1;
};

}  // namespace engine
