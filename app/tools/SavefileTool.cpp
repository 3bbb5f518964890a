/*
 * Reports the device identifier's state, both save files and their backups as one JSON object.
 * RunSavefileTool calls Describe once for each path, and what goes wrong with a file becomes an
 * "error" entry in its own part, so one damaged file does not hide the others. The exit code is
 * therefore 0 whatever state the files are in, and 2 only for stray arguments.
 */
#include "app/tools/SavefileTool.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/tools/ToolJson.h"
#include "engine/core/Engine.h"
#include "engine/platform/DeviceId.h"
#include "game/data/SaveGameManager.h"

namespace brimvale {
namespace {

using VUzizuzezo::SaveGameManager;

// The switch has no default, so a compiler can warn when a state is added; the last return covers
// values outside the enum.
const char* StateName(engine::DeviceId::Stored::State state) {
    using State = engine::DeviceId::Stored::State;
    switch (state) {
        case State::MISSING: return "missing";
        case State::UNREADABLE: return "unreadable";
        case State::MALFORMED: return "malformed";
        case State::WELL_FORMED: return "well formed";
    }
    return "unknown";
}

// The key the save files are scrambled with. Only the game makes or replaces it; this tool
// reports what it finds and leaves it as it is.
nlohmann::ordered_json DescribeDeviceId() {
    using State = engine::DeviceId::Stored::State;
    const engine::DeviceId::Stored stored = engine::DeviceId::Read(engine::Engine::Current().DataDirectory());
    nlohmann::ordered_json entry;
    entry["path"] = stored.path;
    entry["state"] = StateName(stored.state);
    if (stored.state == State::MISSING) entry["note"] = "the game makes one when it next starts";
    if (stored.state == State::MALFORMED || stored.state == State::UNREADABLE) {
        entry["note"] = "left as it is; the save files cannot be decoded without it";
    }
    return entry;
}

nlohmann::ordered_json Describe(const std::string& path) {
    nlohmann::ordered_json entry;
    entry["path"] = path;
    std::error_code ec;
    // The error_code overload makes a path that cannot be examined count as absent instead of
    // throwing.
    bool exists = !path.empty() && std::filesystem::is_regular_file(path, ec);
    entry["exists"] = exists;
    if (!exists) return entry;
    std::ifstream file(path, std::ios::binary);
    SaveGameManager::Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    entry["bytes"] = bytes.size();
    // Works on the bytes in place: from here on they are no longer what the file holds. The size
    // was noted before.
    if (!SaveGameManager::SimpleEncrypt(bytes)) {
        entry["error"] = "cannot unscramble without a device identifier";
        return entry;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // turns into an error entry.
    auto container = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (container.is_discarded()) {
        entry["error"] = "not a readable container (damaged, or written on another device)";
        return entry;
    }
    entry["container"] = container;
    return entry;
}

}  // namespace

int RunSavefileTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "usage: brimvale tool savefile [--data-dir DIR]\n";
        return 2;
    }
    nlohmann::ordered_json report;
    report[engine::DeviceId::FILE_NAME] = DescribeDeviceId();
    // Each name gives two entries, the file and its backup, told apart by BACKUP_PREFIX; the
    // ordered JSON keeps them in this order.
    for (const char* name : {SaveGameManager::MANDATORY_SAVE_NAME, SaveGameManager::OPTIONAL_SAVE_NAME}) {
        report[name] = Describe(SaveGameManager::CurrentPath(name));
        report[std::string(SaveGameManager::BACKUP_PREFIX) + name] = Describe(SaveGameManager::BackupPath(name));
    }
    out << ToolJsonText(report) << '\n';
    return 0;
}

}  // namespace brimvale
