#include "app/bot/BotRun.h"

#include <ostream>

#include "app/EngineSetup.h"
#include "app/RunContent.h"
#include "app/bot/Bot.h"
#include "app/bot/LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"

namespace brimvale {

int RunBot(const CommandLine& commandLine, std::ostream& out) {
    CommandLine headless = commandLine;
    headless.headless = true;
    headless.offscreen = false;
    EngineSetup setup = CreateEngine(headless, true);
    engine::Engine& engine = *setup.engine;
    InstallRunContent(engine, headless);
    engine::Screen::SetSafeAreaInsets(headless.safeAreaTop, headless.safeAreaBottom);
    Bot bot(headless.seed.value_or(0));
    for (int level = headless.botFirstLevel; level <= headless.botLastLevel; ++level) {
        out << LevelPlay::Play(engine, bot, level).Line() << std::endl;
    }
    engine.Scenes().UnloadAll();
    engine::Log::SetFile("");
    return 0;
}

}  // namespace brimvale
