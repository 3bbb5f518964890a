// Cost of one tween pass with 10,000 running tweens; the budget is 1 ms per frame. The tweens
// loop forever so none finishes while it is measured.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

namespace {

constexpr int TWEEN_COUNT = 10000;
constexpr float FRAME = 1.0f / 60.0f;

// Shared measuring loop: the caller creates the tweens first, so their setup is not timed, while
// both the clock step and the tween pass are.
void RunFrames(engine::Engine& e, benchmark::State& state) {
    for (auto _ : state) {
        e.GetTime().BeginFrame(FRAME);
        e.Tweens().Update();
    }
    // Read after the last frame, so the report shows how many tweens were still active at the end.
    state.counters["tweens"] = static_cast<double>(e.Tweens().ActiveCount());
}

void BM_VirtualFloats(benchmark::State& state) {
    engine::Engine e;
    // Sized once and not resized afterwards: each tween's callback keeps a pointer to its element,
    // which a reallocation would leave dangling.
    std::vector<float> values(TWEEN_COUNT, 0.0f);
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        // Staggered durations so loops end on different frames.
        engine::DoVirtualFloat(0.0f, 1.0f, 0.5f + 0.0001f * static_cast<float>(i), [value](float v) { *value = v; })
            .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
    }
    RunFrames(e, state);
    // Makes the written floats count as used, so the compiler can't drop the stores.
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_VirtualFloats)->Unit(benchmark::kMicrosecond);

void BM_TransformMoves(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        engine::Transform& t = engine::GameObject::Create("piece").GetTransform();
        // Targets repeat every 100 pieces, so piece 250 moves to x = 50. Durations run from 0.5
        // for the first piece to about 1.5 for the last, which spreads the loop ends over many
        // frames.
        engine::DoMove(t, {static_cast<float>(i % 100), 1.0f, 2.0f}, 0.5f + 0.0001f * static_cast<float>(i))
            .SetEase(engine::Ease::OutBack)
            .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
    }
    RunFrames(e, state);
}
BENCHMARK(BM_TransformMoves)->Unit(benchmark::kMicrosecond);

// 2,500 sequences of three tweens and a callback: 10,000 records in all.
void BM_Sequences(benchmark::State& state) {
    engine::Engine e;
    // Captured by reference in every callback, so it has to stay alive for as long as frames run.
    int calls = 0;
    // Divided by four because each sequence counts as four records, which keeps the total equal to
    // the other benchmarks' 10,000.
    for (int i = 0; i < TWEEN_COUNT / 4; ++i) {
        engine::Transform& t = engine::GameObject::Create("piece").GetTransform();
        // The scale is joined to the move and the rotation is appended after it, so one pass lasts
        // 0.3 + 0.3 = 0.6, or 36 frames at 60 Hz, with the callback at its end.
        engine::DoSequence()
            .Append(engine::DoMove(t, {1.0f, 0.0f, 0.0f}, 0.3f))
            .Join(engine::DoScale(t, 1.2f, 0.15f))
            .Append(engine::DoLocalRotate(t, {0.0f, 90.0f, 0.0f}, 0.3f))
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
    }
    RunFrames(e, state);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_Sequences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
