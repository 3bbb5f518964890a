// The icons of buttons and settings: pause, play, toggles, close, confirm and the social ones.
#pragma once

#include <vector>

#include "game/content/ui/IconDesign.h"

class ControlIcons {
public:
    static std::vector<IconDesign> Designs();
};
