// The main loop and the headless harness: frame budgets, pause and resume, quit, and the
// harness's clocks moving together.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/HeadlessHarness.h"
#include "engine/app/PlatformEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/platform/MainThreadDispatcher.h"

namespace {

// Platform events scripted by frame number.
class ScriptedEvents : public engine::PlatformEvents {
public:
    std::function<void(engine::Application&, std::int64_t)> onPoll;
    // Counts the calls to Wait, which the test also reads to tell whether the one pause has
    // already happened.
    int waits = 0;
    void Poll(engine::Application& app) override { onPoll(app, app.FramesRun()); }
    void Wait(engine::Application& app, int) override {
        ++waits;
        // The third wait resumes the app from inside the wait itself. Nothing else in the script
        // clears the pause, so without this Run would not return.
        if (waits == 3) app.SetPaused(false);
    }
};

// Keeps the notifications in order, so a repeated or missing pause message shows up in the
// comparison.
struct PauseProbe : engine::Component {
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

TEST(ApplicationTest, PausedAppRunsNoFramesAndQuitStopsTheLoop) {
    engine::Engine engine;
    auto& probe = engine::GameObject::Create("probe").AddComponent<PauseProbe>();
    auto events = std::make_unique<ScriptedEvents>();
    // The raw pointer is taken before ownership moves into the application. It is read again after
    // Run, while app is still in scope.
    ScriptedEvents* script = events.get();
    std::vector<std::int64_t> frameAtPoll;
    script->onPoll = [&](engine::Application& app, std::int64_t frames) {
        frameAtPoll.push_back(frames);
        // After the resume the frame count is still 2, so this condition would pause the app again
        // at the next poll if waits were not checked as well.
        if (frames == 2 && !app.Paused() && script->waits == 0) app.SetPaused(true);
        if (frames == 5) app.Quit();
    };
    engine::ApplicationOptions options;
    options.fixedFrameDelta = 0.02f;
    options.throttle = false;
    engine::Application app(engine, options, std::move(events));
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.FramesRun(), 5);
    EXPECT_EQ(script->waits, 3) << "the loop waits for events while paused";
    EXPECT_EQ(probe.seen, (std::vector<bool>{true, false}));
    // Five frames of 0.02 s make 0.1 s; the three waits contribute nothing.
    EXPECT_NEAR(engine::Time::Seconds(), 0.1, 1e-6) << "frames not run while paused add no time";
}

TEST(ApplicationTest, FrameBudgetEndsTheRun) {
    engine::Engine engine;
    engine::ApplicationOptions options;
    // With no event source passed in, nothing in this test calls Quit, so the budget of 7 is what
    // ends Run.
    options.maxFrames = 7;
    options.fixedFrameDelta = 1.0f / 60.0f;
    options.throttle = false;
    engine::Application app(engine, options, nullptr);
    app.Run();
    EXPECT_EQ(engine::Time::FrameCount(), 7);
}

TEST(HeadlessHarnessTest, FramesMoveTheWallClockAndWorkFromOtherThreadsRunNextFrame) {
    engine::HeadlessHarness harness;
    auto start = harness.Clock().UtcNow();
    // One second gives 60 frames, so the harness steps by 1/60 s. The wall clock is compared with
    // a millisecond of slack for rounding.
    harness.StepSeconds(1.0);
    EXPECT_EQ(engine::Time::FrameCount(), 60);
    EXPECT_NEAR(std::chrono::duration<double>(harness.Clock().UtcNow() - start).count(), 1.0, 1e-3);
    harness.AdvanceWallClock(std::chrono::hours(24));
    EXPECT_EQ(engine::Time::FrameCount(), 60) << "moving the calendar runs no frames";

    bool ran = false;
    harness.GetEngine().Dispatcher().Enqueue([&ran] { ran = true; });
    EXPECT_FALSE(ran);
    // The queued work runs in the first frame, so RunUntil returns after one frame although 0.1 s
    // would allow six.
    EXPECT_TRUE(harness.RunUntil([&ran] { return ran; }, 0.1));
    EXPECT_FALSE(harness.RunUntil([] { return false; }, 0.5));
    // One frame for the dispatched work, then 0.5 s times 60 = 30 frames for the condition that
    // stays false until its time is used up.
    EXPECT_EQ(engine::Time::FrameCount(), 61 + 30);
}

}  // namespace
