// Drives an engine the way tests and bots need: frames at a fixed rate, a fake wall clock that
// moves with them (and can jump ahead for the once-a-day rules), and the app lifecycle.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

class FakeWallClock;

struct HarnessOptions {
    float frameDelta = 1.0f / 60.0f;
    // Wall-clock start, UTC: 2026-01-15 12:00:00 unless set.
    std::chrono::system_clock::time_point start =
        std::chrono::sys_days{std::chrono::year{2026} / 1 / 15} + std::chrono::hours{12};
    unsigned randomSeed = 0;
    // Store for the preferences; a memory store when empty.
    std::unique_ptr<KeyValueStore> prefs;
    std::string dataDirectory;
    std::string deviceId = "0123456789abcdef0123456789abcdef";
};

class HeadlessHarness {
public:
    explicit HeadlessHarness(HarnessOptions options = {});

    Engine& GetEngine() { return *engine_; }
    FakeWallClock& Clock() { return *clock_; }
    float FrameDelta() const { return frameDelta_; }

    // Runs frames; the wall clock advances by each frame's delta.
    void Step(int frames = 1);
    // Runs frames until at least `seconds` of frame time have passed.
    void StepSeconds(double seconds);
    // Steps until the predicate holds (checked after each frame) or `maxSeconds` pass; returns
    // whether it held.
    bool RunUntil(const std::function<bool()>& predicate, double maxSeconds);
    // Moves the calendar without running frames.
    void AdvanceWallClock(std::chrono::system_clock::duration by);
    void SetApplicationPaused(bool paused) { engine_->SetApplicationPaused(paused); }

private:
    float frameDelta_;
    FakeWallClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine
