// The set of object pairs touching in one step, keyed by their two pair ids. Open addressing
// with a generation stamp per slot, so starting a new step is O(1) and a step in the steady
// state allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class ContactPairTable {
public:
    // What kind of touch a pair has; None when it is not in the table.
    enum class Kind : std::uint8_t { None, Contact, Trigger };

    static std::uint64_t Key(std::uint32_t idA, std::uint32_t idB) {
        return idA < idB ? (std::uint64_t{idA} << 32) | idB : (std::uint64_t{idB} << 32) | idA;
    }

    ContactPairTable();

    // Empties the table.
    void Clear();
    // Adds the pair unless it is already there; returns whether it was added.
    bool Insert(std::uint64_t key, Kind kind);
    Kind Find(std::uint64_t key) const;
    int Size() const { return size_; }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;
        Kind kind = Kind::None;
    };

    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void Grow();

    std::vector<Slot> slots_;
    std::uint32_t generation_ = 1;
    int shift_ = 0;
    int size_ = 0;
};

}  // namespace engine
