// The design tables, one group per file. Designs place parts with the shared DesignKit, ModelParts
// and the engine's mesh primitives; ObjectModel makes them all the same size.
#pragma once

#include <array>
#include <vector>

#include "game/content/objects/KindDesign.h"

namespace Designs {

// The kinds a new player starts with, in the order levels first show them.
const std::vector<KindDesign>& Default();
// The three kinds of the tutorial level, one per row of its grid.
const std::array<KindDesign, 3>& Tutorial();

// Themes for the packs, six per group.
const std::vector<ThemeDesign>& FoodThemes();
const std::vector<ThemeDesign>& PlayThemes();
const std::vector<ThemeDesign>& NatureThemes();
const std::vector<ThemeDesign>& ThingsThemes();

}  // namespace Designs
