// The parameters of one analytics event: text keys in the order they were first set, each with
// a text, boolean, integer or floating-point value. Sinks receive the caller's object itself,
// so values a sink adds are seen by the caller afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace VUzizuzezo {

using AnalyticsValue = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;

class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Set(entry.first, entry.second);
    }

    // Replacing a value keeps the key where it was first set.
    void Set(const std::string& key, AnalyticsValue value) {
        if (AnalyticsValue* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        entries_.emplace_back(key, std::move(value));
    }

    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    // Null when the key is not set.
    const AnalyticsValue* Get(const std::string& key) const { return Find(key); }
    // Null when the key is not set or holds another kind of value.
    template <typename T>
    const T* GetIf(const std::string& key) const {
        const AnalyticsValue* value = Find(key);
        if (value == nullptr || !std::holds_alternative<T>(*value)) return nullptr;
        return &std::get<T>(*value);
    }
    bool Remove(const std::string& key) {
        return std::erase_if(entries_, [&key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const AnalyticsParameters& other) const = default;

private:
    // Events carry a handful of parameters, so a linear search beats hashing.
    AnalyticsValue* Find(const std::string& key) {
        for (Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    const AnalyticsValue* Find(const std::string& key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    std::vector<Entry> entries_;
};

}  // namespace VUzizuzezo
