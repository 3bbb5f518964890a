/*
 * Stores a set of pair keys by linear probing in a power-of-two array. A slot is occupied only
 * while its stamp equals generation_, so Clear empties the table by advancing the stamp, and
 * Insert and Find both end at the first stale slot.
 */
#include "engine/physics/ContactPairTable.h"

#include <utility>

namespace engine {
namespace {
constexpr int INITIAL_BITS = 10;
}  // namespace

// The shift of 54 leaves the top 10 hash bits, indexes 0 to 1023, so shift_ must follow the slot
// count.
ContactPairTable::ContactPairTable() : slots_(std::size_t{1} << INITIAL_BITS), shift_(64 - INITIAL_BITS) {}

void ContactPairTable::Clear() {
    size_ = 0;
    if (++generation_ != 0) return;
    // The stamp wrapped: wipe the slots once so no stale stamp can match again.
    for (Slot& slot : slots_) slot.generation = 0;
    generation_ = 1;
}

bool ContactPairTable::Insert(std::uint64_t key, Kind kind) {
    // At most half the slots fill, so every probe meets a stale one; with 1024 slots, size 512
    // triggers growth.
    if (static_cast<std::size_t>(size_ + 1) * 2 > slots_.size()) Grow();
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.generation != generation_) {
            slot = {key, generation_, kind};
            ++size_;
            return true;
        }
        if (slot.key == key) return false;
    }
}

ContactPairTable::Kind ContactPairTable::Find(std::uint64_t key) const {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.generation != generation_) return Kind::None;
        if (slot.key == key) return slot.kind;
    }
}

void ContactPairTable::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    std::swap(old, slots_);
    std::uint32_t liveGeneration = generation_;
    --shift_;
    size_ = 0;
    generation_ = 1;
    for (const Slot& slot : old) {
        if (slot.generation == liveGeneration) Insert(slot.key, slot.kind);
    }
}

}  // namespace engine
