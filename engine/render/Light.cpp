/*
 * Reads the direction from the transform on each call, storing no copy.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace engine {

Vector3 Light::Direction() const { return GetTransform().Forward(); }

}  // namespace engine
