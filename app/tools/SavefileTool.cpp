#include "app/tools/SavefileTool.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/tools/ToolJson.h"
#include "game/data/SaveGameManager.h"

namespace brimvale {
namespace {

using VUzizuzezo::SaveGameManager;

nlohmann::ordered_json Describe(const std::string& path) {
    nlohmann::ordered_json entry;
    entry["path"] = path;
    std::error_code ec;
    bool exists = !path.empty() && std::filesystem::is_regular_file(path, ec);
    entry["exists"] = exists;
    if (!exists) return entry;
    std::ifstream file(path, std::ios::binary);
    SaveGameManager::Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    entry["bytes"] = bytes.size();
    if (!SaveGameManager::SimpleEncrypt(bytes)) {
        entry["error"] = "cannot unscramble without a device identifier";
        return entry;
    }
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
    for (const char* name : {SaveGameManager::MANDATORY_SAVE_NAME, SaveGameManager::OPTIONAL_SAVE_NAME}) {
        report[name] = Describe(SaveGameManager::CurrentPath(name));
        report[std::string(SaveGameManager::BACKUP_PREFIX) + name] = Describe(SaveGameManager::BackupPath(name));
    }
    out << ToolJsonText(report) << '\n';
    return 0;
}

}  // namespace brimvale
