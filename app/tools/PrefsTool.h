// `brimvale tool prefs`: reads and edits the preference store directly.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brimvale {

int RunPrefsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brimvale
