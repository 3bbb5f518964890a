#include "engine/core/Engine.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/ResourceRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/coroutine/Scheduler.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/SystemWallClock.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// Live engines in creation order; the last is the current one.
constinit std::vector<Engine*> liveEngines;
// A frame never runs more fixed steps than this, so one long stall cannot snowball.
constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;
}  // namespace

Engine::Engine(EngineConfig config)
    : prefs_(config.prefs ? std::move(config.prefs) : std::make_unique<MemoryStore>()),
      clock_(config.clock ? std::move(config.clock) : std::make_unique<SystemWallClock>()),
      dispatcher_(std::make_unique<MainThreadDispatcher>()),
      random_(std::make_unique<Random>(config.randomSeed)),
      time_(std::make_unique<Time>()),
      scheduler_(std::make_unique<Scheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      scenes_(std::make_unique<SceneManager>()),
      input_(std::make_unique<Input>()),
      resources_(std::make_unique<ResourceRegistry>()),
      dataDirectory_(std::move(config.dataDirectory)),
      deviceId_(std::move(config.deviceId)) {
    liveEngines.push_back(this);
}

Engine::~Engine() {
    // Objects go first, while the systems their callbacks use still exist.
    scenes_->UnloadAll();
    scheduler_->StopAll();
    tweens_->KillAll();
    scenes_.reset();
    // Only now: bodies and colliders leave the world as their objects go.
    physics_.reset();
    std::erase(liveEngines, this);
}

Engine& Engine::Current() {
    if (liveEngines.empty()) {
        Log::Error("No engine is running");
        std::abort();
    }
    return *liveEngines.back();
}

bool Engine::HasCurrent() { return !liveEngines.empty(); }

PhysicsWorld& Engine::Physics() {
    if (!physics_) {
        physics_ = std::make_unique<PhysicsWorld>();
        physicsStep_ = [world = physics_.get()](float dt) { world->Step(dt); };
    }
    return *physics_;
}

void Engine::SetClock(std::unique_ptr<WallClock> clock) {
    // Null is ignored because Clock() dereferences clock_ without a check.
    if (clock) clock_ = std::move(clock);
}

void Engine::Frame(float unscaledDelta) {
    time_->BeginFrame(unscaledDelta);
    dispatcher_->RunPending();
    input_->BeginFrame();
    scenes_->StartPass();
    RunFixedSteps();
    // Fixed steps can add components, so the start pass runs once more ahead of Update.
    scenes_->StartPass();
    scenes_->Update();
    scheduler_->Update();
    scenes_->UpdateLoading();
    tweens_->Update();
    scenes_->LateUpdate();
    if (render_) render_();
    scheduler_->EndOfFrame();
    scenes_->ProcessDestroys();
}

void Engine::RunFixedSteps() {
    float step = time_->fixedDeltaTime;
    fixedAccumulator_ += time_->deltaTime;
    int steps = 0;
    while (fixedAccumulator_ >= step && steps < MAX_FIXED_STEPS_PER_FRAME) {
        time_->BeginFixedStep();
        scenes_->FixedUpdate();
        if (physicsStep_) physicsStep_(step);
        time_->EndFixedStep();
        fixedAccumulator_ -= step;
        ++steps;
    }
    // At the limit, whole steps still owed are dropped and only the fraction is kept. With a step
    // of 0.02 and 0.35 s accumulated, 8 steps use 0.16; of the 0.19 left, about 0.01 is carried
    // over.
    if (steps == MAX_FIXED_STEPS_PER_FRAME) fixedAccumulator_ = std::fmod(fixedAccumulator_, step);
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    scenes_->BroadcastApplicationPause(paused);
    // A paused app may be killed without warning: what the store could not write yet, and what
    // the pause handlers just wrote, go to storage now.
    if (paused) prefs_->Flush();
}

}  // namespace engine
