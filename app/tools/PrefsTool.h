// `brimvale tool prefs`: reads and edits the preference store directly.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brimvale {

// An edit the database refuses (locked by another process, a full disk, a read-only file)
// exits 1 naming the reason; so does a database that cannot be read.
int RunPrefsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Whether the arguments ask for an edit; any other command only reads the database.
bool PrefsToolWrites(const std::vector<std::string>& args);

}  // namespace brimvale
