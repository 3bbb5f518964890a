/*
 * Turns the argument list into a CommandLine or an error text. ParseCommandLine walks the
 * arguments once from left to right: options pass through TakesValue to ApplyOption or ApplyFlag,
 * while the other words choose the bot or a tool, or become that tool's arguments. The Apply and
 * Check helpers report failure as a non-empty string, and the first failure ends the parse, so a
 * caller must look at the error before using the fields. Rules that join several options wait
 * until the walk is over, because options may come in any order.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace brimvale {
namespace {

// from_chars takes no leading space or plus sign and ignores the locale. The whole text has to be
// used up: "12x" stops at the x and fails, though `out` already holds 12. Empty text fails, and a
// number too large for T fails and leaves `out` as it was.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Options that take a value; every other argument starting with "--" is a flag.
bool TakesValue(const std::string& option) {
    // These names and the branches of ApplyOption must match: an option left out here is sent to
    // ApplyFlag and reported as unknown, even if ApplyOption has a branch for it.
    return option == "--data-dir" || option == "--frames" || option == "--seed" || option == "--window" ||
           option == "--safe-area" || option == "--out" || option == "--level" || option == "--levels";
}

// "A<sep>B" as two whole numbers, each at least `minimum`.
bool ParsePair(const std::string& text, char separator, int minimum, int& a, int& b) {
    // The cut is at the first separator, so with '-' the text "1-2-3" splits into "1" and "2-3",
    // and the second half fails. On failure `a` and `b` may already have been written, so callers
    // pass locals and copy them after success.
    auto cut = text.find(separator);
    if (cut == std::string::npos) return false;
    return ParseNumber(text.substr(0, cut), a) && ParseNumber(text.substr(cut + 1), b) && a >= minimum &&
           b >= minimum;
}

// Built from MAX_LEVEL, so the error texts and the usage text follow the constant when it changes.
std::string LevelSpan() { return "from 0 to " + std::to_string(MAX_LEVEL); }

// "A-B" or a single "A" as two whole numbers; the bounds are checked apart.
bool ParseLevelRange(const std::string& text, int& first, int& last) {
    // Text with a '-' anywhere is read as a pair, so "-5" fails on its empty first half instead of
    // becoming a negative level. A plain "7" gives the range 7 to 7.
    if (text.find('-') == std::string::npos) {
        if (!ParseNumber(text, first)) return false;
        last = first;
        return true;
    }
    return ParsePair(text, '-', 0, first, last);
}

// Returns an empty string once the value is stored, otherwise the message for the user. A repeated
// option overwrites the earlier one, so the last one wins.
std::string ApplyOption(CommandLine& cl, const std::string& option, const std::string& value) {
    if (option == "--level") {
        int level = 0;
        if (!ParseNumber(value, level) || level < 0 || level > MAX_LEVEL) {
            return "--level needs a level number " + LevelSpan();
        }
        cl.level = level;
        return {};
    }
    if (option == "--levels") {
        int first = 0;
        int last = 0;
        if (!ParseLevelRange(value, first, last)) return "--levels needs a range like 1-10 of levels " + LevelSpan();
        // A well-formed range can still be refused here: "7-3" parses as 7 and 3, then fails
        // because the first level is past the last.
        if (std::string error = LevelRangeError(first, last); !error.empty()) return "--levels: " + error;
        cl.botFirstLevel = first;
        cl.botLastLevel = last;
        return {};
    }
    if (option == "--data-dir") {
        if (value.empty()) return "--data-dir needs a directory";
        cl.dataDir = value;
        return {};
    }
    // The number is parsed straight into the field, so a refused 0 or -3 stays there; the error
    // returned with it ends the parse.
    if (option == "--frames") {
        // Leaving --frames out runs until quit; "stop after 0 frames" would do the same unasked.
        if (!ParseNumber(value, cl.frames) || cl.frames < 1) {
            return "--frames needs a whole number of frames from 1 (leave it out to run until quit)";
        }
        return {};
    }
    if (option == "--seed") {
        // Being unsigned, the seed refuses a minus sign as well as anything above 4294967295.
        std::uint32_t seed = 0;
        if (!ParseNumber(value, seed)) return "--seed needs a whole number";
        cl.seed = seed;
        return {};
    }
    if (option == "--window") {
        int w = 0;
        int h = 0;
        // The minimum of 1 refuses "0x960", and the separator is a lower-case x, so "540X960"
        // fails too.
        if (!ParsePair(value, 'x', 1, w, h)) return "--window needs a size like 540x960";
        cl.windowWidth = w;
        cl.windowHeight = h;
        // Set even when the size typed equals the default, which the width and height alone could
        // not show.
        cl.windowSizeGiven = true;
        return {};
    }
    if (option == "--safe-area") {
        int top = 0;
        int bottom = 0;
        // Unlike a window side, an inset may be 0, so "80,0" pads the top alone.
        if (!ParsePair(value, ',', 0, top, bottom)) return "--safe-area needs two insets in pixels like 80,40";
        cl.safeAreaTop = top;
        cl.safeAreaBottom = bottom;
        return {};
    }
    if (option == "--out") {
        if (value.empty()) return "--out needs a file";
        cl.out = value;
        return {};
    }
    // Reached when TakesValue accepts a name that has no branch above.
    return "unknown option " + option;
}

std::string ApplyFlag(CommandLine& cl, const std::string& flag) {
    if (flag == "--version") {
        cl.showVersion = true;
    } else if (flag == "--help" || flag == "-h") {
        cl.showHelp = true;
    } else if (flag == "--headless") {
        cl.headless = true;
    } else if (flag == "--offscreen") {
        cl.offscreen = true;
    } else if (flag == "--stats") {
        cl.stats = true;
    } else if (flag == "--fullscreen") {
        cl.fullscreen = true;
    } else if (flag == "--screens") {
        cl.botScreens = true;
    } else {
        return "unknown option " + flag;
    }
    return {};
}

// The bot plays the levels of its range; a single level to start belongs to a game run.
std::string CheckBotOptions(const CommandLine& cl) {
    // botLastLevel starts at -1 and an accepted range ends at 0 or higher, so its sign tells
    // whether --levels was given, even for 0-0.
    const bool hasRange = cl.botLastLevel >= 0;
    if (cl.bot && !hasRange) return "bot needs --levels A-B";
    // This asks whether the optional holds a value, not whether it is non-zero, so --level 0 is
    // refused as well.
    if (cl.bot && cl.level) return "bot takes --levels, not --level";
    if (!cl.bot && hasRange) return "--levels is an option of bot";
    if (!cl.bot && cl.botScreens) return "--screens is an option of bot";
    return {};
}

// A game run writes its last frame only when it renders one.
std::string CheckOutputOptions(const CommandLine& cl) {
    // A tool's --out passes without a check, since it names that tool's own output.
    if (!cl.tool.empty() || cl.out.empty()) return {};
    if (cl.bot) return "--out is not an option of bot";
    if (cl.headless) return "--out needs a rendered frame, and --headless renders none (try --offscreen)";
    return {};
}

// The figures are of rendered frames.
std::string CheckStatsOptions(const CommandLine& cl) {
    if (!cl.stats) return {};
    if (!cl.tool.empty()) return "--stats is an option of the game and the bot, not of the tools";
    // The bot plays headless unless told otherwise, so it has to ask for rendering. The next test
    // still catches --headless given together with --offscreen.
    if (cl.bot && !cl.offscreen) return "bot --stats counts rendered frames and needs --offscreen";
    if (cl.headless) return "--stats counts rendered frames, and --headless renders none (try --offscreen)";
    return {};
}

}  // namespace

std::string LevelRangeError(int first, int last) {
    // Bounds are tested before order, so 200000-5 is reported as out of bounds rather than as
    // reversed.
    if (first < 0 || last < 0 || first > MAX_LEVEL || last > MAX_LEVEL) return "levels go " + LevelSpan();
    if (first > last) return "the first level " + std::to_string(first) + " is past the last";
    return {};
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CommandLine& cl = result.commandLine;
    // The index also moves inside the body, where an option or the word "tool" uses up the
    // argument after it.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options may appear anywhere, also among a tool's arguments.
        if (arg.rfind("--", 0) == 0 || arg == "-h") {
            std::string name = arg;
            std::string value;
            bool inlineValue = false;
            // The first '=' splits the argument, so "--out=a=b.png" keeps "a=b.png" as its value.
            // inlineValue records that there was an '=', so "--out=" is refused for its empty
            // value instead of taking the next argument.
            if (auto eq = arg.find('='); eq != std::string::npos) {
                name = arg.substr(0, eq);
                value = arg.substr(eq + 1);
                inlineValue = true;
            }
            if (TakesValue(name)) {
                if (!inlineValue) {
                    if (i + 1 >= args.size()) {
                        result.error = name + " needs a value";
                        return result;
                    }
                    // The next argument becomes the value whatever it starts with, so it is not
                    // looked at again as an option.
                    value = args[++i];
                }
                result.error = ApplyOption(cl, name, value);
            } else {
                // ApplyFlag sees bare names only; "--stats=1" is refused before it gets there.
                result.error = inlineValue ? "option " + name + " takes no value" : ApplyFlag(cl, name);
            }
            if (!result.error.empty()) return result;
            continue;
        }
        // "bot" and "tool" have this meaning only as the first word that is not an option. After a
        // tool's name, "bot" is an ordinary tool argument; after "bot", a further word is an
        // error.
        if (cl.tool.empty() && !cl.bot && arg == "bot") {
            cl.bot = true;
            continue;
        }
        if (cl.tool.empty() && !cl.bot && arg == "tool") {
            if (i + 1 >= args.size()) {
                result.error = "tool needs a name (profile, prefs, savefile, uisample, sounds, packs, showcase, level, screens)";
                return result;
            }
            // The name is stored unchecked; RunTool in Main.cpp reports one it does not know.
            cl.tool = args[++i];
            continue;
        }
        if (!cl.tool.empty()) {
            cl.toolArgs.push_back(arg);
            continue;
        }
        result.error = "unexpected argument " + arg;
        return result;
    }
    // With the whole line read, "--screens bot --levels 1-3" is as good as any other order. A
    // later check runs only if the earlier ones passed, so one problem is reported at a time.
    result.error = CheckBotOptions(cl);
    if (result.error.empty()) result.error = CheckOutputOptions(cl);
    if (result.error.empty()) result.error = CheckStatsOptions(cl);
    return result;
}

// Written by hand, not derived from the parser: a new option or tool, or a changed default such as
// 540x960, has to be entered here too. Neighbouring literals join at compile time, and the
// std::string from LevelSpan is what lets + join the rest.
std::string UsageText() {
    return "Usage: brimvale [options]\n"
           "       brimvale bot --levels A-B [--screens] [--offscreen [--stats]] [--seed S] [--data-dir DIR]\n"
           "       brimvale tool NAME [options] [args]\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR   keep preferences, save files and logs in DIR; one game or bot\n"
           "                   at a time may use a data directory\n"
           "  --window WxH     window size in pixels (default 540x960)\n"
           "  --fullscreen     fill the screen\n"
           "  --safe-area T,B  simulate notch insets of T and B pixels at the top and bottom\n"
           "  --offscreen      render without a display\n"
           "  --headless       run without a window or rendering\n"
           "  --frames N       stop after N frames (N from 1; default: run until quit)\n"
           "  --out FILE.png   write the last frame shown when the run stops (not with --headless)\n"
           "  --stats          when the run stops, print one line: frames=N draw_calls=D\n"
           "                   triangles=T gpu_bytes=B cpu_ms_median=C (the frames drawn, the most\n"
           "                   draw calls and triangles of one frame, the peak GPU bytes and the\n"
           "                   median main-thread CPU time of a frame, without the GPU waits and\n"
           "                   the buffer swap); not with --headless\n"
           "  --seed S         seed the shared random generator (default: a new seed each\n"
           "                   launch, written to the log; bots and tools: 0)\n"
           "  --level N        start level N (0 is the tutorial) instead of the home screen;\n"
           "                   levels go " +
           LevelSpan() +
           "\n"
           "  --version        print the version and exit\n"
           "  --help           print this text and exit\n"
           "\n"
           "Bot:\n"
           "  bot --levels A-B  play levels A to B (A <= B) headless through the touch input,\n"
           "                    like a quick player, and print one line per level: level,\n"
           "                    triples, time_limit, time_used, result (clear or timeup), stars,\n"
           "                    matches, frame_ms_median and frame_ms_max\n"
           "  bot --levels A-B --screens\n"
           "                    start on the home screen and play through every screen between\n"
           "                    the levels as a player would; also print screen=NAME each time a\n"
           "                    screen or popup is entered\n"
           "  bot --levels A-B --offscreen [--stats]\n"
           "                    render every frame offscreen as a window would, for memory and\n"
           "                    visual checks of long runs; with --stats, print the --stats line\n"
           "                    at the end\n"
           "\n"
           "Tools:\n"
           "  tool profile                          print the player profile as JSON\n"
           "  tool prefs list                       list every stored preference\n"
           "  tool prefs get KEY                    print one preference\n"
           "  tool prefs set KEY VALUE              store an integer, or text when VALUE is not one\n"
           "  tool prefs delete KEY                 remove a preference\n"
           "  tool savefile                         show the save files and their backups, decoded\n"
           "  tool uisample --out FILE.png          render a sample screen of the UI toolkit\n"
           "  tool sounds                           list every sound clip the game makes\n"
           "  tool packs                            list every pack of object kinds as NAME COUNT\n"
           "  tool showcase --out DIR [SECTION...]  write sheets of the kinds, icons and UI, and the\n"
           "                                        sounds as WAV files; SECTION is kinds, icons, ui,\n"
           "                                        sounds or a pack's name (default: all)\n"
           "  tool level N...                       print each level's triples and clock time\n"
           "  tool screens --out DIR [--window WxH] [SHOT...]\n"
           "                                        render every screen and popup (or the shots\n"
           "                                        named) at 1080x1920 or WxH, one PNG each,\n"
           "                                        named after the screen\n";
}

}  // namespace brimvale
