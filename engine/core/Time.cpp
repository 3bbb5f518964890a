/*
 * Keeps the engine's clock: the static accessors read and write the Time of the current engine,
 * and three frame calls move it. BeginFrame must come before the frame's fixed steps, because
 * EndFixedStep puts back the delta that BeginFrame saved.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
Time& Current() { return Engine::Current().GetTime(); }
}  // namespace

float Time::DeltaTime() { return Current().deltaTime; }
float Time::UnscaledDeltaTime() { return Current().unscaledDeltaTime; }
float Time::SmoothDeltaTime() { return Current().smoothDeltaTime; }
float Time::FixedDeltaTime() { return Current().fixedDeltaTime; }
// The floor keeps the fixed step above zero, so a loop dividing a frame into steps always
// advances.
void Time::SetFixedDeltaTime(float seconds) { Current().fixedDeltaTime = std::max(seconds, 0.0001f); }
double Time::Seconds() { return Current().seconds; }
double Time::UnscaledSeconds() { return Current().unscaledSeconds; }
double Time::RealtimeSinceStartup() { return Current().unscaledSeconds; }
std::int64_t Time::FrameCount() { return Current().frameCount; }
float Time::TimeScale() { return Current().timeScale; }
void Time::SetTimeScale(float scale) { Current().timeScale = std::max(scale, 0.0f); }
int Time::TargetFrameRate() { return Current().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Current().targetFrameRate = fps; }

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(unscaledDelta, 0.0f);
    unscaledDeltaTime = unscaledDelta;
    unscaledSeconds += unscaledDelta;
    // The cap applies before the scale: a 0.5 s hitch at scale 2 gives about 0.667, while
    // unscaledDeltaTime stays 0.5.
    deltaTime = std::min(unscaledDelta, MAXIMUM_DELTA_TIME) * timeScale;
    seconds += deltaTime;
    // Exponential smoothing over roughly the last ten frames.
    smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
    frameDeltaTime_ = deltaTime;
    ++frameCount;
}

// Only deltaTime changes here; seconds already holds the whole frame.
void Time::BeginFixedStep() { deltaTime = fixedDeltaTime; }
void Time::EndFixedStep() { deltaTime = frameDeltaTime_; }

}  // namespace engine
