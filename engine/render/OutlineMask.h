// The single-channel texture the outlined silhouettes are drawn into, each texel holding the id
// of the outline whose object covers it (0 for none), and the attribute-less vertex array the
// outline quads are drawn with. It grows to the largest viewport asked for and is held only
// while something is outlined; the renderer frees it after a while without.
#pragma once

#include <cstdint>

#include "engine/render/Gl.h"
#include "engine/render/GpuMemory.h"

namespace engine {

class OutlineMask {
public:
    // One byte per texel (GL_R8).
    static constexpr std::int64_t TEXEL_BYTES = 1;
    // Ids are 1..MAX_ID; more outlines than that share ids round the cycle.
    static constexpr int MAX_ID = 255;

    OutlineMask() = default;
    ~OutlineMask();
    OutlineMask(const OutlineMask&) = delete;
    OutlineMask& operator=(const OutlineMask&) = delete;

    // Makes the texture at least this large; false (with a log line) when the driver refuses.
    bool Ensure(int width, int height);
    void Release();
    // Binds the framebuffer with viewport and scissor over (0, 0, width, height) and clears
    // that part to no id.
    void BeginDrawing(int width, int height) const;
    GLuint Texture() const { return texture_; }
    // A vertex array without attributes: the quad shader places its corners by gl_VertexID.
    GLuint QuadVertexArray() const { return quadVertexArray_; }
    bool Valid() const { return framebuffer_ != 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    GLuint quadVertexArray_ = 0;
    int width_ = 0;
    int height_ = 0;
    int refusedWidth_ = 0;
    int refusedHeight_ = 0;
    GpuAllocation bytes_{GpuUse::OutlineMask};
};

}  // namespace engine
