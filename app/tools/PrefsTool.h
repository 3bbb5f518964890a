// `brimvale tool prefs`: reads and edits the preference store directly.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brimvale {

// An edit the database refuses (locked by another process, a full disk, a read-only file)
// exits 1 naming the reason; so does a database that cannot be read.
int RunPrefsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Whether these arguments change the store (set, delete), so that the tool needs the data
// directory to itself.
bool PrefsToolWrites(const std::vector<std::string>& args);

}  // namespace brimvale
