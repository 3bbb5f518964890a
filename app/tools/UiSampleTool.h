// `brimvale tool uisample --out FILE.png`: renders the toolkit's sample screen offscreen at
// 1080 x 1920 and writes it as a PNG.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace brimvale {

int RunUiSampleTool(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace brimvale
