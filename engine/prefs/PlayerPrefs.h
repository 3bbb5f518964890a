// The preference API the game uses: typed values under string keys, over the current
// engine's store. A read of a missing key, or of a key holding another type, gives the default.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class KeyValueStore;

namespace PlayerPrefs {

std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, std::int32_t value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Writes are committed as they happen; this writes again what the store could not write then
// (a full disk, a lock held by another process).
void Save();

// The store the functions above use: the current engine's.
KeyValueStore& Store();

}  // namespace PlayerPrefs
}  // namespace engine
