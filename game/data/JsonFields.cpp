/*
 * Every typed read runs through ReadChecked: it looks the field up, has Convert turn the stored
 * value into T, and on failure warns and returns the fallback. The two public Read overloads
 * differ only in the bounds they pass, the unbounded one using the full range of T. ReadArray
 * stands apart, since it returns a reference into the document instead of a converted copy.
 */
#include "game/data/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

using Json = JsonFields::Json;

// What the stored value is, as the warning shows it; numbers by their value.
std::string Describe(const Json& value) {
    // Only numbers and booleans are shown by value. Texts, lists and objects are named by kind,
    // which keeps their content out of the log and avoids dump(), which throws on text that is not
    // valid UTF-8.
    if (value.is_number()) return value.dump();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_string()) return "a text";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

template <typename T>
std::string Expected(T low, T high) {
    if constexpr (std::same_as<T, bool>) {
        return "true or false";
    } else if constexpr (std::same_as<T, std::string>) {
        return "a text";
    } else {
        const char* what = std::same_as<T, int> ? "a whole number" : "a number";
        // Full-range bounds mean the caller set no limits, so the message says "that fits" instead
        // of printing the extremes of the type.
        const bool anyValue = low == std::numeric_limits<T>::lowest() && high == std::numeric_limits<T>::max();
        if (anyValue) return std::string(what) + " that fits";
        return std::string(what) + " from " + Json(low).dump() + " to " + Json(high).dump();
    }
}

// Text is quoted by hand, without escaping, because dump() would throw on invalid UTF-8.
template <typename T>
std::string Shown(const T& value) {
    if constexpr (std::same_as<T, std::string>) {
        return "\"" + value + "\"";
    } else {
        return Json(value).dump();
    }
}

// With context "in-level save", a field "count" holding 2.5 and an int fallback of 0, this logs:
// in-level save: "count" holds 2.5, not a whole number that fits; reading 0.
template <typename T>
void Warn(std::string_view context, std::string_view key, const Json& value, const std::string& expected,
          const T& fallback) {
    engine::Log::Warning(std::string(context) + ": \"" + std::string(key) + "\" holds " + Describe(value) + ", not " +
                         expected + "; reading " + Shown(fallback));
}

std::optional<int> ToInt(const Json& value, int low, int high) {
    // Must come before the signed test, because is_number_integer() is also true for unsigned
    // values. Read as int64, 18446744073709551615 would turn into -1 and could pass the range
    // check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // The sign tests keep a negative bound out of the casts: a low of -5 would become
        // 18446744073709551611 and refuse a valid 3.
        if (low > 0 && number < static_cast<std::uint64_t>(low)) return std::nullopt;
        if (high < 0 || number > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < low || number > high) return std::nullopt;
        return static_cast<int>(number);
    }
    if (!value.is_number_float()) return std::nullopt;
    // A whole number another writer spelt with a fraction (3.0) is still that number.
    const double number = value.get<double>();
    // 2.5 truncates to 2 and is refused; 3.0 is unchanged and goes on.
    if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
    // The range is checked before the cast, since converting an out-of-range double such as 3e9 to
    // int is undefined behaviour. Both int bounds are exact as doubles.
    if (number < static_cast<double>(low) || number > static_cast<double>(high)) return std::nullopt;
    return static_cast<int>(number);
}

// Takes integers as well as fractions, so a stored 3 reads as 3.0. A value in range is rounded to
// float precision: 16777217 becomes 16777216.
std::optional<float> ToFloat(const Json& value, float low, float high) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    // Compared as doubles, so a value beyond the float range is never converted.
    if (!std::isfinite(number) || number < static_cast<double>(low) || number > static_cast<double>(high)) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

// Converts without coercion between kinds: a stored 1 is not true and "5" is not a number. The
// bounds are ignored for booleans and texts.
template <typename T>
std::optional<T> Convert(const Json& value, T low, T high) {
    if constexpr (std::same_as<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
        return std::nullopt;
    } else if constexpr (std::same_as<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
        return std::nullopt;
    } else if constexpr (std::same_as<T, int>) {
        return ToInt(value, low, high);
    } else {
        return ToFloat(value, low, high);
    }
}

// The widest range of T; unused for booleans and texts.
template <typename T>
T Lowest() {
    // lowest() and not min(), which for float is the smallest positive normal value and would
    // refuse zero and all negatives.
    if constexpr (std::same_as<T, int> || std::same_as<T, float>) return std::numeric_limits<T>::lowest();
    return T{};
}

template <typename T>
T Highest() {
    if constexpr (std::same_as<T, int> || std::same_as<T, float>) return std::numeric_limits<T>::max();
    return T{};
}

// The fallback is returned as given, without a check against [low, high].
template <typename T>
T ReadChecked(const Json& object, std::string_view key, T fallback, std::string_view context, T low, T high) {
    if (!object.is_object()) {
        engine::Log::Warning(std::string(context) + " is not an object; \"" + std::string(key) + "\" reads " +
                             Shown(fallback));
        return fallback;
    }
    const auto found = object.find(std::string(key));
    // A missing field is normal and stays silent. A field holding JSON null does exist, so it
    // fails conversion below and is warned about.
    if (found == object.end()) return fallback;
    std::optional<T> value = Convert<T>(*found, low, high);
    if (value) return *value;
    Warn(context, key, *found, Expected(low, high), fallback);
    return fallback;
}

}  // namespace

template <JsonFieldType T>
T JsonFields::Read(const Json& object, std::string_view key, T fallback, std::string_view context) {
    return ReadChecked<T>(object, key, std::move(fallback), context, Lowest<T>(), Highest<T>());
}

template <JsonNumberType T>
T JsonFields::Read(const Json& object, std::string_view key, T fallback, std::string_view context, T low, T high) {
    return ReadChecked<T>(object, key, fallback, context, low, high);
}

// The result refers into `object` or to the shared empty array, so `object` must outlive it and
// must not be a temporary. Unlike Read, a document that is not an object gives the empty array
// without a warning.
const Json& JsonFields::ReadArray(const Json& object, std::string_view key, std::string_view context) {
    static const Json EMPTY = Json::array();
    if (!object.is_object()) return EMPTY;
    const auto found = object.find(std::string(key));
    if (found == object.end()) return EMPTY;
    if (found->is_array()) return *found;
    engine::Log::Warning(std::string(context) + ": \"" + std::string(key) + "\" holds " + Describe(*found) +
                         ", not a list; reading an empty list");
    return EMPTY;
}

// The templates are defined here and only declared in the header, so each type the concepts admit
// needs its instantiation below. A type added to a concept alone would compile in callers but fail
// to link.
template bool JsonFields::Read<bool>(const Json&, std::string_view, bool, std::string_view);
template int JsonFields::Read<int>(const Json&, std::string_view, int, std::string_view);
template float JsonFields::Read<float>(const Json&, std::string_view, float, std::string_view);
template std::string JsonFields::Read<std::string>(const Json&, std::string_view, std::string, std::string_view);
template int JsonFields::Read<int>(const Json&, std::string_view, int, std::string_view, int, int);
template float JsonFields::Read<float>(const Json&, std::string_view, float, std::string_view, float, float);
