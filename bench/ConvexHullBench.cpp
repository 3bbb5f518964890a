// Cost of one hull support search, the question collision detection asks most.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/ConvexHull.h"

namespace {

// Points on a sphere, so every one of them is a corner of the hull.
engine::ConvexHull SphereHull(int count) {
    std::mt19937 rng(5);
    std::normal_distribution<float> n;
    std::vector<engine::Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back(engine::Vector3{n(rng), n(rng), n(rng)}.Normalized() * 0.5f);
    return engine::ConvexHull(points);
}

void BM_FarthestPoint(benchmark::State& state) {
    const engine::ConvexHull hull = SphereHull(static_cast<int>(state.range(0)));
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1, 1);
    std::vector<btVector3> directions;
    for (int i = 0; i < 1024; ++i) directions.emplace_back(u(rng), u(rng), u(rng));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hull.FarthestPoint(directions[next]));
        next = (next + 1) % directions.size();
    }
    state.counters["points"] = hull.PointCount();
}

BENCHMARK(BM_FarthestPoint)->Arg(8)->Arg(20)->Arg(54)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
