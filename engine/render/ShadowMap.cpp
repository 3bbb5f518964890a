/*
 * Keeps one square depth texture and its framebuffer at the requested size, and swaps in a
 * one-texel texture when there is no map. Ensure must return true before BindForWriting, because
 * framebuffer 0 is the default one. After Release or a refused size, Texture() makes the small
 * texture on demand, and the next map built deletes it.
 */
#include "engine/render/ShadowMap.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"

namespace engine {
namespace {

GLuint MakeDepthTexture(int size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    SetTextureSampling(GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup passes where the reference depth is at or below the stored one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    return texture;
}

}  // namespace

ShadowMap::~ShadowMap() {
    if (!GlContextCurrent()) return;
    Release();
    ReleasePlaceholder();
}

void ShadowMap::ReleasePlaceholder() {
    if (placeholder_ != 0) glDeleteTextures(1, &placeholder_);
    placeholder_ = 0;
    placeholderBytes_.Set(0);
}

void ShadowMap::Release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    framebuffer_ = 0;
    texture_ = 0;
    size_ = 0;
    bytes_.Set(0);
}

bool ShadowMap::Ensure(int size) {
    // Clamped before both comparisons, so a request for 10000 matches an existing 8192 map.
    size = std::clamp(size, 64, 8192);
    if (framebuffer_ != 0 && size == size_) return true;
    if (size == refusedSize_) return false;
    Release();
    texture_ = MakeDepthTexture(size);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    GLenum none = GL_NONE;
    // There is no colour attachment, so drawing to one could make the framebuffer incomplete.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Shadow map of " + std::to_string(size) + " texels is not supported; shadows are off");
        Release();
        refusedSize_ = size;
        return false;
    }
    size_ = size;
    // For size 2048 this counts 2048 * 2048 * 4 = 16777216 bytes.
    bytes_.Set(std::int64_t{size} * size * TEXEL_BYTES);
    ReleasePlaceholder();
    return true;
}

GLuint ShadowMap::Texture() {
    if (texture_ != 0) return texture_;
    if (placeholder_ == 0) {
        // This changes the GL_TEXTURE_2D binding of the active unit.
        placeholder_ = MakeDepthTexture(1);
        placeholderBytes_.Set(PLACEHOLDER_BYTES);
    }
    return placeholder_;
}

void ShadowMap::BindForWriting() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
}

}  // namespace engine
