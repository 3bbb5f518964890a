// The wall clock of the running system: UTC from std::chrono::system_clock, the local offset
// from the time-zone rules in force at the given moment (so daylight saving time is followed).
#pragma once

#include "engine/platform/WallClock.h"

namespace engine {

class SystemWallClock final : public WallClock {
public:
    TimePoint UtcNow() const override;
    std::chrono::seconds LocalOffset(TimePoint utc) const override;
};

}  // namespace engine
