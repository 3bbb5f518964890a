#include "engine/render/StreamBuffer.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/GlContext.h"

namespace engine {
namespace {

// The first storage made; small enough to cost nothing, big enough that a few objects fit.
constexpr std::size_t MIN_CAPACITY = 4096;

}  // namespace

StreamBuffer::~StreamBuffer() {
    if (buffer_ != 0 && GlContextCurrent()) glDeleteBuffers(1, &buffer_);
}

void StreamBuffer::Create() {
    if (buffer_ == 0) glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

void StreamBuffer::Fill(const void* data, std::size_t size) {
    Create();
    if (size > capacity_) {
        capacity_ = std::max({size, capacity_ * 2, MIN_CAPACITY});
        bytes_.Set(static_cast<std::int64_t>(capacity_));
    }
    // Storage of the same size again: the driver hands back a free block instead of waiting
    // for draws still reading the last contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(size), data);
}

}  // namespace engine
