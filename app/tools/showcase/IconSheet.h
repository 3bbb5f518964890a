// A picture of the game's whole icon set: every icon large on a friendly background, its
// sprite name under it.
#pragma once

#include <string>

namespace brimvale {

class Presentation;

class IconSheet {
public:
    static constexpr int COLUMNS = 6;
    static constexpr int CELL_WIDTH = 224;
    static constexpr int CELL_HEIGHT = 236;
    static constexpr int ICON_PIXELS = 160;

    // The presentation must be made at Width() x Height().
    static int Width();
    static int Height();
    // Installs the icons, renders the sheet and writes a PNG; false when it could not be written.
    static bool Render(Presentation& presentation, const std::string& path);
};

}  // namespace brimvale
