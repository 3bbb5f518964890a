// Scene-wide lighting and shadow settings of one renderer.
#pragma once

#include "engine/math/Color.h"

namespace engine {

struct RenderSettings {
    // Light reaching everything from all around (sRGB).
    Color ambientLight{0.46f, 0.48f, 0.54f, 1.0f};
    // Share of the ambient light that comes from above: surfaces facing down get less.
    float ambientSkyBias = 0.3f;
    // Shadows are fitted to what the camera sees up to this distance.
    float shadowDistance = 40.0f;
    // Side of the square shadow map in texels.
    int shadowMapSize = 1024;
    // Width of the soft shadow edge in world units (kept between one and a few shadow-map
    // texels, whatever the fitted area).
    float shadowSoftness = 0.06f;
};

}  // namespace engine
