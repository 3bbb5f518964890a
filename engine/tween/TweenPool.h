// Storage for tween records: fixed-size chunks, so a record never moves while callbacks run
// (tweens created inside callbacks cannot invalidate the one being played) and records stay
// close together for the per-frame pass. Released slots are reused with a new generation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenPool {
public:
    // A cleared record marked in use.
    TweenRecord& Allocate();
    void Release(std::uint32_t index);
    TweenRecord& At(std::uint32_t index) { return chunks_[index / CHUNK_SIZE][index % CHUNK_SIZE]; }
    const TweenRecord& At(std::uint32_t index) const { return chunks_[index / CHUNK_SIZE][index % CHUNK_SIZE]; }
    // The in-use record of that generation, or nullptr.
    TweenRecord* Find(std::uint32_t index, std::uint32_t generation);
    // Slots handed out so far; indices below this are valid for At.
    std::uint32_t Capacity() const { return capacity_; }
    void Clear();

private:
    static constexpr std::uint32_t CHUNK_SIZE = 256;

    std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
    std::vector<std::uint32_t> free_;
    std::uint32_t capacity_ = 0;
};

}  // namespace engine
