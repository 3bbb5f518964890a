#include "engine/prefs/PlayerPrefs.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/prefs/KeyValueStore.h"

namespace engine::PlayerPrefs {
namespace {

// The stored value when the key holds a T; the default otherwise. A float read of an int key
// gives the default too, as the header promises for every other type.
template <typename T>
T GetAs(const std::string& key, const T& defaultValue) {
    std::optional<PrefValue> value = Store().Get(key);
    if (!value) return defaultValue;
    const T* typed = std::get_if<T>(&*value);
    return typed ? *typed : defaultValue;
}

}  // namespace

KeyValueStore& Store() { return Engine::Current().Prefs(); }

std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) { return GetAs(key, defaultValue); }
float GetFloat(const std::string& key, float defaultValue) { return GetAs(key, defaultValue); }
std::string GetString(const std::string& key, const std::string& defaultValue) {
    return GetAs(key, defaultValue);
}

void SetInt(const std::string& key, std::int32_t value) { Store().Set(key, value); }
void SetFloat(const std::string& key, float value) { Store().Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }

bool HasKey(const std::string& key) { return Store().Get(key).has_value(); }
void DeleteKey(const std::string& key) { Store().Delete(key); }
void DeleteAll() { Store().DeleteAll(); }
void Save() { Store().Flush(); }

}  // namespace engine::PlayerPrefs
