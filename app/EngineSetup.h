// Builds the engine of a run over the data directory: the preference database, the device
// identifier, the log file and the wall clock.
#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"

namespace brimvale {

struct EngineSetup {
    std::string dataDirectory;
    std::unique_ptr<engine::Engine> engine;
};

// `logToFile` is off for the tools, which print to the terminal only.
EngineSetup CreateEngine(const CommandLine& commandLine, bool logToFile);

}  // namespace brimvale
