/*
 * Takes the arguments to an exit code: it parses them, answers help and version at once, and
 * passes the rest to a tool or to the game run. Results go to `out` and usage errors to `err`,
 * both supplied by the caller. A usage error or an unknown tool returns 2.
 */
#include "app/Main.h"

#include <ostream>

#include "app/CommandLine.h"
#include "app/EngineSetup.h"
#include "app/GameRun.h"
#include "app/LaunchSeed.h"
#include "app/tools/ProfileTool.h"
#include "app/tools/LevelTool.h"
#include "app/tools/PrefsTool.h"
#include "app/tools/SavefileTool.h"
#include "app/tools/ScreensTool.h"
#include "app/tools/ShowcaseTool.h"
#include "app/tools/UiSampleTool.h"
#include "game/content/objects/ObjectCatalogue.h"
#include "game/content/sound/SoundCatalogue.h"

namespace brimvale {
namespace {

// The macro has to be defined by the build as a string literal.
constexpr const char* VERSION = BRIMVALE_VERSION;

// Only the tools that write need the data directory to themselves; the others run beside the game.
DataAccess ToolAccess(const CommandLine& cl) {
    // && binds tighter than ?:, so exclusive access needs both the prefs tool and arguments that
    // write.
    return cl.tool == "prefs" && PrefsToolWrites(cl.toolArgs) ? DataAccess::EXCLUSIVE : DataAccess::READ_ONLY;
}

int RunTool(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    // Its own engine with a profile in memory.
    if (cl.tool == "screens") return ScreensTool::Run(cl, out, err);
    // The setup is a local of this function, so the engine and any lock last until the chosen tool
    // has returned.
    EngineSetup setup = CreateEngine(cl, false, RepeatableSeed(cl), ToolAccess(cl));
    if (!setup.engine) return DATA_DIRECTORY_IN_USE_EXIT_CODE;
    if (cl.tool == "profile") return RunProfileTool(cl.toolArgs, out, err);
    if (cl.tool == "prefs") return RunPrefsTool(cl.toolArgs, out, err);
    if (cl.tool == "savefile") return RunSavefileTool(cl.toolArgs, out, err);
    if (cl.tool == "uisample") return RunUiSampleTool(cl, out, err);
    if (cl.tool == "showcase") return RunShowcaseTool(cl, out, err);
    if (cl.tool == "level") return RunLevelTool(cl.toolArgs, out, err);
    if (cl.tool == "packs") {
        for (const PackInfo& pack : ObjectCatalogue::Packs()) out << pack.name << " " << pack.designs.size() << "\n";
        return 0;
    }
    if (cl.tool == "sounds") {
        for (const auto& name : SoundCatalogue::Names()) out << name << "\n";
        return 0;
    }
    // An unknown name is noticed only here, after the engine has been set up.
    err << "unknown tool " << cl.tool << "\n" << UsageText();
    return 2;
}

}  // namespace

int RunBrimvale(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        err << "brimvale: " << parsed.error << "\n\n" << UsageText();
        return 2;
    }
    const CommandLine& cl = parsed.commandLine;
    // Help wins when --version is given too, and both return before the data directory is touched.
    if (cl.showHelp) {
        out << UsageText();
        return 0;
    }
    if (cl.showVersion) {
        out << "brimvale " << VERSION << "\n";
        return 0;
    }
    if (!cl.tool.empty()) return RunTool(cl, out, err);
    // A bot run takes this path as well; RunGame tells the two apart.
    return RunGame(cl, out);
}

}  // namespace brimvale
