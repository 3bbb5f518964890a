// The depth texture a directional light's shadows are rendered into, with comparison
// sampling on so shaders read it through a shadow sampler with hardware filtering. The map is
// held only while something casts shadows; without it a one-texel stand-in keeps the shadow
// sampler pointing at a depth texture.
#pragma once

#include <cstdint>

#include "engine/render/Gl.h"
#include "engine/render/GpuMemory.h"

namespace engine {

class ShadowMap {
public:
    // A 24-bit depth texel is stored in four bytes.
    static constexpr std::int64_t TEXEL_BYTES = 4;
    // What the stand-in holds.
    static constexpr std::int64_t PLACEHOLDER_BYTES = TEXEL_BYTES;

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes (or remakes at a new size) the texture and framebuffer; false when unsupported.
    bool Ensure(int size);
    // Frees the map; the stand-in takes its place until the next Ensure.
    void Release();
    // Binds the framebuffer with a viewport over the whole map.
    void BindForWriting() const;
    // The map, or the stand-in while there is none.
    GLuint Texture();
    // 0 while there is no map.
    int Size() const { return size_; }

private:
    void ReleasePlaceholder();

    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    GLuint placeholder_ = 0;
    int size_ = 0;
    // A size the driver refused, not tried again.
    int refusedSize_ = 0;
    GpuAllocation bytes_{GpuUse::ShadowMap};
    GpuAllocation placeholderBytes_{GpuUse::ShadowMap};
};

}  // namespace engine
