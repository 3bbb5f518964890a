// Frame timing. All game time comes from here, never from the system clock, so pause and time
// scale work everywhere. The static accessors read the current engine's clock.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of the current frame (capped at MaximumDeltaTime before scaling).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Delta time smoothed over recent frames.
    static float SmoothDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Scaled seconds since the engine started.
    static double Seconds();
    // Unscaled seconds since the engine started, as of this frame.
    static double UnscaledSeconds();
    // Real seconds since start: follows the frames the engine was given, so a test that steps
    // its clock moves it too.
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Frame rate the main loop aims for; 0 or less means as fast as possible.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    // Advances the clock by one frame of `unscaledDelta` real seconds.
    void BeginFrame(float unscaledDelta);
    // Fixed steps run with deltaTime reading the fixed delta.
    void BeginFixedStep();
    void EndFixedStep();

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    double seconds = 0.0;
    double unscaledSeconds = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = 60;

private:
    float frameDeltaTime_ = 0.0f;
};

}  // namespace engine
