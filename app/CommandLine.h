// The executable's command line: options of the game run and the tool sub-commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brimvale {

// The highest level the command line accepts: far past the game's own levels, yet far enough
// below the integer limit that counting on from it cannot overflow.
constexpr int MAX_LEVEL = 100000;

struct CommandLine {
    bool showVersion = false;
    bool showHelp = false;
    // Overrides the per-user data directory.
    std::string dataDir;
    // No window and no rendering: for tests, bots and servers.
    bool headless = false;
    // The same rendering without a display (SDL's offscreen driver). For the bot: render every
    // frame offscreen, which it otherwise plays headless.
    bool offscreen = false;
    // Print the run's frame figures (RunStats.h) to stdout when it ends; needs rendering.
    bool stats = false;
    bool fullscreen = false;
    // Window size in pixels; phone-shaped unless given.
    int windowWidth = 540;
    int windowHeight = 960;
    // Set by --window, for tools whose own default size differs.
    bool windowSizeGiven = false;
    // Simulated notch insets in pixels, so safe-area layouts can be tried on a desktop.
    int safeAreaTop = 0;
    int safeAreaBottom = 0;
    // Output file of the tools that write one.
    std::string out;
    // Stop after this many frames (0, left when --frames is not given: run until quit).
    std::int64_t frames = 0;
    std::optional<std::uint32_t> seed;
    // `--level N`: start level N (0-based, 0 is the tutorial) at once instead of the home screen.
    std::optional<int> level;
    // `bot --levels A-B`: play levels A to B headless and report each.
    bool bot = false;
    int botFirstLevel = 0;
    int botLastLevel = -1;
    // `bot --screens`: start on the home screen and go round the whole loop between levels.
    bool botScreens = false;
    // `tool NAME ARGS...`: the tool's name and its own arguments.
    std::string tool;
    std::vector<std::string> toolArgs;
};

struct ParseResult {
    CommandLine commandLine;
    // Empty when the command line is valid.
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

// Empty when `first` to `last` is a range of levels the bot can play: 0 <= first <= last <=
// MAX_LEVEL; otherwise what is wrong with it.
std::string LevelRangeError(int first, int last);

// The usage text printed by --help.
std::string UsageText();

}  // namespace brimvale
