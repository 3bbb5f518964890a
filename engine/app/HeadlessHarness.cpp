/*
 * Builds an engine around a fake clock and steps both together at a fixed delta. The other
 * stepping methods turn seconds into a frame count and go through Step, so calendar time and frame
 * time advance in the same way.
 */
#include "engine/app/HeadlessHarness.h"

#include <cmath>

#include "engine/platform/FakeWallClock.h"
#include "engine/prefs/KeyValueStore.h"

namespace engine {

HeadlessHarness::HeadlessHarness(HarnessOptions options) : frameDelta_(options.frameDelta) {
    auto clock = std::make_unique<FakeWallClock>();
    clock->Set(options.start);
    // The raw pointer is taken before ownership moves into the config, so the harness can still
    // move the clock.
    clock_ = clock.get();
    EngineConfig config;
    config.prefs = std::move(options.prefs);
    config.clock = std::move(clock);
    config.dataDirectory = std::move(options.dataDirectory);
    config.deviceId = std::move(options.deviceId);
    config.randomSeed = options.randomSeed;
    engine_ = std::make_unique<Engine>(std::move(config));
}

void HeadlessHarness::Step(int frames) {
    auto tick = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(frameDelta_));
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code in the frame already sees the new time.
        clock_->Advance(tick);
        engine_->Frame(frameDelta_);
    }
}

void HeadlessHarness::StepSeconds(double seconds) {
    // The small tolerance absorbs rounding: a quotient of 30.0000000001 gives 30 frames, not 31.
    Step(static_cast<int>(std::ceil(seconds / frameDelta_ - 1e-9)));
}

bool HeadlessHarness::RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
    auto frames = static_cast<long>(std::ceil(maxSeconds / frameDelta_));
    // With a limit of zero or less no frame runs and the predicate isn't called, so the result is
    // false.
    for (long i = 0; i < frames; ++i) {
        Step();
        if (predicate()) return true;
    }
    return false;
}

void HeadlessHarness::AdvanceWallClock(std::chrono::system_clock::duration by) { clock_->Advance(by); }

}  // namespace engine
