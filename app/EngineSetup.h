// Builds the engine of a run over the data directory: the preference database, the device
// identifier, the log file, the wall clock and the seed of the shared random generator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"

namespace brimvale {

struct EngineSetup {
    std::string dataDirectory;
    // The seed the shared random generator started from.
    std::uint32_t seed = 0;
    std::unique_ptr<engine::Engine> engine;
};

// `logToFile` is off for the tools, which print to the terminal only. `seed` comes from
// GameSeed or RepeatableSeed (LaunchSeed.h). Tools that only look open the preference
// database read-only, so they change nothing in it and report a damaged one as it is.
EngineSetup CreateEngine(const CommandLine& commandLine, bool logToFile, std::uint32_t seed);

}  // namespace brimvale
