// A game run: the engine, the main loop and the platform events, in a window or headless.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"
#include "app/LaunchSeed.h"

namespace brimvale {

// Without --seed the shared random generator is seeded from `clock`'s reading at launch. What
// the run prints (the bot's reports, the --stats line) goes to `out`, by default stdout.
int RunGame(const CommandLine& commandLine, const LaunchClock& clock = SystemLaunchTicks);
int RunGame(const CommandLine& commandLine, std::ostream& out, const LaunchClock& clock = SystemLaunchTicks);

}  // namespace brimvale
