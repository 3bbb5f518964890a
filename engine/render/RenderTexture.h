// An offscreen target a camera can draw into: a colour texture (shown by the UI, for example)
// with a depth and stencil buffer. The GL objects are made on first use while a context is
// current; the size is known before, so camera conversions work headless.
#pragma once

#include <memory>

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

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
    void Release();

    // Null until created.
    const Texture* ColorTexture() const { return color_.get(); }
    GLuint Framebuffer() const { return framebuffer_; }

private:
    int width_ = 1;
    int height_ = 1;
    std::unique_ptr<Texture> color_;
    GLuint depthStencil_ = 0;
    GLuint framebuffer_ = 0;
};

}  // namespace engine
