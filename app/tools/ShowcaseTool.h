// `tool showcase --out DIR [SECTION...]`: sheets of every kind, the icons and the UI toolkit as
// PNG files, and every sound as a WAV file with a list of names and durations. Sections are
// "kinds", "icons", "ui", "sounds" or a pack's name; none means all.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace brimvale {

int RunShowcaseTool(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace brimvale
