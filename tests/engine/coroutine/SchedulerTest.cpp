// Timed sequences: when each wait resumes, nesting, and stopping with the owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/coroutine/Scheduler.h"

namespace {

struct Host : engine::Component {};

class SchedulerTest : public ::testing::Test {
protected:
    void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) engine_.Frame(dt);
    }
    // Routines keep a reference to this log. Members are destroyed in reverse order, so declaring
    // it before the engine keeps it alive until the engine is gone.
    std::vector<std::string> log_;
    engine::Engine engine_;
    // The engine must already exist when this runs, so its member comes first. The fixture holds
    // only a reference.
    engine::GameObject& object_ = engine::GameObject::Create("host");
    Host& host_ = object_.AddComponent<Host>();
};

engine::Coroutine Waiter(std::vector<std::string>& log) {
    log.push_back("start@" + std::to_string(engine::Time::FrameCount()));
    co_await engine::Wait(0.25);
    log.push_back("waited@" + std::to_string(engine::Time::FrameCount()));
    co_await engine::NextFrame();
    log.push_back("next@" + std::to_string(engine::Time::FrameCount()));
}

TEST_F(SchedulerTest, WaitResumesOnFirstFrameAfterTheTimeHasPassed) {
    Step();  // frame 1, time 0.1
    // The body runs at once up to its first co_await, so "start@1" is logged before StartCoroutine
    // returns. The wait then counts from time 0.1 and is due at 0.1 + 0.25 = 0.35.
    host_.StartCoroutine(Waiter(log_));
    EXPECT_EQ(log_, (std::vector<std::string>{"start@1"}));
    Step(2);  // time 0.3, still short of 0.35
    EXPECT_EQ(log_.size(), 1u);
    Step();  // frame 4, time 0.4
    EXPECT_EQ(log_.back(), "waited@4");
    Step();
    EXPECT_EQ(log_.back(), "next@5");
}

TEST_F(SchedulerTest, ScaledWaitsFollowTimeScaleAndRealtimeWaitsDoNot) {
    engine::Time::SetTimeScale(0.0f);
    // The closure is a temporary that dies with this statement while the coroutine lives on, so it
    // must capture nothing.
    auto scaled = host_.StartCoroutine([]() -> engine::Coroutine { co_await engine::Wait(0.1); }());
    auto realtime = host_.StartCoroutine([]() -> engine::Coroutine { co_await engine::WaitRealtime(0.1); }());
    // Three frames pass 0.3 s of unscaled time, more than the realtime wait's 0.1, while scaled
    // time gains 3 * 0.1 * 0 = 0.
    Step(3);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(realtime.IsRunning());
    engine::Time::SetTimeScale(1.0f);
    // Two frames add 0.2 s of scaled time, so the result does not hang on a float comparison at
    // exactly 0.1.
    Step(2);
    EXPECT_FALSE(scaled.IsRunning());
}

engine::Coroutine WaitOneFrame(std::vector<std::string>& log) {
    log.push_back("start@" + std::to_string(engine::Time::FrameCount()));
    co_await engine::NextFrame();
    log.push_back("resumed@" + std::to_string(engine::Time::FrameCount()));
}

enum class Pass { Start, FixedUpdate, Update, LateUpdate };

// Starts one routine from the first run of one callback pass.
struct PassStarter : engine::Component {
    Pass pass = Pass::Update;
    std::vector<std::string>* log = nullptr;
    bool started = false;

    void Start() override { StartIn(Pass::Start); }
    void FixedUpdate() override { StartIn(Pass::FixedUpdate); }
    void Update() override { StartIn(Pass::Update); }
    void LateUpdate() override { StartIn(Pass::LateUpdate); }
    // Every callback comes through here, and only the one matching the chosen pass starts the
    // routine. The flag keeps later frames, or a second fixed step in the same frame, from
    // starting another. The log pointer is dereferenced unchecked, so it must be set before that
    // pass first runs.
    void StartIn(Pass current) {
        if (current != pass || started) return;
        started = true;
        StartCoroutine(WaitOneFrame(*log));
    }
};

TEST_F(SchedulerTest, NextFrameStartedInsideACallbackPassWaitsAWholeFrame) {
    struct Case {
        const char* name;
        Pass pass;
    };
    for (Case c : {Case{"Start", Pass::Start}, Case{"FixedUpdate", Pass::FixedUpdate}, Case{"Update", Pass::Update},
                   Case{"LateUpdate", Pass::LateUpdate}}) {
        SCOPED_TRACE(c.name);
        log_.clear();
        auto& starter = engine::GameObject::Create("starter").AddComponent<PassStarter>();
        starter.pass = c.pass;
        starter.log = &log_;
        // The FixedUpdate case relies on this 0.1 s frame containing at least one fixed step.
        Step();
        // The frame count runs on across the cases, so the expected number is read from the clock:
        // the first case sees frames 1 and 2, the second 3 and 4.
        std::string frame = std::to_string(engine::Time::FrameCount());
        EXPECT_EQ(log_, (std::vector<std::string>{"start@" + frame})) << "not resumed by the same frame's pass";
        Step();
        std::string next = std::to_string(engine::Time::FrameCount());
        EXPECT_EQ(log_, (std::vector<std::string>{"start@" + frame, "resumed@" + next}));
        engine::Destroy(starter.GetGameObject());
    }
}

engine::Coroutine Inner(std::vector<std::string>& log) {
    log.push_back("inner begins");
    co_await engine::NextFrame();
    log.push_back("inner ends");
}

// The flag is held by reference through the whole wait, so the caller's variable must outlive the
// routine.
engine::Coroutine Outer(std::vector<std::string>& log, bool& flag) {
    co_await Inner(log);
    log.push_back("outer resumes");
    co_await engine::Until([&flag] { return flag; });
    log.push_back("flag seen");
    co_await engine::EndOfFrame();
    log.push_back("end of frame");
}

TEST_F(SchedulerTest, AwaitedRoutinesRunInsideTheirCaller) {
    bool flag = false;
    auto handle = host_.StartCoroutine(Outer(log_, flag));
    EXPECT_EQ(log_, (std::vector<std::string>{"inner begins"}));
    // One frame both ends the inner routine and resumes the outer one; handing control back costs
    // no extra frame.
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"inner begins", "inner ends", "outer resumes"}));
    // The flag is still false, so three more frames must add nothing to the three entries.
    Step(3);
    EXPECT_EQ(log_.size(), 3u);
    flag = true;
    Step();
    EXPECT_EQ(log_.back(), "end of frame") << "an end-of-frame wait resumes in the same frame";
    EXPECT_FALSE(handle.IsRunning());
}

// Counts before it suspends, so starting it already gives one tick and each later resume gives one
// more.
engine::Coroutine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

TEST_F(SchedulerTest, RoutinesStopWithTheirObjectNotWithTheirComponent) {
    int ticks = 0;
    auto handle = host_.StartCoroutine(Forever(ticks));
    host_.SetEnabled(false);
    // One tick from the start plus one for each of these two frames makes 3.
    Step(2);
    EXPECT_EQ(ticks, 3) << "a disabled component keeps its routines";
    object_.SetActive(false);
    Step(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handle.IsRunning());
    object_.SetActive(true);
    EXPECT_FALSE(handle.IsRunning()) << "reactivation does not bring a stopped routine back";

    // Shows that the reactivated object accepts new routines, so the next check has a live one for
    // Destroy to end.
    auto second = host_.StartCoroutine(Forever(ticks));
    engine::Destroy(object_);
    Step();
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(engine_.Coroutines().RunningCount(), 0u);
}

TEST_F(SchedulerTest, RoutineMayStopItselfAndFailuresAreContained) {
    int after = 0;
    // Declared before the start because the routine refers to it. The body first runs inside
    // StartCoroutine, before the handle is assigned, so it must wait a frame before it reads the
    // handle.
    engine::CoroutineHandle self;
    // References go in as parameters, which the coroutine frame stores. Captures would live in the
    // temporary closure, gone after this statement.
    self = host_.StartCoroutine([](Host& host, engine::CoroutineHandle& me, int& count) -> engine::Coroutine {
        co_await engine::NextFrame();
        // The routine is stopped while its own body is running; the next co_await is then a
        // suspension it must never come back from.
        host.StopCoroutine(me);
        co_await engine::NextFrame();
        ++count;
    }(host_, self, after));
    auto failing = host_.StartCoroutine([]() -> engine::Coroutine {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }());
    // The first frame brings the stop and the throw, and the second is where the count would rise
    // if the stopped routine were resumed. The exception must not escape from these frames.
    Step(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(failing.IsRunning());
}

// Here the body does not even run to its first co_await, which would have made the tick count 1.
TEST_F(SchedulerTest, InactiveObjectCannotStartRoutines) {
    object_.SetActive(false);
    int ticks = 0;
    auto handle = host_.StartCoroutine(Forever(ticks));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(ticks, 0);
}

}  // namespace
