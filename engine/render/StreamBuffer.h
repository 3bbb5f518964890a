// A vertex buffer refilled every frame (instance data). Its storage is made only when the data
// outgrows it, growing geometrically, and never shrinks, so a steady scene asks the driver for
// no new storage; each fill orphans the old contents so the GPU may still read them.
#pragma once

#include <cstddef>

#include "engine/render/Gl.h"
#include "engine/render/GpuMemory.h"

namespace engine {

class StreamBuffer {
public:
    explicit StreamBuffer(GpuUse use) : bytes_(use) {}
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Makes the GL buffer when missing; it stays bound to GL_ARRAY_BUFFER.
    void Create();
    // Creates when needed, binds to GL_ARRAY_BUFFER and copies `size` bytes to the start.
    void Fill(const void* data, std::size_t size);
    GLuint Id() const { return buffer_; }
    std::size_t Capacity() const { return capacity_; }

private:
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;
    GpuAllocation bytes_;
};

}  // namespace engine
