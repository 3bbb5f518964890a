#include "app/EngineSetup.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/tools/PrefsTool.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DeviceId.h"
#include "engine/prefs/SqliteStore.h"
#include "game/core/Utility.h"

namespace brimvale {
namespace {

// Tools that never write preferences.
constexpr std::array<std::string_view, 5> READING_TOOLS{"profile", "savefile", "level", "packs", "sounds"};

engine::SqliteStore::Options PrefsOptions(const CommandLine& commandLine) {
    engine::SqliteStore::Options options;
    const bool reads = std::find(READING_TOOLS.begin(), READING_TOOLS.end(), commandLine.tool) != READING_TOOLS.end() ||
                       (commandLine.tool == "prefs" && !PrefsToolWrites(commandLine.toolArgs));
    if (reads) options.access = engine::SqliteStore::Access::ReadOnly;
    return options;
}

}  // namespace

EngineSetup CreateEngine(const CommandLine& commandLine, bool logToFile, std::uint32_t seed) {
    EngineSetup setup;
    setup.dataDirectory = engine::DataDirectory::Resolve(commandLine.dataDir);
    bool keepsFiles = !setup.dataDirectory.empty();
    if (logToFile && keepsFiles) engine::Log::SetFile(engine::DataDirectory::LogFilePath(setup.dataDirectory));
    engine::EngineConfig config;
    // Without a data directory the run keeps its preferences in memory only.
    if (keepsFiles) {
        config.prefs = engine::SqliteStore::Open(setup.dataDirectory + "prefs.sqlite3", PrefsOptions(commandLine));
    }
    config.dataDirectory = setup.dataDirectory;
    config.deviceId = engine::DeviceId::LoadOrCreate(setup.dataDirectory);
    config.randomSeed = seed;
    setup.seed = seed;
    setup.engine = std::make_unique<engine::Engine>(std::move(config));
    VUzizuzezo::Utility::ResetCache();
    return setup;
}

}  // namespace brimvale
