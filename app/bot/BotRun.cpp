/*
 * Sets up one engine for the whole run, plays either the levels or the screen tour in it with a
 * single bot, and takes it down again. The bot gets the seed the engine was set up with, and that
 * seed is logged, so that a run can be repeated. Level reports go to `out`, errors and warnings to
 * the log.
 */
#include "app/bot/BotRun.h"

#include <memory>
#include <ostream>
#include <string>

#include "app/EngineSetup.h"
#include "app/LaunchSeed.h"
#include "app/Presentation.h"
#include "app/RunContent.h"
#include "app/bot/Bot.h"
#include "app/bot/LevelPlay.h"
#include "app/bot/ScreenTour.h"
#include "engine/app/SignalPlatformEvents.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"

namespace brimvale {

int RunBot(const CommandLine& commandLine, std::ostream& out) {
    // The range bounds the level loop below, which must not count past the integer limit.
    if (std::string error = LevelRangeError(commandLine.botFirstLevel, commandLine.botLastLevel); !error.empty()) {
        engine::Log::Error("Bot: " + error);
        return BOT_USAGE_EXIT_CODE;
    }
    // Headless unless asked to render offscreen; never in a window.
    CommandLine run = commandLine;
    run.headless = !commandLine.offscreen;
    EngineSetup setup = CreateEngine(run, true, RepeatableSeed(run), DataAccess::EXCLUSIVE);
    if (!setup.engine) return DATA_DIRECTORY_IN_USE_EXIT_CODE;
    engine::Engine& engine = *setup.engine;
    LogLaunchSeed(setup.seed);
    InstallRunContent(engine, run);
    std::unique_ptr<Presentation> presentation;
    if (run.offscreen) {
        std::string error;
        // The false leaves out the sound card: an offscreen run only draws.
        presentation = Presentation::Create(run, false, error);
        if (!presentation) {
            engine::Log::Error("Bot: cannot render offscreen: " + error);
            engine::Log::SetFile("");
            return 1;
        }
        presentation->Attach(engine);
        // Asked for before the first level loads, so the figures cover the frames of all levels.
        if (run.stats) presentation->GatherStats();
    }
    engine::Screen::SetSafeAreaInsets(run.safeAreaTop, run.safeAreaBottom);
    Bot bot(setup.seed);
    // After the engine, whose SDL start installs handlers that only queue a quit event.
    engine::SignalPlatformEvents signals;
    int code = 0;
    if (run.botScreens) {
        code = ScreenTour::Run(engine, bot, run.botFirstLevel, run.botLastLevel, out);
    } else {
        for (int level = run.botFirstLevel; level <= run.botLastLevel; ++level) {
            LevelReport report = LevelPlay::Play(engine, bot, level);
            if (report.stopped) {
                engine::Log::Warning("Bot: stopped by a signal during level " + std::to_string(level));
                // Leaving the loop rather than returning lets a stopped run still print its
                // figures and go through the teardown below.
                code = BOT_STOPPED_EXIT_CODE;
                break;
            }
            // std::endl flushes, so a finished level's line is out before the next level starts.
            out << report.Line() << std::endl;
        }
    }
    if (presentation && run.stats) out << presentation->Stats().Line() << std::endl;
    // Scenes go first, while the presentation that draws them still exists; the presentation goes
    // before the engine it is attached to, which `setup` holds until the return.
    engine.Scenes().UnloadAll();
    presentation.reset();
    engine::Log::SetFile("");
    return code;
}

}  // namespace brimvale
