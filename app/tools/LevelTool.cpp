/*
 * Checks level numbers given as text and prints one line of figures for each. All arguments are
 * parsed before the first line is written, so one bad argument leaves the output empty.
 */
#include "app/tools/LevelTool.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <system_error>

#include "game/levels/LevelManager.h"

namespace brimvale {
namespace {

constexpr const char* USAGE = "usage: brimvale tool level N...  (N: a level number from 0)\n";

std::optional<int> ParseLevel(const std::string& text) {
    int level = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, level);
    // The whole text must be a number: "7x" stops before its end, an empty text and a number too
    // large for int give an error, and "-1" parses but is below 0.
    if (ec != std::errc() || ptr != end || level < 0) return std::nullopt;
    return level;
}

}  // namespace

int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << USAGE;
        return 2;
    }
    std::vector<int> levels;
    levels.reserve(args.size());
    for (const std::string& arg : args) {
        std::optional<int> level = ParseLevel(arg);
        if (!level) {
            err << "not a level number: " << arg << "\n" << USAGE;
            return 2;
        }
        levels.push_back(*level);
    }
    for (int level : levels) {
        // The time is rounded to the nearest second, so 89.6 prints as 90.
        out << "level=" << level << " triples=" << LevelManager::GetObjectCountByLevel(level)
            << " time=" << std::lround(LevelManager::GetTimeByLevel(level)) << "\n";
    }
    return 0;
}

}  // namespace brimvale
