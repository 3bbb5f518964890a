// `brimvale tool profile`: the player profile as one JSON object.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brimvale {

int RunProfileTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brimvale
