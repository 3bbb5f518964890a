// The icons of rewards: level, star and pass chests closed and open, the piggy bank, prize boxes.
#pragma once

#include <vector>

#include "game/content/ui/IconDesign.h"

class RewardIcons {
public:
    static std::vector<IconDesign> Designs();
};
