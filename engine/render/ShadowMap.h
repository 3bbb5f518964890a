// The depth texture a directional light's shadows are rendered into, with comparison
// sampling on so shaders read it through a shadow sampler with hardware filtering.
#pragma once

#include "engine/render/Gl.h"
#include "engine/render/GpuMemory.h"

namespace engine {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes (or remakes at a new size) the texture and framebuffer; false when unsupported.
    bool Ensure(int size);
    // Binds the framebuffer with a viewport over the whole map.
    void BindForWriting() const;
    GLuint Texture() const { return texture_; }
    int Size() const { return size_; }

private:
    void Release();

    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    int size_ = 0;
    // A size the driver refused, not tried again.
    int refusedSize_ = 0;
    GpuAllocation bytes_{GpuUse::ShadowMap};
};

}  // namespace engine
