// A preference store that keeps its values in memory only: tests, runs that keep no files, and
// the fallback when no database can be used, which says why in its health.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/KeyValueStore.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
public:
    MemoryStore() = default;
    // A store standing in for storage that could not be used.
    explicit MemoryStore(StoreHealth health) : health_(std::move(health)) {}

    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PrefValue& value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, PrefValue>> All() const override;
    const StoreHealth& Health() const override { return health_; }

private:
    std::map<std::string, PrefValue> values_;
    StoreHealth health_;
};

}  // namespace engine
