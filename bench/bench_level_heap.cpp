// Cost per frame of the largest level with nobody playing: the game scene starts the level
// with the most triples headless, its spawn sequence drops the heap into the play area and the
// heap settles, for a number of frames at 60 Hz. Game logic and physics together, measured
// over Engine::Frame, and the physics steps' share of it.
//   bench_level_heap [--frames F] [--level N]
// Prints: ms_per_frame=A median=M max=X physics_ms_per_frame=P
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/CommandLine.h"
#include "app/EngineSetup.h"
#include "app/LaunchSeed.h"
#include "app/RunContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/levels/LevelManager.h"
#include "game/scenes/GameScene.h"

namespace {

constexpr int DEFAULT_FRAMES = 3600;
// Levels searched for the largest one.
constexpr int LEVELS_SEARCHED = 200;

struct Options {
    int frames = DEFAULT_FRAMES;
    int level = -1;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) options.frames = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--level") == 0) options.level = std::max(1, std::atoi(argv[i + 1]));
    }
    return options;
}

// The first level with the most triples.
int LargestLevel() {
    int best = 1;
    for (int level = 1; level <= LEVELS_SEARCHED; ++level) {
        if (LevelManager::GetObjectCountByLevel(level) > LevelManager::GetObjectCountByLevel(best)) best = level;
    }
    return best;
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double FrameMs(engine::Engine& engine) {
    auto start = std::chrono::steady_clock::now();
    engine.Frame(brimvale::RUN_FRAME_DELTA);
    return MsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    brimvale::CommandLine commandLine;
    commandLine.headless = true;
    // A fixed seed, so every measurement drops the same heap.
    brimvale::EngineSetup setup =
        brimvale::CreateEngine(commandLine, false, brimvale::REPEATABLE_SEED, brimvale::DataAccess::EXCLUSIVE);
    if (!setup.engine) return brimvale::DATA_DIRECTORY_IN_USE_EXIT_CODE;
    engine::Engine& engine = *setup.engine;
    brimvale::InstallRunContent(engine, commandLine);
    const int level = options.level > 0 ? options.level : LargestLevel();
    GameScene::Register(engine.Scenes(), level);
    engine.Scenes().LoadScene(GameScene::NAME);
    // Start-up: every component starts and the level begins; not part of the level's frames.
    engine.Frame(brimvale::RUN_FRAME_DELTA);
    // The engine's own physics hook, timed.
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    double physicsMs = 0.0;
    engine.SetPhysicsStep([&world, &physicsMs](float dt) {
        auto start = std::chrono::steady_clock::now();
        world.Step(dt);
        physicsMs += MsSince(start);
    });

    std::vector<double> perFrame;
    perFrame.reserve(static_cast<std::size_t>(options.frames));
    double total = 0.0;
    for (int f = 0; f < options.frames; ++f) {
        perFrame.push_back(FrameMs(engine));
        total += perFrame.back();
    }
    std::sort(perFrame.begin(), perFrame.end());
    std::printf("ms_per_frame=%.3f median=%.3f max=%.3f physics_ms_per_frame=%.3f\n", total / options.frames,
                perFrame[perFrame.size() / 2], perFrame.back(), physicsMs / options.frames);
    engine.Scenes().UnloadAll();
    return 0;
}
