/*
 * Picks the directory for run-time files by trying candidates in order and creating the first one
 * that works. An override is the sole candidate when given; otherwise SDL's path comes first and
 * the XDG location second. The reason a candidate failed is carried along in a string, so the
 * final log line can explain the choice.
 */
#include "engine/platform/DataDirectory.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::DataDirectory {
namespace {

// Creates the directory with its parents; on success gives it absolute with a trailing "/".
bool Prepare(const std::string& path, std::string& result, std::string& error) {
    std::error_code ec;
    // Each step below runs only while ec is clear, so the first failure is the one reported.
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (!ec) std::filesystem::create_directories(absolute, ec);
    bool isDirectory = !ec && std::filesystem::is_directory(absolute, ec);
    if (!ec && !isDirectory) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        error = path + ": " + ec.message();
        return false;
    }
    result = absolute.string();
    // Callers append file names directly, so "/tmp/p" becomes "/tmp/p/" while "/" stays as it is.
    if (result.back() != '/') result += '/';
    return true;
}

// The XDG location, for when SDL gives no path.
std::string XdgDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/brimvale/";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; otherwise the path would start at the filesystem root.
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/brimvale/";
    return {};
}

}  // namespace

std::string Resolve(const std::string& overridePath) {
    std::string result;
    std::string error;
    if (!overridePath.empty()) {
        if (Prepare(overridePath, result, error)) return result;
        Log::Error("Data directory: cannot use " + error + "; no files are kept this run");
        return {};
    }
    if (char* sdlPath = SDL_GetPrefPath("Brimvale", "brimvale")) {
        std::string path = sdlPath;
        SDL_free(sdlPath);
        // On failure, error holds the reason and control falls through to the XDG location.
        if (Prepare(path, result, error)) return result;
    } else {
        error = std::string("no preference path from SDL (") + SDL_GetError() + ")";
    }
    std::string fallback = XdgDataPath();
    // Stands only when there is no fallback path; a failed Prepare overwrites it.
    std::string fallbackError = "neither XDG_DATA_HOME nor HOME is set";
    if (!fallback.empty() && Prepare(fallback, result, fallbackError)) {
        Log::Warning("Data directory: " + error + "; using " + result);
        return result;
    }
    Log::Error("Data directory: " + error + "; " + fallbackError + "; no files are kept this run");
    return {};
}

std::string LogFilePath(const std::string& directory) { return directory + "brimvale.log"; }

}  // namespace engine::DataDirectory
