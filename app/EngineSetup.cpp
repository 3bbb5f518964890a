#include "app/EngineSetup.h"

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DeviceId.h"
#include "engine/prefs/SqliteStore.h"
#include "game/core/Utility.h"

namespace brimvale {
namespace {

// Runs that only look open the preference database read-only, so they change nothing in it and
// report a damaged one as it is.
engine::SqliteStore::Options PrefsOptions(DataAccess access) {
    engine::SqliteStore::Options options;
    if (access == DataAccess::READ_ONLY) options.access = engine::SqliteStore::Access::ReadOnly;
    return options;
}


std::string DeviceIdFor(const std::string& dataDirectory, DataAccess access) {
    if (access == DataAccess::READ_ONLY && !dataDirectory.empty()) return engine::DeviceId::Read(dataDirectory).id;
    return engine::DeviceId::LoadOrCreate(dataDirectory);
}

// False, with the reason logged, when another run holds the data directory.
bool LockFor(EngineSetup& setup, DataAccess access) {
    if (access != DataAccess::EXCLUSIVE || setup.dataDirectory.empty()) return true;
    setup.lock = engine::DataDirectoryLock::Acquire(setup.dataDirectory);
    if (setup.lock.GetState() != engine::DataDirectoryLock::State::BUSY) return true;
    const long holder = setup.lock.HolderProcessId();
    const std::string process = holder > 0 ? " (process " + std::to_string(holder) + ")" : "";
    engine::Log::Error("Brimvale is already running on " + setup.dataDirectory + process +
                       "; only one run at a time may use a data directory");
    return false;
}

}  // namespace

EngineSetup CreateEngine(const CommandLine& commandLine, bool logToFile, std::uint32_t seed, DataAccess access) {
    EngineSetup setup;
    setup.dataDirectory = engine::DataDirectory::Resolve(commandLine.dataDir);
    // Before anything in the directory is opened, the log file included.
    if (!LockFor(setup, access)) return setup;
    bool keepsFiles = !setup.dataDirectory.empty();
    if (logToFile && keepsFiles) engine::Log::SetFile(engine::DataDirectory::LogFilePath(setup.dataDirectory));
    engine::EngineConfig config;
    // Without a data directory the run keeps its preferences in memory only.
    if (keepsFiles) {
        config.prefs = engine::SqliteStore::Open(setup.dataDirectory + "prefs.sqlite3", PrefsOptions(access));
    }
    config.dataDirectory = setup.dataDirectory;
    config.deviceId = DeviceIdFor(setup.dataDirectory, access);
    config.randomSeed = seed;
    setup.seed = seed;
    setup.engine = std::make_unique<engine::Engine>(std::move(config));
    VUzizuzezo::Utility::ResetCache();
    return setup;
}

}  // namespace brimvale
