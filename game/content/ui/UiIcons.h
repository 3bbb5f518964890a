// The game's icon set, drawn by code in one sticker style and registered as sprites under
// lowercase names for images and for rich text's <sprite name=...>.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/CompoundIcon.h"

class UiIcons {
public:
    // Registers every icon with the running engine's sprite registry (again: replaces them).
    static void Install();
    static const std::vector<std::string>& Names();
    // The icon of `name`; an empty icon when there is none.
    static engine::CompoundIcon Make(const std::string& name);
};
