/*
 * Draws the particles it is given as one instanced triangle strip: four fixed corners shared by
 * the quads, and one ParticleInstance record per particle from a stream buffer. The GL objects are
 * made by the first Draw that has particles, so a context must be current by then; later draws
 * refill only the instance data.
 */
#include "engine/render/ParticleBatch.h"

#include <cstddef>

#include "engine/render/GlContext.h"

namespace engine {

ParticleBatch::~ParticleBatch() {
    if (!GlContextCurrent()) return;
    if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
    if (cornerBuffer_ != 0) glDeleteBuffers(1, &cornerBuffer_);
}

void ParticleBatch::Create() {
    using VertexLayout::ParticleInstance;
    const float corners[8] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &cornerBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    cornerBytes_.Set(sizeof(corners));
    glEnableVertexAttribArray(VertexLayout::PARTICLE_CORNER);
    glVertexAttribPointer(VertexLayout::PARTICLE_CORNER, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // The two instance pointers below record the buffer bound to GL_ARRAY_BUFFER when they are
    // set, so they rely on this call leaving the stream buffer bound instead of the corners.
    instances_.Create();
    auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
    glEnableVertexAttribArray(VertexLayout::PARTICLE_POSITION_SIZE);
    glVertexAttribPointer(VertexLayout::PARTICLE_POSITION_SIZE, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ParticleInstance, position)));
    // A divisor of 1 steps the record once per quad; the corner attribute has none and steps per
    // vertex.
    glVertexAttribDivisor(VertexLayout::PARTICLE_POSITION_SIZE, 1);
    glEnableVertexAttribArray(VertexLayout::PARTICLE_COLOR);
    glVertexAttribPointer(VertexLayout::PARTICLE_COLOR, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ParticleInstance, color)));
    glVertexAttribDivisor(VertexLayout::PARTICLE_COLOR, 1);
    glBindVertexArray(0);
}

int ParticleBatch::Draw(const std::vector<VertexLayout::ParticleInstance>& particles) {
    if (particles.empty()) return 0;
    if (vertexArray_ == 0) Create();
    glBindVertexArray(vertexArray_);
    instances_.Fill(particles.data(), particles.size() * sizeof(VertexLayout::ParticleInstance));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
    return 1;
}

}  // namespace engine
