// `brimvale tool level N...`: each level's triple count and clock time.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brimvale {

// One line "level=N triples=T time=S" per argument (a 0-based level; S in whole seconds, 0 for
// the tutorial level, which has no clock). Exit code 2 and nothing printed on out when an
// argument is not a level number.
int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brimvale
