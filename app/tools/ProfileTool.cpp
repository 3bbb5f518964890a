/*
 * Prints the player profile from GameData as JSON indented by two spaces; extra arguments get the
 * usage text and exit code 2.
 */
#include "app/tools/ProfileTool.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "game/data/GameData.h"

namespace brimvale {

int RunProfileTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "usage: brimvale tool profile [--data-dir DIR]\n";
        return 2;
    }
    out << GameData::ProfileToJson().dump(2) << '\n';
    return 0;
}

}  // namespace brimvale
