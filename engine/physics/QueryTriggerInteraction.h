// Whether a ray cast or overlap query reports trigger colliders.
#pragma once

#include <cstdint>

namespace engine {

enum class QueryTriggerInteraction : std::uint8_t {
    // Follow the world setting (PhysicsWorld::QueriesHitTriggers, on by default).
    UseGlobal,
    Ignore,
    Collide,
};

}  // namespace engine
