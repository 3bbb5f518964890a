// How Rigidbody::AddForce interprets its vector.
#pragma once

#include <cstdint>

namespace engine {

enum class ForceMode : std::uint8_t {
    // A force in newtons, acting over the next step (velocity changes by F / m * dt).
    Force,
    // An acceleration acting over the next step, whatever the mass.
    Acceleration,
    // An instant change of momentum (velocity changes by F / m).
    Impulse,
    // An instant change of velocity, whatever the mass.
    VelocityChange,
};

}  // namespace engine
