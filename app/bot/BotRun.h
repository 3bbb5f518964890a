// `brimvale bot --levels A-B`: plays the levels one after another headless and prints one
// report line per level.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace brimvale {

// Returns 0 once every level was played (with --screens: 1 when the tour got stuck).
int RunBot(const CommandLine& commandLine, std::ostream& out);

}  // namespace brimvale
