// One running engine: the services, scenes and per-frame systems of a game or a test. The
// engine that was created last and still lives is the current one, whatever order engines
// go in; the static facades (PlayerPrefs, Time, SceneManager lookups, singletons) read it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/KeyValueStore.h"

namespace engine {

class MainThreadDispatcher;
class Random;
class Time;
class SceneManager;
class Scheduler;
class TweenManager;
class Input;
class PhysicsWorld;
class ResourceRegistry;

struct EngineConfig {
    // Preference store; a memory store when empty.
    std::unique_ptr<KeyValueStore> prefs;
    // Wall clock; the system clock when empty.
    std::unique_ptr<WallClock> clock;
    // Data directory with a trailing "/", or empty when the run keeps no files.
    std::string dataDirectory;
    // Stable device identifier.
    std::string deviceId;
    unsigned randomSeed = 0;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    KeyValueStore& Prefs() { return *prefs_; }
    WallClock& Clock() { return *clock_; }
    // Swaps the wall clock (tests move the calendar with a fake one).
    void SetClock(std::unique_ptr<WallClock> clock);
    MainThreadDispatcher& Dispatcher() { return *dispatcher_; }
    Random& Rng() { return *random_; }
    Time& GetTime() { return *time_; }
    SceneManager& Scenes() { return *scenes_; }
    Scheduler& Coroutines() { return *scheduler_; }
    TweenManager& Tweens() { return *tweens_; }
    ScreenState& GetScreen() { return screen_; }
    Input& GetInput() { return *input_; }
    ResourceRegistry& Resources() { return *resources_; }
    // The engine's physics world, made on first use; from then on the fixed step runs it.
    PhysicsWorld& Physics();
    const std::string& DataDirectory() const { return dataDirectory_; }
    const std::string& DeviceId() const { return deviceId_; }

    // Called once per fixed step with the fixed delta, after the components' FixedUpdate.
    void SetPhysicsStep(std::function<void(float)> step) { physicsStep_ = std::move(step); }
    // Called between LateUpdate and the end of the frame.
    void SetRenderHook(std::function<void()> render) { render_ = std::move(render); }

    // Runs one whole frame that took `unscaledDelta` seconds of real time.
    void Frame(float unscaledDelta);
    // Tells every live component that the app was paused (sent to the background) or resumed;
    // on pause the preference store is flushed after them.
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return paused_; }

private:
    void RunFixedSteps();

    std::unique_ptr<KeyValueStore> prefs_;
    std::unique_ptr<WallClock> clock_;
    std::unique_ptr<MainThreadDispatcher> dispatcher_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Time> time_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<ResourceRegistry> resources_;
    std::unique_ptr<PhysicsWorld> physics_;
    ScreenState screen_;
    std::string dataDirectory_;
    std::string deviceId_;
    std::function<void(float)> physicsStep_;
    std::function<void()> render_;
    float fixedAccumulator_ = 0.0f;
    bool paused_ = false;
};

}  // namespace engine
