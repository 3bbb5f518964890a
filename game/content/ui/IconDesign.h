// One icon of the set: its sprite name and how it is drawn.
#pragma once

#include <string>

#include "engine/ui/CompoundIcon.h"

struct IconDesign {
    std::string name;
    engine::CompoundIcon (*make)();
};
