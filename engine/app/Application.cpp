/*
 * Runs the engine's frames in a loop until a quit request or the frame limit ends it. Each turn
 * polls events first, since they may quit or pause the application, and then either waits briefly
 * or runs one frame. A frame takes its delta from the options or from the time since the last one,
 * then may sleep off the rest of its budget. A process-wide pointer, set while Run is active, lets
 * the static quit request find the loop.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <thread>

#include "engine/app/PlatformEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::atomic<Application*> runningApplication = nullptr;
constexpr int PAUSED_POLL_MILLISECONDS = 100;
}  // namespace

Application::Application(Engine& engine, ApplicationOptions options, std::unique_ptr<PlatformEvents> events)
    : engine_(engine), options_(options), events_(std::move(events)) {}

Application::~Application() {
    Application* self = this;
    // Clears the pointer only if it still refers to this object, so destroying one application
    // doesn't unregister another.
    runningApplication.compare_exchange_strong(self, nullptr);
}

void Application::RequestQuit() {
    if (Application* app = runningApplication.load()) app->Quit();
}

void Application::SetPaused(bool paused) {
    // Repeated notices of the same state stop here, so the engine is told once per change.
    if (paused_ == paused) return;
    paused_ = paused;
    Log::Info(paused ? "Application paused" : "Application resumed");
    engine_.SetApplicationPaused(paused);
    // The time spent in the background is not a frame.
    lastFrame_ = std::chrono::steady_clock::now();
}

int Application::Run() {
    runningApplication = this;
    lastFrame_ = std::chrono::steady_clock::now();
    while (!quitRequested_) {
        if (events_) events_->Poll(*this);
        // Poll may have just requested a quit; checking again avoids running one more frame.
        if (quitRequested_) break;
        if (paused_) {
            // The wait is bounded so that a quit flag set from another thread is noticed without
            // an event arriving.
            if (events_) events_->Wait(*this, PAUSED_POLL_MILLISECONDS);
            continue;
        }
        RunOneFrame();
        if (options_.maxFrames > 0 && framesRun_ >= options_.maxFrames) break;
    }
    runningApplication = nullptr;
    return 0;
}

void Application::RunOneFrame() {
    auto frameStart = std::chrono::steady_clock::now();
    float delta = options_.fixedFrameDelta;
    if (delta <= 0.0f) delta = std::chrono::duration<float>(frameStart - lastFrame_).count();
    lastFrame_ = frameStart;
    engine_.Frame(delta);
    ++framesRun_;
    if (options_.throttle) Throttle(frameStart);
}

void Application::Throttle(std::chrono::steady_clock::time_point frameStart) const {
    int fps = Time::TargetFrameRate();
    if (fps <= 0) return;
    auto budget = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // Sleeps to a deadline counted from the frame's start, so work is included: at 60 fps a 5 ms
    // frame sleeps about 11.7 ms, and one over 16.7 ms doesn't sleep.
    std::this_thread::sleep_until(frameStart + budget);
}

}  // namespace engine
