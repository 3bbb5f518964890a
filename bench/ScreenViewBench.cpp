// Cost of the bot's look at a level's heap: the level with the most triples dropped and
// settled headless, then looked at afresh (every piece's rays cast, the grid over each buried
// piece included) and through a memory of the last look while nothing moves.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/EngineSetup.h"
#include "app/LaunchSeed.h"
#include "app/RunContent.h"
#include "app/bot/ScreenView.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/levels/LevelManager.h"
#include "game/scenes/GameScene.h"

namespace {

// A level of the most triples.
constexpr int BIG_LEVEL = LevelManager::BIG_LEVEL_PERIOD;
// Long enough for the spawn to end and the heap to come to rest.
constexpr int SETTLE_FRAMES = 1800;

class SettledHeap {
public:
    SettledHeap() {
        brimvale::CommandLine commandLine;
        commandLine.headless = true;
        commandLine.dataDir = (std::filesystem::temp_directory_path() / "brimvale-bench-screen-view/").string();
        setup_ = brimvale::CreateEngine(commandLine, false, brimvale::REPEATABLE_SEED, brimvale::DataAccess::EXCLUSIVE);
        brimvale::InstallRunContent(*setup_.engine, commandLine);
        GameScene::Register(setup_.engine->Scenes(), BIG_LEVEL);
        setup_.engine->Scenes().LoadScene(GameScene::NAME);
        for (int frame = 0; frame < SETTLE_FRAMES; ++frame) setup_.engine->Frame(brimvale::RUN_FRAME_DELTA);
    }
    ~SettledHeap() { setup_.engine->Scenes().UnloadAll(); }

    const engine::Camera& Camera() const { return *engine::Camera::Main(); }

private:
    brimvale::EngineSetup setup_;
};

SettledHeap& Heap() {
    static SettledHeap heap;
    return heap;
}

void BM_FreshLook(benchmark::State& state) {
    const engine::Camera& camera = Heap().Camera();
    std::size_t seen = 0;
    for (auto _ : state) {
        seen = brimvale::ScreenView::Look(camera).size();
        benchmark::DoNotOptimize(seen);
    }
    state.counters["seen"] = static_cast<double>(seen);
}
BENCHMARK(BM_FreshLook)->Unit(benchmark::kMillisecond);

void BM_RememberedLook(benchmark::State& state) {
    const engine::Camera& camera = Heap().Camera();
    brimvale::LookMemory memory;
    brimvale::ScreenView::Look(camera, memory);
    for (auto _ : state) benchmark::DoNotOptimize(brimvale::ScreenView::Look(camera, memory).size());
}
BENCHMARK(BM_RememberedLook)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
