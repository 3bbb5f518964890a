/*
 * Gathers the six play themes into one list, built on the first call and shared by reference with
 * later callers, in the order written here.
 */
#include "game/content/objects/designs/Designs.h"
#include "game/content/objects/designs/PlayThemeParts.h"

namespace Designs {

const std::vector<ThemeDesign>& PlayThemes() {
    static const std::vector<ThemeDesign> themes{PlayParts::ToysTheme(),  PlayParts::SportsTheme(),
                                                 PlayParts::MusicTheme(), PlayParts::GamesTheme(),
                                                 PlayParts::PartyTheme(), PlayParts::OfficeTheme()};
    return themes;
}

}  // namespace Designs
