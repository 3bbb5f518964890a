// The GPU side of particle drawing: one instanced draw of camera-facing quads for every
// particle a camera sees. The caller sets the particle program and its uniforms.
#pragma once

#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GpuMemory.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/VertexLayout.h"

namespace engine {

class ParticleBatch {
public:
    ParticleBatch() = default;
    ~ParticleBatch();
    ParticleBatch(const ParticleBatch&) = delete;
    ParticleBatch& operator=(const ParticleBatch&) = delete;

    // Uploads and draws the particles; returns the number of draw calls made (0 or 1).
    int Draw(const std::vector<VertexLayout::ParticleInstance>& particles);

private:
    void Create();

    GLuint vertexArray_ = 0;
    GLuint cornerBuffer_ = 0;
    GpuAllocation cornerBytes_{GpuUse::Particles};
    StreamBuffer instances_{GpuUse::Particles};
};

}  // namespace engine
