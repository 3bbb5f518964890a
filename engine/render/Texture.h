// A GPU texture owned by this object (RGBA8 unless made otherwise), shared between the 3D
// renderer (render targets) and the UI (images showing them). Created and used only while a GL
// context is current.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Gl.h"

namespace engine {

class Texture {
public:
    Texture() = default;
    // An RGBA8 texture of the given size; `pixels` (width * height * 4 bytes, rows bottom-up)
    // may be empty for an uninitialised one.
    Texture(int width, int height, const std::vector<std::uint8_t>& pixels, bool linearFilter = true);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    GLuint Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Valid() const { return id_ != 0; }

    // Replaces a region of the texture (rows bottom-up).
    void Update(int x, int y, int width, int height, const std::uint8_t* pixels);

private:
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
