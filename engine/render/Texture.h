// A GPU texture owned by this object (RGBA8 unless made otherwise), shared between the 3D
// renderer (render targets) and the UI (images showing them). Created and used only while a GL
// context is current. Its bytes are counted in GpuMemory under the use it is made for.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Gl.h"
#include "engine/render/GpuMemory.h"

namespace engine {

enum class TextureFormat {
    Rgba8,
    // One channel, sampled as .r: distance fields and masks at a quarter of the memory.
    R8,
};

class Texture {
public:
    Texture() = default;
    // A texture of the given size; `pixels` (width * height texels of the format, rows
    // bottom-up, tightly packed) may be empty for an uninitialised one.
    Texture(int width, int height, std::span<const std::uint8_t> pixels, bool linearFilter = true,
            TextureFormat format = TextureFormat::Rgba8, GpuUse use = GpuUse::Textures);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    GLuint Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    bool Valid() const { return id_ != 0; }
    static int BytesPerTexel(TextureFormat format) { return format == TextureFormat::R8 ? 1 : 4; }

    // Replaces a region of the texture (rows bottom-up, in the texture's format); `rowLength` is
    // the texels from one row's start to the next in `pixels` (0: `width`, tightly packed).
    void Update(int x, int y, int width, int height, const std::uint8_t* pixels, int rowLength = 0);

private:
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::Rgba8;
    GpuAllocation gpu_{GpuUse::Textures};
};

}  // namespace engine
