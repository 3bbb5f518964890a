// Where a particle system emits from and in which directions.
#pragma once

#include <cstdint>

namespace engine {

enum class ParticleShape : std::uint8_t {
    // From a ball of `shapeRadius`, in every direction.
    Sphere,
    // From a disc of `shapeRadius` across the transform's forward axis, within `coneAngle` of it.
    Cone,
};

}  // namespace engine
