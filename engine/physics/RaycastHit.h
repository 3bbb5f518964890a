// What a ray cast reports about the collider it hit. The pointers stay valid until the objects
// they point to are destroyed.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    // From the ray's origin to the point.
    float distance = 0.0f;
    Collider* collider = nullptr;
    // The collider's body; null for a static collider.
    Rigidbody* rigidbody = nullptr;
    // The body's transform when there is one, otherwise the collider's.
    Transform* transform = nullptr;
};

}  // namespace engine
