// Where preferences live. Implementations keep every value they are given: a write has
// reached its storage when the call returns.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"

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
};

}  // namespace engine
