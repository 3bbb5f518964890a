// Whether a preference store's values have reached its storage, and why not. A store whose
// storage refuses writes keeps the values it was given in memory, so reads see them for the
// rest of the run, and tries the storage again later; its health says what is wrong
// meanwhile, for whoever decides how to tell the player.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class StoreProblem : std::uint8_t {
    // Every value given has reached storage.
    None,
    // The device has no room left.
    Full,
    // The storage can be read but not written (permissions, read-only media, a store opened
    // for reading only).
    ReadOnly,
    // Another process holds the storage.
    Locked,
    // Writes fail for another reason (an input/output error).
    Failed,
    // The storage could not be opened or read at all: the values are this run's only.
    Unavailable,
};

struct StoreHealth {
    StoreProblem problem = StoreProblem::None;
    // The storage's own words for the problem; empty without one.
    std::string message;

    bool Ok() const { return problem == StoreProblem::None; }
};

}  // namespace engine
