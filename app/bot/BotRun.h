// `brimvale bot --levels A-B`: plays the levels one after another headless and prints one
// report line per level.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace brimvale {

// The exit code of a run stopped by SIGINT or SIGTERM, as a shell reports an interrupt.
constexpr int BOT_STOPPED_EXIT_CODE = 130;

// The exit code of a level range the bot cannot play, as of any command line error.
constexpr int BOT_USAGE_EXIT_CODE = 2;

// Returns 0 once every level was played (with --screens: 1 when the tour got stuck),
// BOT_STOPPED_EXIT_CODE when a signal asked it to stop (the level under way is not reported);
// playing nothing, BOT_USAGE_EXIT_CODE when the range is not one LevelRangeError accepts and
// DATA_DIRECTORY_IN_USE_EXIT_CODE (EngineSetup.h) when another run holds the data directory.
int RunBot(const CommandLine& commandLine, std::ostream& out);

}  // namespace brimvale
