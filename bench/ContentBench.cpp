// Cost of making object kinds: one pack (budget 50 ms, packs are made on first use in play) and
// every pack of the catalogue at once (budget 5 s), with the memory the made kinds hold
// (budget 200 MB for all of them): "content_mb" counts mesh and hull data.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConvexHull.h"
#include "engine/render/Mesh.h"
#include "game/content/objects/ObjectCatalogue.h"

namespace {

double BytesOf(const ObjectKind& kind) {
    const engine::Mesh& mesh = *kind.mesh;
    std::size_t bytes = mesh.Vertices().size() * sizeof(engine::Vector3) + mesh.Normals().size() * sizeof(engine::Vector3) +
                        mesh.Colors().size() * sizeof(engine::Color) + mesh.Triangles().size() * sizeof(std::uint32_t);
    if (kind.hull) bytes += kind.hull->BulletPoints().size() * sizeof(btVector3);
    return static_cast<double>(bytes);
}

void BM_MakeOnePack(benchmark::State& state) {
    const PackInfo& pack = ObjectCatalogue::Packs()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        auto kinds = ObjectCatalogue::MakeKinds(pack);
        benchmark::DoNotOptimize(kinds.data());
    }
    state.SetLabel(pack.name);
}
BENCHMARK(BM_MakeOnePack)->Arg(0)->Arg(1)->Arg(40)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_MakeEveryPack(benchmark::State& state) {
    double bytes = 0.0;
    std::size_t kindCount = 0;
    for (auto _ : state) {
        std::vector<std::vector<ObjectKind>> made;
        for (const PackInfo& pack : ObjectCatalogue::Packs()) made.push_back(ObjectCatalogue::MakeKinds(pack));
        bytes = 0.0;
        kindCount = 0;
        for (const auto& kinds : made) {
            for (const ObjectKind& kind : kinds) bytes += BytesOf(kind);
            kindCount += kinds.size();
        }
        benchmark::DoNotOptimize(made.data());
    }
    state.counters["content_mb"] = bytes / (1024.0 * 1024.0);
    state.counters["kinds"] = static_cast<double>(kindCount);
}
BENCHMARK(BM_MakeEveryPack)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
