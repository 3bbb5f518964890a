// Where preferences live. Implementations keep every value they are given: reads see it at
// once, and it has reached its storage when the call returns unless Health() says otherwise;
// a value the storage refused stays in memory and is written by a later write or Flush().
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/StoreHealth.h"

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const PrefValue& value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Every entry, ordered by key.
    virtual std::vector<std::pair<std::string, PrefValue>> All() const = 0;

    // Writes the values the storage refused earlier, now, waiting a while for another
    // process's lock (for the app leaving the foreground or closing). Returns whether every
    // value has reached storage.
    virtual bool Flush() { return Health().Ok(); }
    // The same, waiting for a lock no longer than a write does, so it fits inside a frame.
    virtual bool RetryWrites() { return Health().Ok(); }
    // Cheap enough to read every frame.
    virtual const StoreHealth& Health() const = 0;
};

}  // namespace engine
