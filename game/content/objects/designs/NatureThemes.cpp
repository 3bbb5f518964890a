#include "game/content/objects/designs/Designs.h"

namespace Designs {

const std::vector<ThemeDesign>& NatureThemes() {
    static const std::vector<ThemeDesign> themes;
    return themes;
}

}  // namespace Designs
