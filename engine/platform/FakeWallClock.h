// A wall clock that shows whatever time it is given: tests and the headless harness move the
// calendar with it.
#pragma once

#include "engine/platform/WallClock.h"

namespace engine {

class FakeWallClock final : public WallClock {
public:
    explicit FakeWallClock(TimePoint now = {}, std::chrono::seconds localOffset = {})
        : now_(now), localOffset_(localOffset) {}

    TimePoint UtcNow() const override { return now_; }
    // The same offset at every moment.
    std::chrono::seconds LocalOffset(TimePoint) const override { return localOffset_; }

    void Set(TimePoint now) { now_ = now; }
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }
    void SetLocalOffset(std::chrono::seconds offset) { localOffset_ = offset; }

private:
    TimePoint now_;
    std::chrono::seconds localOffset_;
};

}  // namespace engine
