// The icons of play: currencies, timers, boosters, the tutorial hand and the goal object.
#pragma once

#include <vector>

#include "game/content/ui/IconDesign.h"

class HudIcons {
public:
    static std::vector<IconDesign> Designs();
};
