// A directional light: it shines along its transform's forward axis from infinitely far away.
// The renderer lights with the first enabled one it finds and casts its shadows.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Light : public Component {
public:
    Light() = default;

    // As seen on screen (sRGB).
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    bool shadows = true;
    // 0: shadows invisible .. 1: shadowed areas get ambient light only.
    float shadowStrength = 0.6f;

    // Direction the light travels in world space.
    Vector3 Direction() const;
};

}  // namespace engine
