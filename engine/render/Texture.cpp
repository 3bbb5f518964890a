#include "engine/render/Texture.h"

#include <utility>

#include "engine/render/GlContext.h"

namespace engine {
namespace {

// GL_R8 / GL_RED is core in GL 3.3 and GLES 3.0 alike.
GLenum InternalFormat(TextureFormat format) { return format == TextureFormat::R8 ? GL_R8 : GL_RGBA8; }
GLenum PixelFormat(TextureFormat format) { return format == TextureFormat::R8 ? GL_RED : GL_RGBA; }

}  // namespace

Texture::Texture(int width, int height, std::span<const std::uint8_t> pixels, bool linearFilter, TextureFormat format,
                 GpuUse use)
    : width_(width), height_(height), format_(format), gpu_(use) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // One-byte texels make rows of any width; the default of 4 would misread them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(InternalFormat(format)), width, height, 0, PixelFormat(format),
                 GL_UNSIGNED_BYTE, pixels.empty() ? nullptr : pixels.data());
    GLint filter = linearFilter ? GL_LINEAR : GL_NEAREST;
    SetTextureSampling(filter);
    gpu_.Set(static_cast<std::int64_t>(width) * height * BytesPerTexel(format));
}

Texture::~Texture() {
    // Without a context the driver has already reclaimed the texture with it.
    if (id_ != 0 && GlContextCurrent()) glDeleteTextures(1, &id_);
}

Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      gpu_(std::move(other.gpu_)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this == &other) return *this;
    if (id_ != 0 && GlContextCurrent()) glDeleteTextures(1, &id_);
    id_ = std::exchange(other.id_, 0);
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    gpu_ = std::move(other.gpu_);
    return *this;
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels, int rowLength) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, PixelFormat(format_), GL_UNSIGNED_BYTE, pixels);
    // Back to the default every other upload expects.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace engine
