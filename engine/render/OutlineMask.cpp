/*
 * Keeps one GL_R8 texture with its framebuffer, plus an empty vertex array, and remakes them when
 * a larger size is asked for. Ensure has to succeed before BeginDrawing, which binds whatever
 * framebuffer is held; at 0 that would be the default one. Release zeroes the handles and the held
 * size, so the next Ensure starts afresh, but the refused size outlives it.
 */
#include "engine/render/OutlineMask.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"

namespace engine {

OutlineMask::~OutlineMask() {
    if (GlContextCurrent()) Release();
}

void OutlineMask::Release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    if (quadVertexArray_ != 0) glDeleteVertexArrays(1, &quadVertexArray_);
    framebuffer_ = texture_ = quadVertexArray_ = 0;
    width_ = height_ = 0;
    bytes_.Set(0);
}

bool OutlineMask::Ensure(int width, int height) {
    if (Valid() && width <= width_ && height <= height_) return true;
    // Grow to cover both the old and the new size, so cameras of different sizes in one frame
    // do not remake it every frame.
    width = std::max(width, width_);
    height = std::max(height, height_);
    // A size the driver refused is not tried (and logged) again every frame.
    if (width == refusedWidth_ && height == refusedHeight_) return false;
    // The size has to be grown before this call, which zeroes the held one. Holding 800x600 and
    // asked for 600x900, the new texture is 800x900.
    Release();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Ids are labels, not amounts: a value filtered between two texels could name a third outline.
    SetTextureSampling(GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Outline mask of " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not supported; outlines are off");
        Release();
        refusedWidth_ = width;
        refusedHeight_ = height;
        return false;
    }
    glGenVertexArrays(1, &quadVertexArray_);
    width_ = width;
    height_ = height;
    // Widening the first factor makes the whole product 64-bit.
    bytes_.Set(std::int64_t{width} * height * TEXEL_BYTES);
    return true;
}

void OutlineMask::BeginDrawing(int width, int height) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine
