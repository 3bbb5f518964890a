#include "game/data/StoredCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

int StoredCounter::Clamp(std::string_view key, int value, int low, int high) {
    const int clamped = std::clamp(value, low, high);
    if (clamped != value) {
        engine::Log::Warning("Stored \"" + std::string(key) + "\" is " + std::to_string(value) + ", outside " +
                             std::to_string(low) + " to " + std::to_string(high) + "; reading " +
                             std::to_string(clamped));
    }
    return clamped;
}

int StoredCounter::Read(std::string_view key, int fallback, int low, int high) {
    return Clamp(key, engine::PlayerPrefs::GetInt(std::string(key), fallback), low, high);
}
