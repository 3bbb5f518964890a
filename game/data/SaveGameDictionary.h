// The save-game manager's registered records: name to record, in registration order. Records
// are not owned; a registered record must outlive its registration.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace VUzizuzezo {

class ISaveData;

class SaveGameDictionary {
public:
    using Entry = std::pair<std::string, ISaveData*>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // Replacing a record keeps the name where it was first registered.
    void Set(const std::string& name, ISaveData& data) {
        for (Entry& entry : entries_) {
            if (entry.first != name) continue;
            entry.second = &data;
            return;
        }
        entries_.emplace_back(name, &data);
    }

    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace VUzizuzezo
