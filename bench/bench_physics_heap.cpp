// Cost per frame of the play area's heaviest physics: N convex bodies sharing one hull dropped
// into a walled tray, stepped until they settle, built from the engine's own objects and
// physics components and run through Engine::Frame. The scene matches the raw Bullet
// reference measurement, so the two figures compare the engine's overhead.
//   bench_physics_heap [--n N] [--frames F]
// Prints: ms_per_frame=A median=M max=X
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexHull.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int HULL_POINTS = 20;

struct Options {
    int bodies = 180;
    int frames = 3600;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--n") == 0) options.bodies = std::max(0, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--frames") == 0) options.frames = std::max(1, std::atoi(argv[i + 1]));
    }
    return options;
}

void AddBox(engine::Vector3 position, engine::Vector3 halfExtents) {
    engine::GameObject& box = engine::GameObject::Create("Box");
    box.GetTransform().SetPosition(position);
    box.AddComponent<engine::BoxCollider>(halfExtents * 2.0f);
}

std::shared_ptr<const engine::ConvexHull> MakeHull() {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < HULL_POINTS; ++i) {
        float a = static_cast<float>(i) * 0.314f;
        points.push_back({std::cos(a) * 0.5f, (i % 2) ? 0.4f : -0.4f, std::sin(a) * 0.5f});
    }
    return engine::ConvexHull::FromPoints(points);
}

void BuildScene(int bodies) {
    AddBox({0, -0.5f, 0}, {6, 0.5f, 10});
    AddBox({-6.5f, 2, 0}, {0.5f, 3, 10});
    AddBox({6.5f, 2, 0}, {0.5f, 3, 10});
    AddBox({0, 2, -10.5f}, {6, 3, 0.5f});
    AddBox({0, 2, 10.5f}, {6, 3, 0.5f});
    auto hull = MakeHull();
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> ux(-4, 4);
    std::uniform_real_distribution<float> uz(-7, 7);
    for (int i = 0; i < bodies; ++i) {
        // x before z, as the reference draws them.
        float x = ux(rng);
        float z = uz(rng);
        engine::GameObject& object = engine::GameObject::Create("Body");
        object.GetTransform().SetPosition({x, 1.5f + static_cast<float>(i) * 0.0156f, z});
        object.AddComponent<engine::MeshCollider>(hull);
        auto& body = object.AddComponent<engine::Rigidbody>(1.0f);
        body.SetDrag(1.0f);
        body.SetAngularDrag(10.0f);
        body.SetVelocity({0, -3, 0});
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    engine::Engine engine;
    engine::Time::SetFixedDeltaTime(FRAME);
    engine.Physics().SetGravity({0, -9.8f, 0});
    BuildScene(options.bodies);
    std::vector<double> perFrame;
    perFrame.reserve(static_cast<std::size_t>(options.frames));
    double total = 0.0;
    for (int f = 0; f < options.frames; ++f) {
        auto start = std::chrono::steady_clock::now();
        engine.Frame(FRAME);
        auto end = std::chrono::steady_clock::now();
        perFrame.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        total += perFrame.back();
    }
    std::sort(perFrame.begin(), perFrame.end());
    std::printf("ms_per_frame=%.3f median=%.3f max=%.3f\n", total / options.frames, perFrame[perFrame.size() / 2],
                perFrame.back());
    return 0;
}
