#include "game/content/objects/designs/Designs.h"

namespace Designs {

const std::vector<ThemeDesign>& PlayThemes() {
    static const std::vector<ThemeDesign> themes;
    return themes;
}

}  // namespace Designs
