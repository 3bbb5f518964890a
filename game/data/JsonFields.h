// Typed, checked reads of the fields of JSON objects that come back from storage: the records of
// the save-data files and the in-level save. A missing field reads as the fallback. A field of
// another JSON type, or a number the C++ type cannot hold exactly (1e300 or 2.5 into an int,
// 1e39 into a float), reads as the fallback with a warning that names the context and the field.
// Nothing here throws, whatever the document holds.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

template <typename T>
concept JsonFieldType =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

template <typename T>
concept JsonNumberType = std::same_as<T, int> || std::same_as<T, float>;

class JsonFields {
public:
    JsonFields() = delete;

    using Json = nlohmann::ordered_json;

    // `context` names what is read, for the warning: "ads record", "in-level save".
    template <JsonFieldType T>
    static T Read(const Json& object, std::string_view key, T fallback, std::string_view context);
    // As above; a number outside [low, high] reads as the fallback too.
    template <JsonNumberType T>
    static T Read(const Json& object, std::string_view key, T fallback, std::string_view context, T low, T high);
    // The array under `key`; an empty array when it is missing or (with a warning) not an array.
    static const Json& ReadArray(const Json& object, std::string_view key, std::string_view context);
};
