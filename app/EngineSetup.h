// Builds the engine of a run over the data directory: the preference database, the device
// identifier, the log file, the wall clock and the seed of the shared random generator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"

namespace brimvale {

// How a run uses the data directory.
enum class DataAccess {
    // Reads only: never makes or replaces the device id, which the save files are scrambled with.
    READ_ONLY,
    // The game, the bot and the tools that write.
    EXCLUSIVE,
};

struct EngineSetup {
    std::string dataDirectory;
    // The seed the shared random generator started from.
    std::uint32_t seed = 0;
    std::unique_ptr<engine::Engine> engine;
};

// `logToFile` is off for the tools, which print to the terminal only. `seed` comes from
// GameSeed or RepeatableSeed (LaunchSeed.h). A READ_ONLY run gets the stored device id when it
// is well formed, otherwise none.
EngineSetup CreateEngine(const CommandLine& commandLine, bool logToFile, std::uint32_t seed, DataAccess access);

}  // namespace brimvale
