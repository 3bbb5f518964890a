// The renderer's own CPU cost for a full play area at phone resolution: 180 lit, shadowed
// objects of eight mesh kinds (ten outlined), a floor and four walls, seen from above and
// drawn offscreen at 1080x1920 with 4x multisampling. The budget is 2 ms per frame.
//
// The timed figure is the renderer's preparation (gathering, culling, batching, instance
// data). Counters add the whole Render call in wall time and in this thread's CPU time: with a
// software GL driver those include the driver's own vertex work and its waits for its raster
// threads, which a GPU does elsewhere. The GPU's work is waited for outside every measure.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/ThreadCpuClock.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SceneRenderer.h"

namespace {

constexpr int OBJECT_COUNT = 180;
constexpr int OUTLINED_COUNT = 10;
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

// A faceted convex shape like the game's object kinds: an icosahedron, flat shaded.
std::shared_ptr<engine::Mesh> Gem() {
    float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<engine::Vector3> p{{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                   {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (engine::Vector3& v : p) v = v.Normalized() * 0.5f;
    std::vector<std::uint32_t> faces{0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4,
                                     11, 10, 2, 10, 7, 6, 7, 1, 8, 3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8,
                                     3, 8, 9, 4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1};
    return engine::MeshFactory::FromTriangles(p, faces, engine::MeshFactory::NormalMode::Flat, true);
}

struct PlayArea {
    explicit PlayArea(engine::GraphicsDevice& device) {
        device.OnResized();
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 21.0f, 0.0f});
        cameraObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        cameraObject.AddComponent<engine::Camera>().fieldOfView = 40.0f;
        engine::GameObject& lightObject = engine::GameObject::Create("Light");
        lightObject.GetTransform().SetEulerAngles({55.0f, -25.0f, 0.0f});
        lightObject.AddComponent<engine::Light>();

        auto& floor = engine::GameObject::Create("Floor").AddComponent<engine::MeshRenderer>(
            engine::MeshFactory::Plane(20.0f, 30.0f));
        floor.castShadows = false;
        auto wallMesh = engine::MeshFactory::Cube();
        const engine::Vector3 walls[4][2] = {{{-3.4f, 1, 0}, {0.3f, 2, 12}}, {{3.4f, 1, 0}, {0.3f, 2, 12}},
                                             {{0, 1, -6.2f}, {7, 2, 0.3f}}, {{0, 1, 6.2f}, {7, 2, 0.3f}}};
        for (const auto& wall : walls) {
            engine::GameObject& object = engine::GameObject::Create("Wall");
            object.GetTransform().SetPosition(wall[0]);
            object.GetTransform().SetLocalScale(wall[1]);
            object.AddComponent<engine::MeshRenderer>(wallMesh).material.color = engine::Color(0.85f, 0.8f, 0.75f);
        }

        const std::vector<std::shared_ptr<engine::Mesh>> kinds{
            engine::MeshFactory::Cube(),        engine::MeshFactory::Sphere(),   engine::MeshFactory::Cylinder(),
            engine::MeshFactory::Cone(),        engine::MeshFactory::Capsule(0.35f, 1.2f),
            engine::MeshFactory::Torus(),       Gem(),
            engine::MeshFactory::Cube({0.6f, 1.0f, 0.4f})};
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-3.0f, 3.0f);
        std::uniform_real_distribution<float> z(-5.8f, 5.8f);
        std::uniform_real_distribution<float> y(0.4f, 2.0f);
        std::uniform_real_distribution<float> angle(0.0f, 360.0f);
        std::uniform_real_distribution<float> shade(0.2f, 1.0f);
        for (int i = 0; i < OBJECT_COUNT; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Object " + std::to_string(i));
            object.GetTransform().SetPosition({x(random), y(random), z(random)});
            object.GetTransform().SetEulerAngles({angle(random), angle(random), angle(random)});
            auto& renderer = object.AddComponent<engine::MeshRenderer>(kinds[static_cast<std::size_t>(i) % kinds.size()]);
            renderer.material.color = engine::Color(shade(random), shade(random), shade(random));
            if (i < OUTLINED_COUNT) {
                auto& outline = object.AddComponent<engine::Outline>();
                outline.color = engine::Color(0.2f, 0.6f, 1.0f);
            }
        }
    }
};

void BM_RenderPlayArea(benchmark::State& state) {
    engine::GraphicsConfig config;
    config.mode = engine::GraphicsMode::Offscreen;
    config.width = WIDTH;
    config.height = HEIGHT;
    std::string error;
    auto device = engine::GraphicsDevice::Create(config, error);
    if (!device) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    auto renderer = engine::SceneRenderer::Create(*device, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        engine::HeadlessHarness harness;
        PlayArea area(*device);
        harness.Step();
        // Warm up: first frames upload the meshes.
        for (int i = 0; i < 3; ++i) renderer->Render();
        glFinish();
        double prepare = 0.0;
        double total = 0.0;
        double threadCpu = 0.0;
        for (auto _ : state) {
            double cpuStart = engine::ThreadCpuSeconds();
            renderer->Render();
            threadCpu += engine::ThreadCpuSeconds() - cpuStart;
            glFinish();
            const engine::SceneRenderer::Timings& timings = renderer->LastTimings();
            prepare += timings.prepareSeconds;
            total += timings.totalSeconds;
            state.SetIterationTime(timings.prepareSeconds);
        }
        auto frames = static_cast<double>(state.iterations());
        state.counters["renderWallMs"] = total / frames * 1e3;
        state.counters["renderThreadCpuMs"] = threadCpu / frames * 1e3;
        state.counters["prepareMs"] = prepare / frames * 1e3;
        const engine::RenderStats& stats = engine::CurrentRenderStats();
        state.counters["drawCalls"] = static_cast<double>(stats.drawCalls);
        state.counters["instances"] = static_cast<double>(stats.instances);
        state.counters["triangles"] = static_cast<double>(stats.triangles);
        if (const char* path = std::getenv("RENDER_BENCH_PNG")) device->CapturePng(path);
    }
    renderer.reset();
}
// A fixed count: the timed part is a small share of each frame, so a time target would take minutes.
BENCHMARK(BM_RenderPlayArea)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
