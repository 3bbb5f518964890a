// What the GL objects the engine made hold in GPU memory, by what they serve. Each owner of a
// buffer, texture or renderbuffer keeps a GpuAllocation beside its GL name and sets it to the
// bytes it asked the driver for; the totals are what `--stats` and the tests read.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

enum class GpuUse {
    ScreenTarget,
    RenderTexture,
    ShadowMap,
    OutlineMask,
    MeshBuffers,
    InstanceBuffer,
    UiBuffers,
    Textures,
    Particles,
    COUNT
};

namespace GpuMemory {

std::int64_t Total();
std::int64_t Of(GpuUse use);

}  // namespace GpuMemory

// The bytes one GL object (or a set freed together) holds; moves hand the count over.
class GpuAllocation {
public:
    explicit GpuAllocation(GpuUse use) : use_(use) {}
    ~GpuAllocation() { Set(0); }
    GpuAllocation(const GpuAllocation&) = delete;
    GpuAllocation& operator=(const GpuAllocation&) = delete;
    GpuAllocation(GpuAllocation&& other) noexcept : use_(other.use_), bytes_(other.bytes_) { other.bytes_ = 0; }
    GpuAllocation& operator=(GpuAllocation&& other) noexcept;

    void Set(std::int64_t bytes);
    std::int64_t Bytes() const { return bytes_; }

private:
    GpuUse use_;
    std::int64_t bytes_ = 0;
};

}  // namespace engine
