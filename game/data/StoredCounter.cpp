/*
 * Keeps stored integers inside a caller's range before arithmetic: Read fetches a value and passes
 * it through Clamp, and Increase starts from Read.
 */
#include "game/data/StoredCounter.h"

#include <algorithm>
#include <limits>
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

// Capping at max - 1 before adding keeps the sum from overflowing: 2147483647 becomes 2147483646,
// then 2147483647 again. With low 0, a stored -3 reads as 0 and 1 is written.
int StoredCounter::Increase(std::string_view key, int fallback, int low) {
    const int count =
        std::min(Read(key, fallback, low, std::numeric_limits<int>::max()), std::numeric_limits<int>::max() - 1) + 1;
    engine::PlayerPrefs::SetInt(std::string(key), count);
    return count;
}
