// One point of contact between two colliders, as seen by the object receiving the callback.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct ContactPoint {
    Vector3 point;
    // Points away from the other collider, towards this one.
    Vector3 normal;
    // Distance between the surfaces; negative when they overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
