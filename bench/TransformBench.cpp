// Cost of reading world poses and matrices in a deep object tree: a chain of nested
// transforms, every level with a few leaves, read whole as a frame's renderer and gameplay do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr int LEAVES_PER_LEVEL = 4;

class DeepTree {
public:
    explicit DeepTree(int depth) {
        engine::Transform* parent = nullptr;
        for (int level = 0; level < depth; ++level) {
            std::string name = "level" + std::to_string(level);
            engine::GameObject& node =
                parent ? engine::GameObject::Create(name, *parent) : engine::GameObject::Create(name);
            engine::Transform& t = node.GetTransform();
            t.SetLocalPosition({0.1f, 0.5f, 0.0f});
            t.SetLocalEulerAngles({0.0f, 10.0f, 2.0f});
            t.SetLocalScale({1.01f, 1.01f, 1.01f});
            nodes.push_back(&t);
            for (int leaf = 0; leaf < LEAVES_PER_LEVEL; ++leaf) {
                engine::Transform& l = engine::GameObject::Create("leaf", t).GetTransform();
                l.SetLocalPosition({static_cast<float>(leaf), 0.0f, 1.0f});
                nodes.push_back(&l);
            }
            parent = &t;
        }
    }

    engine::Transform& Root() const { return *nodes.front(); }

    std::vector<engine::Transform*> nodes;
};

// Every node's world matrix, as the renderer reads them once per frame.
void BM_DeepTreeWorldMatrices(benchmark::State& state) {
    engine::Engine engine;
    DeepTree tree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (engine::Transform* t : tree.nodes) benchmark::DoNotOptimize(t->LocalToWorldMatrix());
    }
    state.counters["nodes"] = static_cast<double>(tree.nodes.size());
}

// Every node's world position and rotation, as gameplay and physics read them.
void BM_DeepTreeWorldPoses(benchmark::State& state) {
    engine::Engine engine;
    DeepTree tree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (engine::Transform* t : tree.nodes) {
            benchmark::DoNotOptimize(t->Position());
            benchmark::DoNotOptimize(t->Rotation());
        }
    }
    state.counters["nodes"] = static_cast<double>(tree.nodes.size());
}

// The root moves every frame, then every node's matrix and position is read.
void BM_DeepTreeMovedRoot(benchmark::State& state) {
    engine::Engine engine;
    DeepTree tree(static_cast<int>(state.range(0)));
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.001f;
        tree.Root().SetLocalPosition({x, 0.0f, 0.0f});
        for (engine::Transform* t : tree.nodes) {
            benchmark::DoNotOptimize(t->LocalToWorldMatrix());
            benchmark::DoNotOptimize(t->Position());
        }
    }
    state.counters["nodes"] = static_cast<double>(tree.nodes.size());
}

BENCHMARK(BM_DeepTreeWorldMatrices)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeepTreeWorldPoses)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeepTreeMovedRoot)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
