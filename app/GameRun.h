// A game run: the engine, the main loop and the platform events, in a window or headless.
#pragma once

#include "app/CommandLine.h"
#include "app/LaunchSeed.h"

namespace brimvale {

// Without --seed the shared random generator is seeded from `clock`'s reading at launch.
int RunGame(const CommandLine& commandLine, const LaunchClock& clock = SystemLaunchTicks);

}  // namespace brimvale
