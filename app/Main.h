// Entry point of the executable, separate from main() so tests can run it in-process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brimvale {

int RunBrimvale(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brimvale
