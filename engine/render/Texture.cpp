/*
 * Uploads RGBA8 pixels to a GL texture and ties its lifetime to the object. Moving hands over the
 * id and leaves 0 behind, so just one object deletes it. The constructor and Update both leave the
 * texture bound to the active unit.
 */
#include "engine/render/Texture.h"

#include <utility>

#include "engine/render/GlContext.h"

namespace engine {

Texture::Texture(int width, int height, const std::vector<std::uint8_t>& pixels, bool linearFilter)
    : width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are read as tightly packed; this is context state and stays set for later uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
    GLint filter = linearFilter ? GL_LINEAR : GL_NEAREST;
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, without which the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    // Without a context the driver has already reclaimed the texture with it.
    if (id_ != 0 && GlContextCurrent()) glDeleteTextures(1, &id_);
}

Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this == &other) return *this;
    if (id_ != 0 && GlContextCurrent()) glDeleteTextures(1, &id_);
    id_ = std::exchange(other.id_, 0);
    width_ = other.width_;
    height_ = other.height_;
    return *this;
}

// The region must lie within the texture, or GL raises an error and changes nothing.
void Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine
