// An offscreen target a camera can draw into: an RGBA8 colour texture (shown by the UI, for
// example) with a depth and stencil buffer. The GL objects are made on first use while a context
// is current and may be released whenever nothing shows the target; the size is known before,
// so camera conversions work headless.
#pragma once

#include "engine/render/Gl.h"
#include "engine/render/GpuMemory.h"

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Drops the GL objects when the size changes; they are made again on next use.
    void SetSize(int width, int height);

    // Makes the GL objects when missing; false (logged) when the driver refuses.
    bool Create();
    bool IsCreated() const { return framebuffer_ != 0; }
    // Frees the GL objects; the next Create makes them again.
    void Release();

    // The colour texture's GL name, 0 until created.
    GLuint ColorTexture() const { return color_; }
    GLuint Framebuffer() const { return framebuffer_; }

private:
    int width_ = 1;
    int height_ = 1;
    GLuint color_ = 0;
    GLuint depthStencil_ = 0;
    GLuint framebuffer_ = 0;
    GpuAllocation bytes_{GpuUse::RenderTexture};
};

}  // namespace engine
