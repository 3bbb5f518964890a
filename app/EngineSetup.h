// Builds the engine of a run over the data directory: the directory's lock, the preference
// database, the device identifier, the log file, the wall clock and the seed of the shared
// random generator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataDirectoryLock.h"

namespace brimvale {

// How a run uses the data directory.
enum class DataAccess {
    // Reads only, so it may run beside the game: never makes or replaces the device id, which
    // the save files are scrambled with.
    READ_ONLY,
    // The game, the bot and the tools that write: one at a time per data directory, since two
    // writers would each overwrite what the other stored.
    EXCLUSIVE,
};

// The exit code of a run that found its data directory in use by another.
constexpr int DATA_DIRECTORY_IN_USE_EXIT_CODE = 1;

struct EngineSetup {
    std::string dataDirectory;
    // Held by an EXCLUSIVE run until the setup goes; declared before the engine so that it is
    // released after the engine has shut down.
    engine::DataDirectoryLock lock;
    // The seed the shared random generator started from.
    std::uint32_t seed = 0;
    std::unique_ptr<engine::Engine> engine;
};

// `logToFile` is off for the tools, which print to the terminal only. `seed` comes from
// GameSeed or RepeatableSeed (LaunchSeed.h). A READ_ONLY run opens the preference database
// read-only, so it changes nothing in it and reports a damaged one as it is, and gets the stored
// device id when it is well formed, otherwise none. When an EXCLUSIVE run finds the data
// directory held by another, it logs an error and the setup has no engine; the caller exits with
// DATA_DIRECTORY_IN_USE_EXIT_CODE.
EngineSetup CreateEngine(const CommandLine& commandLine, bool logToFile, std::uint32_t seed, DataAccess access);

}  // namespace brimvale
