// A game run: the engine, the main loop and the platform events, in a window or headless.
#pragma once

#include "app/CommandLine.h"

namespace brimvale {

int RunGame(const CommandLine& commandLine);

}  // namespace brimvale
