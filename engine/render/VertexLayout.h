// Attribute locations shared by the mesh buffers, the instance buffers and the shaders.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine::VertexLayout {

// Per vertex: interleaved floats of the mesh buffer.
inline constexpr unsigned POSITION = 0;
inline constexpr unsigned NORMAL = 1;
inline constexpr unsigned COLOR = 2;
inline constexpr int VERTEX_FLOATS = 10;

// Per instance of a mesh draw: the model matrix takes four locations.
inline constexpr unsigned MODEL = 4;
inline constexpr unsigned INSTANCE_COLOR = 8;
inline constexpr unsigned INSTANCE_EMISSION = 9;
inline constexpr unsigned INSTANCE_PARAMS = 10;
inline constexpr unsigned INSTANCE_OUTLINE = 11;

// Per particle: position and size, colour.
inline constexpr unsigned PARTICLE_CORNER = 0;
inline constexpr unsigned PARTICLE_POSITION_SIZE = 4;
inline constexpr unsigned PARTICLE_COLOR = 5;

// One instance of a mesh as the shaders read it.
struct MeshInstance {
    float model[16] = {};
    // sRGB.
    Color color;
    // rgb: emission (sRGB); a: 1 when the instance receives shadows.
    Color emission;
    // specular strength, shininess, outline width in pixels, unused.
    float params[4] = {};
    // sRGB with alpha.
    Color outlineColor;
};
static_assert(sizeof(MeshInstance) == 32 * sizeof(float));

// One particle: the size is negative for additive particles.
struct ParticleInstance {
    float position[3] = {};
    float size = 0.0f;
    Color color;
};
static_assert(sizeof(ParticleInstance) == 8 * sizeof(float));

}  // namespace engine::VertexLayout
