/*
 * Keeps preferences in a sorted map; reads return copies, so later writes do not alter them.
 */
#include "engine/prefs/MemoryStore.h"

namespace engine {

std::optional<PrefValue> MemoryStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::Set(const std::string& key, const PrefValue& value) { values_[key] = value; }

// Deleting a missing key does nothing.
void MemoryStore::Delete(const std::string& key) { values_.erase(key); }

void MemoryStore::DeleteAll() { values_.clear(); }

std::vector<std::pair<std::string, PrefValue>> MemoryStore::All() const {
    // The map iterates in key order, which gives the ordering All promises.
    return {values_.begin(), values_.end()};
}

}  // namespace engine
