// `brimvale tool prefs`: reads and edits the preference store directly.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brimvale {

int RunPrefsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Whether these arguments change the store (set, delete), so that the tool needs the data
// directory to itself.
bool PrefsToolWrites(const std::vector<std::string>& args);

}  // namespace brimvale
