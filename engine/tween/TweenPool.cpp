/*
 * Hands out tween records by index, reusing released slots before it extends the pool. An index
 * together with its generation works as a weak handle: Release raises the generation, so Find
 * turns away handles to the slot's earlier occupant.
 */
#include "engine/tween/TweenPool.h"

#include <utility>

namespace engine {

TweenRecord& TweenPool::Allocate() {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // Capacity sits on a chunk boundary only when every chunk is full: at 256, the new index
        // 256 becomes slot 0 of a second chunk.
        if (capacity_ % CHUNK_SIZE == 0) chunks_.push_back(std::make_unique<TweenRecord[]>(CHUNK_SIZE));
        index = capacity_++;
    }
    TweenRecord& record = At(index);
    record.index = index;
    record.inUse = true;
    return record;
}

void TweenPool::Release(std::uint32_t index) {
    TweenRecord& record = At(index);
    if (!record.inUse) return;
    TweenRecord fresh;
    fresh.index = index;
    fresh.generation = record.generation + 1;
    // Move out first: destroying the old callbacks may run code that touches the pool.
    TweenRecord old = std::exchange(record, std::move(fresh));
    // The old record is destroyed on leaving the function, after this push, so code run by its
    // callbacks' destructors meets a slot that is already cleared and free.
    free_.push_back(index);
}

TweenRecord* TweenPool::Find(std::uint32_t index, std::uint32_t generation) {
    if (index >= capacity_) return nullptr;
    TweenRecord& record = At(index);
    // A killed record is refused at once, although its slot stays in use until Release.
    if (!record.inUse || record.killed || record.generation != generation) return nullptr;
    return &record;
}

void TweenPool::Clear() {
    free_.clear();
    capacity_ = 0;
    chunks_.clear();
}

}  // namespace engine
