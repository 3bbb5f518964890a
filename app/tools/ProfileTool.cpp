#include "app/tools/ProfileTool.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "app/tools/ToolJson.h"
#include "game/data/GameData.h"

namespace brimvale {

int RunProfileTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "usage: brimvale tool profile [--data-dir DIR]\n";
        return 2;
    }
    out << ToolJsonText(GameData::ProfileToJson()) << '\n';
    return 0;
}

}  // namespace brimvale
