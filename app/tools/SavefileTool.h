// `brimvale tool savefile`: the save files and their backups, unscrambled and decoded.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brimvale {

int RunSavefileTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brimvale
