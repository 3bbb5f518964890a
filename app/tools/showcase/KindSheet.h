// A picture of object kinds laid out in rows, lit and shadowed as in play, each with its name
// below it and an optional heading at the start of each row.
#pragma once

#include <string>
#include <vector>

#include "game/content/objects/ObjectKind.h"

namespace brimvale {

class Presentation;

struct KindSheetRow {
    // Drawn above the row ("Pack138 · Fruit"); empty for none.
    std::string heading;
    std::vector<ObjectKind> kinds;
};

class KindSheet {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int CELL_PIXELS = 220;
    // Every sheet has this height, so one offscreen target serves them all.
    static constexpr int SHEET_HEIGHT = 2300;

    // The sheet's width; the presentation must be made at WidthFor() x SHEET_HEIGHT.
    static int WidthFor();
    // The height these rows fill.
    static int HeightFor(const std::vector<KindSheetRow>& rows);

    // Renders the rows and writes a PNG; false when it could not be written.
    static bool Render(Presentation& presentation, const std::string& title, const std::vector<KindSheetRow>& rows,
                       const std::string& path);
};

}  // namespace brimvale
