/*
 * Keeps one atomic byte count per GpuUse. A GpuAllocation adds only the change in its own size, so
 * a count stays the sum of the live allocations charged to it.
 */
#include "engine/render/GpuMemory.h"

#include <atomic>
#include <cstddef>

namespace engine {
namespace {

// GL runs on one thread, but the counts are read by whoever reports them.
std::array<std::atomic<std::int64_t>, static_cast<std::size_t>(GpuUse::COUNT)> totals{};

std::atomic<std::int64_t>& TotalOf(GpuUse use) { return totals[static_cast<std::size_t>(use)]; }

}  // namespace

std::int64_t GpuMemory::Total() {
    std::int64_t sum = 0;
    for (const auto& total : totals) sum += total.load(std::memory_order_relaxed);
    return sum;
}

std::int64_t GpuMemory::Of(GpuUse use) { return TotalOf(use).load(std::memory_order_relaxed); }

GpuAllocation& GpuAllocation::operator=(GpuAllocation&& other) noexcept {
    if (this == &other) return *this;
    // Gives back the old bytes while use_ still names the count they were charged to; the incoming
    // bytes are already counted under other.use_.
    Set(0);
    use_ = other.use_;
    bytes_ = other.bytes_;
    other.bytes_ = 0;
    return *this;
}

void GpuAllocation::Set(std::int64_t bytes) {
    if (bytes < 0) bytes = 0;
    // Going from 100 bytes to 40 adds -60.
    TotalOf(use_).fetch_add(bytes - bytes_, std::memory_order_relaxed);
    bytes_ = bytes;
}

}  // namespace engine
