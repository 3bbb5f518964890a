/*
 * Prints the profile that GameData builds as one JSON text, once stray arguments and an
 * unavailable preference store have been turned away.
 */
#include "app/tools/ProfileTool.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "app/tools/ToolJson.h"
#include "engine/core/Engine.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/data/GameData.h"

namespace brimvale {

int RunProfileTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "usage: brimvale tool profile [--data-dir DIR]\n";
        return 2;
    }
    // A profile of defaults would pass for the player's.
    const engine::StoreHealth& health = engine::Engine::Current().Prefs().Health();
    // Only Unavailable stops the tool; with another problem noted in the health, the profile is
    // still printed.
    if (health.problem == engine::StoreProblem::Unavailable) {
        err << "cannot read the player profile: " << health.message << '\n';
        return 1;
    }
    out << ToolJsonText(GameData::ProfileToJson()) << '\n';
    return 0;
}

}  // namespace brimvale
