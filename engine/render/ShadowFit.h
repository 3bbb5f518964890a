// Fits a directional light's orthographic shadow volume to what a camera sees: the part of
// the shadow receivers inside the camera's view (up to the shadow distance), stretched back
// towards the light far enough to hold every caster that can throw a shadow into it.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"
#include "engine/render/Frustum.h"

namespace engine {

struct ShadowVolume {
    // World to the shadow map's clip space.
    Matrix4x4 lightViewProjection = Matrix4x4::Identity();
    // World size of one shadow-map texel (for normal offsets).
    float texelSize = 0.0f;
    bool valid = false;
};

struct ShadowFitInput {
    // The camera's view volume up to the shadow distance: its planes and corners (near
    // bottom-left, bottom-right, top-right, top-left, then the same at the far end).
    Frustum view;
    std::array<Vector3, 8> viewCorners{};
    // World box around everything that receives shadows and is seen.
    Bounds receivers;
    Quaternion lightRotation;
    int mapSize = 2048;
    // Extra texels kept around the fitted area for the soft edge filter.
    float marginTexels = 8.0f;
};

// `casters`: world boxes of the shadow casters. Invalid when the view misses the receivers.
ShadowVolume FitShadowVolume(const ShadowFitInput& input, const std::vector<Bounds>& casters);

// The corners of a camera's view volume as ShadowFitInput wants them.
std::array<Vector3, 8> ViewVolumeCorners(const Matrix4x4& inverseViewProjection);

}  // namespace engine
