/*
 * Runs the game from launch to exit code, or hands over to the bot. The setup takes the data
 * directory and makes the engine, a Presentation is attached unless the run is headless, and the
 * main loop then drives the first scene until it stops. Shutdown follows a fixed order: capture
 * and figures first, then the scenes, the presentation, the preferences and the log file.
 */
#include "app/GameRun.h"

#include <chrono>
#include <iostream>
#include <ostream>
#include <memory>

#include "app/EngineSetup.h"
#include "app/Presentation.h"
#include "app/RunContent.h"
#include "app/bot/BotRun.h"
#include "engine/app/Application.h"
#include "engine/app/SdlPlatformEvents.h"
#include "engine/app/SignalPlatformEvents.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "game/scenes/GameScene.h"

namespace brimvale {

int RunGame(const CommandLine& commandLine, const LaunchClock& clock) { return RunGame(commandLine, std::cout, clock); }

int RunGame(const CommandLine& commandLine, std::ostream& out, const LaunchClock& clock) {
    // The bot branches off before the data directory is locked or an engine is made here.
    if (commandLine.bot) return RunBot(commandLine, out);
    // Read before the engine is built, so the logged time to the first frame includes that work.
    auto launch = std::chrono::steady_clock::now();
    EngineSetup setup = CreateEngine(commandLine, true, GameSeed(commandLine, clock), DataAccess::EXCLUSIVE);
    if (!setup.engine) return DATA_DIRECTORY_IN_USE_EXIT_CODE;
    engine::Engine& engine = *setup.engine;
    engine::Log::Info("Brimvale starting; data in " + setup.dataDirectory);
    LogLaunchSeed(setup.seed);
    InstallRunContent(engine, commandLine);

    std::unique_ptr<Presentation> presentation;
    if (!commandLine.headless) {
        std::string error;
        presentation = Presentation::Create(commandLine, !commandLine.offscreen, error);
        if (!presentation) {
            engine::Log::Error("Cannot open the display: " + error + " (try --offscreen or --headless)");
            engine::Log::SetFile("");
            return 1;
        }
        // The engine's render hook now points into the presentation, so no frame may run after the
        // reset below.
        presentation->Attach(engine, launch);
        if (commandLine.stats) presentation->GatherStats();
    }
    engine::Screen::SetSafeAreaInsets(commandLine.safeAreaTop, commandLine.safeAreaBottom);

    engine::ApplicationOptions options;
    options.maxFrames = commandLine.frames;
    std::unique_ptr<engine::PlatformEvents> events;
    if (commandLine.headless || commandLine.offscreen) {
        // Without a display, runs step simulated time as fast as they can.
        options.fixedFrameDelta = RUN_FRAME_DELTA;
        options.throttle = false;
        events = std::make_unique<engine::SignalPlatformEvents>();
    } else {
        auto sdlEvents = std::make_unique<engine::SdlPlatformEvents>();
        // The handler refers to the local pointer, which is set in this branch: a run that is
        // neither headless nor offscreen has created its presentation or returned above.
        sdlEvents->SetResizeHandler([&presentation](int, int) { presentation->OnResized(); });
        events = std::move(sdlEvents);
    }
    // The scene has to be registered before it can be loaded by name.
    GameScene::Register(engine.Scenes(), commandLine.level);
    engine.Scenes().LoadScene(GameScene::NAME);
    engine::Application app(engine, options, std::move(events));
    int code = app.Run();
    engine::Log::Info("Brimvale stopped after " + std::to_string(app.FramesRun()) + " frames");
    if (presentation && !commandLine.out.empty() && !presentation->CapturePng(commandLine.out)) {
        engine::Log::Error("Cannot write " + commandLine.out);
        // A failed capture turns success into 1 but keeps a failure code the loop already
        // returned.
        code = code == 0 ? 1 : code;
    }
    if (presentation && commandLine.stats) out << presentation->Stats().Line() << std::endl;
    // Scenes go while the graphics device still exists, so whatever they release on unloading is
    // released before it.
    engine.Scenes().UnloadAll();
    presentation.reset();
    // While the log file is open, so a change the store could not write is named in it.
    engine.Prefs().Flush();
    engine::Log::SetFile("");
    return code;
}

}  // namespace brimvale
