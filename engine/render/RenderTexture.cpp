/*
 * Manages a framebuffer with a colour texture and a depth-stencil renderbuffer. The size lives
 * apart from the GL objects: Create builds them at the current size, and SetSize or Release
 * discards them until the next Create. A nonzero framebuffer name is what marks the target as
 * created.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

RenderTexture::~RenderTexture() {
    if (GlContextCurrent()) {
        Release();
        return;
    }
    // The context is gone and took the objects with it.
    if (color_) (void)color_.release();
}

void RenderTexture::SetSize(int width, int height) {
    // Clamping before the comparison means a 0x0 request on a 1x1 target changes nothing.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    Release();
    width_ = width;
    height_ = height;
}

bool RenderTexture::Create() {
    if (IsCreated()) return true;
    if (!GlContextCurrent()) return false;
    color_ = std::make_unique<Texture>(width_, height_, std::vector<std::uint8_t>{});
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    // The check applies to the bound framebuffer, so it has to come before the unbind.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Binds framebuffer 0 rather than the previous one, so a caller drawing elsewhere must bind
    // its target again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Error("Render texture " + std::to_string(width_) + "x" + std::to_string(height_) +
               " is incomplete (status " + std::to_string(status) + ")");
    // Removes the partial objects, so IsCreated stays false and a later Create tries again.
    Release();
    return false;
}

// Makes no framebuffer or renderbuffer calls when nothing was created, and may be repeated.
void RenderTexture::Release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (depthStencil_ != 0) glDeleteRenderbuffers(1, &depthStencil_);
    framebuffer_ = 0;
    depthStencil_ = 0;
    color_.reset();
}

}  // namespace engine
