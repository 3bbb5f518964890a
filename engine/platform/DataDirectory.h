// Where the app keeps its run-time files (preferences, saves, logs, the device id).
#pragma once

#include <string>

namespace engine::DataDirectory {

// The data directory, made absolute, existing, with a trailing "/". An `overridePath` that is
// not empty is used as given (created with its parents) and never swapped for another place, so
// a test or a second profile cannot touch the player's files. Otherwise SDL's per-user
// preference path, or when SDL gives none `$XDG_DATA_HOME/brimvale/` or
// `$HOME/.local/share/brimvale/`. Empty, with an error logged, when no directory can be used:
// the run then keeps no files.
std::string Resolve(const std::string& overridePath);

// The log file inside a data directory.
std::string LogFilePath(const std::string& directory);

}  // namespace engine::DataDirectory
