#include "app/CommandLine.h"

#include <charconv>

namespace brimvale {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Options that take a value; every other argument starting with "--" is a flag.
bool TakesValue(const std::string& option) {
    return option == "--data-dir" || option == "--frames" || option == "--seed";
}

std::string ApplyOption(CommandLine& cl, const std::string& option, const std::string& value) {
    if (option == "--data-dir") {
        if (value.empty()) return "--data-dir needs a directory";
        cl.dataDir = value;
        return {};
    }
    if (option == "--frames") {
        if (!ParseNumber(value, cl.frames) || cl.frames < 0) return "--frames needs a whole number of frames";
        return {};
    }
    if (option == "--seed") {
        std::uint32_t seed = 0;
        if (!ParseNumber(value, seed)) return "--seed needs a whole number";
        cl.seed = seed;
        return {};
    }
    return "unknown option " + option;
}

std::string ApplyFlag(CommandLine& cl, const std::string& flag) {
    if (flag == "--version") {
        cl.showVersion = true;
    } else if (flag == "--help" || flag == "-h") {
        cl.showHelp = true;
    } else if (flag == "--headless") {
        cl.headless = true;
    } else {
        return "unknown option " + flag;
    }
    return {};
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CommandLine& cl = result.commandLine;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options may appear anywhere, also among a tool's arguments.
        if (arg.rfind("--", 0) == 0 || arg == "-h") {
            std::string name = arg;
            std::string value;
            bool inlineValue = false;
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
                    value = args[++i];
                }
                result.error = ApplyOption(cl, name, value);
            } else {
                result.error = inlineValue ? "option " + name + " takes no value" : ApplyFlag(cl, name);
            }
            if (!result.error.empty()) return result;
            continue;
        }
        if (cl.tool.empty() && arg == "tool") {
            if (i + 1 >= args.size()) {
                result.error = "tool needs a name (profile, prefs, savefile)";
                return result;
            }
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
    return result;
}

std::string UsageText() {
    return "Usage: brimvale [options]\n"
           "       brimvale tool NAME [options] [args]\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR   keep preferences, save files and logs in DIR\n"
           "  --headless       run without a window or rendering\n"
           "  --frames N       stop after N frames\n"
           "  --seed S         seed the shared random generator\n"
           "  --version        print the version and exit\n"
           "  --help           print this text and exit\n"
           "\n"
           "Tools:\n"
           "  tool profile                          print the player profile as JSON\n"
           "  tool prefs list                       list every stored preference\n"
           "  tool prefs get KEY                    print one preference\n"
           "  tool prefs set KEY VALUE              store an integer, or text when VALUE is not one\n"
           "  tool prefs delete KEY                 remove a preference\n"
           "  tool savefile                         show the save files and their backups, decoded\n";
}

}  // namespace brimvale
