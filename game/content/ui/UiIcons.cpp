/*
 * Joins the HUD, control and reward designs into one list that registering, naming and drawing all
 * work from. The list is built on first use and kept, while the drawing functions run again on
 * each Install or Make.
 */
#include "game/content/ui/UiIcons.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/content/ui/ControlIcons.h"
#include "game/content/ui/HudIcons.h"
#include "game/content/ui/RewardIcons.h"

namespace {

const std::vector<IconDesign>& Designs() {
    static const std::vector<IconDesign> designs = [] {
        std::vector<IconDesign> all;
        // This order is also the order of Names, and Make returns the first match if a name occurs
        // twice.
        for (const auto& group : {HudIcons::Designs(), ControlIcons::Designs(), RewardIcons::Designs()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return designs;
}

}  // namespace

void UiIcons::Install() {
    for (const IconDesign& design : Designs()) {
        // Draws every icon right away, so the cost falls on this call.
        engine::SpriteRegistry::Register(engine::Sprite::FromIcon(design.name, design.make()));
    }
}

const std::vector<std::string>& UiIcons::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const IconDesign& design : Designs()) all.push_back(design.name);
        return all;
    }();
    return names;
}

engine::CompoundIcon UiIcons::Make(const std::string& name) {
    for (const IconDesign& design : Designs()) {
        if (design.name == name) return design.make();
    }
    return {};
}
