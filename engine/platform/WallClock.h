// Calendar time for the once-a-day and every-N-hours rules. Game time never comes from here;
// tests replace the clock to move the calendar.
#pragma once

#include <chrono>

namespace engine {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;
    virtual TimePoint UtcNow() const = 0;
    // Offset of local time from UTC at the given moment (positive east of Greenwich).
    virtual std::chrono::seconds LocalOffset(TimePoint utc) const = 0;
};

}  // namespace engine
