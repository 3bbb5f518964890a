// The main loop: polls platform events, runs frames at the target frame rate, pauses while
// the app is in the background and stops when asked to quit. Headless runs may step a fixed
// delta per frame instead of measured time and stop after a number of frames.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

class Engine;
class PlatformEvents;

struct ApplicationOptions {
    // Frames to run before stopping; 0 runs until quit.
    std::int64_t maxFrames = 0;
    // Seconds given to every frame; 0 measures real time.
    float fixedFrameDelta = 0.0f;
    // Sleep to hold the engine's target frame rate.
    bool throttle = true;
};

class Application {
public:
    Application(Engine& engine, ApplicationOptions options, std::unique_ptr<PlatformEvents> events);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs until quit (or the frame budget is spent); returns the process exit code.
    int Run();
    // Thread- and signal-safe.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    std::int64_t FramesRun() const { return framesRun_; }

    // Asks the running application (if any) to quit, like the engine call of the same name.
    static void RequestQuit();

private:
    void RunOneFrame();
    void Throttle(std::chrono::steady_clock::time_point frameStart) const;

    Engine& engine_;
    ApplicationOptions options_;
    std::unique_ptr<PlatformEvents> events_;
    std::atomic<bool> quitRequested_ = false;
    bool paused_ = false;
    std::int64_t framesRun_ = 0;
    std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace engine
