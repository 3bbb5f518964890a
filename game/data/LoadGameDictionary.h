// The content of one save-data file: record names with each record's JSON text, in order. On
// disk it is the compact JSON object {"_keys":[names...],"_values":[texts...]}.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VUzizuzezo {

class LoadGameDictionary {
public:
    // Adds the name at the end, or replaces its text where it stands.
    void Set(const std::string& name, const std::string& text);
    // The stored text, or null when the name is absent.
    const std::string* Find(const std::string& name) const;
    std::size_t Size() const { return _keys.size(); }
    bool Empty() const { return _keys.empty(); }

    // Throws nlohmann::json::type_error when a name is not valid UTF-8.
    std::string ToJson() const;
    // Null for anything but an object whose "_keys" and "_values" (each absent or an array of
    // strings) have the same length; `error` then says why.
    static std::optional<LoadGameDictionary> Parse(std::string_view json, std::string& error);
    static std::optional<LoadGameDictionary> Parse(std::string_view json);

private:
    std::vector<std::string> _keys;
    std::vector<std::string> _values;
};

}  // namespace VUzizuzezo
