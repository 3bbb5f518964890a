#include "app/GameRun.h"

#include <chrono>
#include <memory>

#include "app/EngineSetup.h"
#include "app/Presentation.h"
#include "app/SampleScene.h"
#include "engine/app/Application.h"
#include "engine/app/SdlPlatformEvents.h"
#include "engine/app/SignalPlatformEvents.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "game/content/objects/ObjectContent.h"
#include "game/content/sound/SoundContent.h"
#include "game/content/ui/UiIcons.h"

namespace brimvale {
namespace {
constexpr float FIXED_FRAME_DELTA = 1.0f / 60.0f;
constexpr int FRAME_RATE = 60;
}  // namespace

int RunGame(const CommandLine& commandLine) {
    auto launch = std::chrono::steady_clock::now();
    EngineSetup setup = CreateEngine(commandLine, true);
    engine::Engine& engine = *setup.engine;
    engine::Log::Info("Brimvale starting; data in " + setup.dataDirectory);
    engine::Time::SetTargetFrameRate(FRAME_RATE);
    engine::Time::SetFixedDeltaTime(FIXED_FRAME_DELTA);
    engine::PhysicsWorld::Install(engine);
    SoundContent::Install(engine.Resources());
    ObjectContent::Install(engine.Resources());
    UiIcons::Install();
    engine::Screen::SetSize(commandLine.windowWidth, commandLine.windowHeight);

    std::unique_ptr<Presentation> presentation;
    if (!commandLine.headless) {
        std::string error;
        presentation = Presentation::Create(commandLine, !commandLine.offscreen, error);
        if (!presentation) {
            engine::Log::Error("Cannot open the display: " + error + " (try --offscreen or --headless)");
            engine::Log::SetFile("");
            return 1;
        }
        presentation->Attach(engine, launch);
    }
    engine::Screen::SetSafeAreaInsets(commandLine.safeAreaTop, commandLine.safeAreaBottom);

    engine::ApplicationOptions options;
    options.maxFrames = commandLine.frames;
    std::unique_ptr<engine::PlatformEvents> events;
    if (commandLine.headless || commandLine.offscreen) {
        // Without a display, runs step simulated time as fast as they can.
        options.fixedFrameDelta = FIXED_FRAME_DELTA;
        options.throttle = false;
        events = std::make_unique<engine::SignalPlatformEvents>();
    } else {
        auto sdlEvents = std::make_unique<engine::SdlPlatformEvents>();
        sdlEvents->SetResizeHandler([&presentation](int, int) { presentation->OnResized(); });
        events = std::move(sdlEvents);
    }
    // Until the game's own scenes exist, a run shows the toolkit's sample screen.
    BuildSampleScene(engine.Scenes().ActiveScene());
    engine::Application app(engine, options, std::move(events));
    int code = app.Run();
    engine::Log::Info("Brimvale stopped after " + std::to_string(app.FramesRun()) + " frames");
    engine.Scenes().UnloadAll();
    presentation.reset();
    engine::Log::SetFile("");
    return code;
}

}  // namespace brimvale
