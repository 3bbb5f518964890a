/*
 * Reads the system's UTC time and asks the C library for the local offset at a given moment.
 */
#include "engine/platform/SystemWallClock.h"

#include <ctime>

namespace engine {

WallClock::TimePoint SystemWallClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemWallClock::LocalOffset(TimePoint utc) const {
    std::time_t moment = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    // A moment that cannot be converted is treated as UTC.
    if (!localtime_r(&moment, &local)) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace engine
