// Cost of one frame's pass over many waiting timed sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/coroutine/Scheduler.h"

namespace {

// Adds nothing to Component; it only gives the coroutines an owner to be started on.
struct Host : engine::Component {};

// At 1/60 per pass this wait would take about 60 billion passes, so no routine finishes while
// measured.
engine::Coroutine LongWait() { co_await engine::Wait(1.0e9); }

engine::Coroutine EveryFrame() {
    while (true) co_await engine::NextFrame();
}

// Both benchmarks share this body; the routine passed in decides whether a pass finds waiting or
// resuming coroutines.
void RunSchedulerPass(benchmark::State& state, engine::Coroutine (*routine)()) {
    engine::Engine engine;
    Host& host = engine::GameObject::Create("host").AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i) host.StartCoroutine(routine());
    for (auto _ : state) {
        // Moving the clock on is needed before each Update but isn't the cost being measured, so
        // the timer is stopped around it.
        state.PauseTiming();
        engine.GetTime().BeginFrame(1.0f / 60.0f);
        state.ResumeTiming();
        engine.Coroutines().Update();
    }
    state.counters["routines"] = static_cast<double>(engine.Coroutines().RunningCount());
}

void BM_WaitingSequences(benchmark::State& state) { RunSchedulerPass(state, LongWait); }
void BM_ResumingSequences(benchmark::State& state) { RunSchedulerPass(state, EveryFrame); }

BENCHMARK(BM_WaitingSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResumingSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
