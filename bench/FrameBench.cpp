// The renderer's CPU cost per frame of the real game at phone resolution: the home screen and
// level 10, built offscreen at 540x960 as `brimvale --offscreen` builds them (content, scene,
// renderers, the device's frame pacing) and stepped frame by frame. The budget is 1 ms per
// frame of the engine's own work.
//
// The timed figure is that work: the scene renderer's preparation (gathering, culling,
// batching, instance data) plus building the UI's mesh, timed once more after the frame since
// the UI renderer does not time its parts. Counters add the scene and UI Render calls in wall
// time, the whole frame (game logic, rendering, present) in wall time, the present alone, and the
// frame's main-thread CPU time without the present, as `--stats` reads it. With a software GL driver the Render calls include the
// driver's vertex work, which a GPU does elsewhere.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/CommandLine.h"
#include "app/EngineSetup.h"
#include "app/Presentation.h"
#include "app/RunContent.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ThreadCpuClock.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiRenderer.h"
#include "game/scenes/GameScene.h"

namespace {

// Frames run before timing: the scene loads, objects drop into place, screens slide in.
constexpr int WARM_UP_FRAMES = 180;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A data directory of its own, so the benchmark neither reads nor changes the player's.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brimvale-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~ScratchDirectory() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void RunGameFrames(benchmark::State& state, std::optional<int> level) {
    ScratchDirectory data;
    if (data.Path().empty()) {
        state.SkipWithError("cannot make a data directory");
        return;
    }
    brimvale::CommandLine cl;
    cl.offscreen = true;
    cl.dataDir = data.Path();
    cl.level = level;
    cl.seed = 1;
    brimvale::EngineSetup setup = brimvale::CreateEngine(cl, false, 1, brimvale::DataAccess::EXCLUSIVE);
    if (!setup.engine) {
        state.SkipWithError("the data directory is in use");
        return;
    }
    engine::Engine& engine = *setup.engine;
    brimvale::InstallRunContent(engine, cl);
    std::string error;
    auto presentation = brimvale::Presentation::Create(cl, false, error);
    if (!presentation) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    presentation->Attach(engine);
    GameScene::Register(engine.Scenes(), level);
    engine.Scenes().LoadScene(GameScene::NAME);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) engine.Frame(brimvale::RUN_FRAME_DELTA);

    double prepare = 0.0;
    double uiBuild = 0.0;
    double sceneRender = 0.0;
    double uiRender = 0.0;
    double frameWall = 0.0;
    double frameCpu = 0.0;
    double present = 0.0;
    double buildCpu = 0.0;
    for (auto _ : state) {
        const Clock::time_point wallStart = Clock::now();
        engine.Frame(brimvale::RUN_FRAME_DELTA);
        frameWall += Seconds(wallStart);
        // Less the mesh build timed after the frame before, which ran within this one's span.
        frameCpu += presentation->LastFrameCpuSeconds() - buildCpu;
        present += presentation->Device().LastPresentSeconds();
        const Clock::time_point buildStart = Clock::now();
        const double buildCpuStart = engine::ThreadCpuSeconds();
        presentation->Ui().BuildMesh();
        buildCpu = engine::ThreadCpuSeconds() - buildCpuStart;
        const double build = Seconds(buildStart);
        const engine::SceneRenderer::Timings& timings = presentation->Scene().LastTimings();
        prepare += timings.prepareSeconds;
        sceneRender += timings.totalSeconds;
        uiBuild += build;
        uiRender += presentation->LastUiSeconds();
        state.SetIterationTime(timings.prepareSeconds + build);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["engineCpuMs"] = (prepare + uiBuild) / frames * 1e3;
    state.counters["scenePrepareMs"] = prepare / frames * 1e3;
    state.counters["uiBuildMs"] = uiBuild / frames * 1e3;
    state.counters["sceneRenderWallMs"] = sceneRender / frames * 1e3;
    state.counters["uiRenderWallMs"] = uiRender / frames * 1e3;
    state.counters["frameWallMs"] = frameWall / frames * 1e3;
    state.counters["frameCpuMs"] = frameCpu / frames * 1e3;
    state.counters["presentWallMs"] = present / frames * 1e3;
    engine.Scenes().UnloadAll();
    presentation.reset();
}

void BM_HomeScreenFrame(benchmark::State& state) { RunGameFrames(state, std::nullopt); }
void BM_Level10Frame(benchmark::State& state) { RunGameFrames(state, 10); }

// A fixed count: each frame takes tens of milliseconds on a software driver.
BENCHMARK(BM_HomeScreenFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_Level10Frame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
