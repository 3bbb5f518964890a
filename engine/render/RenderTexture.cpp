/*
 * Owns a colour texture, a depth-stencil renderbuffer and the framebuffer that joins them, all
 * made by Create and dropped together by Release. The size lives apart from the GL objects:
 * SetSize releases them before storing a new size, and they stay absent until Create is called
 * again.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"

namespace engine {
namespace {

// RGBA8 colour and a packed 24-bit depth with 8-bit stencil: four bytes a pixel each.
constexpr std::int64_t BYTES_PER_PIXEL = 4 + 4;

GLuint MakeColorTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetTextureSampling(GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace

// Sizes below 1 are raised to 1, so 0 by -5 becomes 1 by 1 and code dividing by the size never
// meets zero.
RenderTexture::RenderTexture(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::SetSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    Release();
    width_ = width;
    height_ = height;
}

bool RenderTexture::Create() {
    if (IsCreated()) return true;
    // Without a context this fails quietly and changes nothing, so a later call can still succeed.
    if (!GlContextCurrent()) return false;
    color_ = MakeColorTexture(width_, height_);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // The constant is 64-bit and comes first, so the product is too: 1920x1080 counts 8 *
        // 2,073,600 = 16,588,800 bytes.
        bytes_.Set(BYTES_PER_PIXEL * width_ * height_);
        return true;
    }
    Log::Error("Render texture " + std::to_string(width_) + "x" + std::to_string(height_) +
               " is incomplete (status " + std::to_string(status) + ")");
    // Clears the framebuffer name as well; otherwise IsCreated would report the incomplete target
    // as ready.
    Release();
    return false;
}

void RenderTexture::Release() {
    // Without a context the objects went with it.
    if (GlContextCurrent()) {
        if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
        if (depthStencil_ != 0) glDeleteRenderbuffers(1, &depthStencil_);
        if (color_ != 0) glDeleteTextures(1, &color_);
    }
    // Zeroed even when nothing could be deleted, so stale names are not reused in a later context.
    framebuffer_ = 0;
    depthStencil_ = 0;
    color_ = 0;
    bytes_.Set(0);
}

}  // namespace engine
