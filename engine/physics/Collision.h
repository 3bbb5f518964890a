// What OnCollisionEnter receives: the other side of a contact that has just begun. The pointers
// are valid during the callback only.
#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    static constexpr int MAX_CONTACTS = 4;

    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    // The other collider's body; null for a static collider.
    Rigidbody* rigidbody = nullptr;
    // The other body's transform, or the other collider's when it has no body.
    Transform* transform = nullptr;
    // This body's velocity minus the other's, as they were before the step that made contact.
    Vector3 relativeVelocity;
    int contactCount = 0;
    std::array<ContactPoint, MAX_CONTACTS> contacts{};

    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine
