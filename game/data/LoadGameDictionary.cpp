/*
 * Converts between a list of named texts and the JSON object stored on disk. Names and texts sit
 * in two parallel vectors, where entries at the same index belong together, so a change must keep
 * both the same length. Parsing fills them from the two arrays and refuses the input if the
 * lengths differ, and writing puts them out in the same order. Lookups walk the names from the
 * front.
 */
#include "game/data/LoadGameDictionary.h"

#include <nlohmann/json.hpp>

namespace VUzizuzezo {

namespace {

constexpr const char* KEYS_FIELD = "_keys";
constexpr const char* VALUES_FIELD = "_values";

// Reads an absent field as empty; anything but an array of strings fails.
bool ReadTexts(const nlohmann::ordered_json& container, const char* field, std::vector<std::string>& texts,
               std::string& error) {
    auto it = container.find(field);
    if (it == container.end()) return true;
    if (!it->is_array()) {
        error = std::string("\"") + field + "\" is not an array";
        return false;
    }
    for (const auto& item : *it) {
        if (!item.is_string()) {
            error = std::string("\"") + field + "\" holds a value that is not text";
            return false;
        }
        // Appends, so `texts` must come in empty; Parse passes the vectors of a new dictionary.
        texts.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

void LoadGameDictionary::Set(const std::string& name, const std::string& text) {
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] != name) continue;
        _values[i] = text;
        return;
    }
    _keys.push_back(name);
    _values.push_back(text);
}

const std::string* LoadGameDictionary::Find(const std::string& name) const {
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        // The pointer looks into the vector: a later Set that adds a name can leave it dangling.
        if (_keys[i] == name) return &_values[i];
    }
    return nullptr;
}

std::string LoadGameDictionary::ToJson() const {
    nlohmann::ordered_json container = nlohmann::ordered_json::object();
    container[KEYS_FIELD] = _keys;
    container[VALUES_FIELD] = _values;
    return container.dump();
}

std::optional<LoadGameDictionary> LoadGameDictionary::Parse(std::string_view json, std::string& error) {
    // With exceptions switched off, bad syntax comes back as a discarded value instead of a throw.
    const nlohmann::ordered_json container = nlohmann::ordered_json::parse(json, nullptr, false);
    if (container.is_discarded()) {
        error = "the save data is not valid JSON";
        return std::nullopt;
    }
    if (!container.is_object()) {
        error = "the save data is not a JSON object";
        return std::nullopt;
    }
    // An object with neither field passes the checks below as an empty dictionary, which
    // LoadRecords relies on when no file could be read.
    LoadGameDictionary dictionary;
    if (!ReadTexts(container, KEYS_FIELD, dictionary._keys, error)) return std::nullopt;
    if (!ReadTexts(container, VALUES_FIELD, dictionary._values, error)) return std::nullopt;
    if (dictionary._keys.size() != dictionary._values.size()) {
        error = "the save data has " + std::to_string(dictionary._keys.size()) + " names but " +
                std::to_string(dictionary._values.size()) + " records";
        return std::nullopt;
    }
    return dictionary;
}

std::optional<LoadGameDictionary> LoadGameDictionary::Parse(std::string_view json) {
    std::string ignored;
    return Parse(json, ignored);
}

}  // namespace VUzizuzezo
