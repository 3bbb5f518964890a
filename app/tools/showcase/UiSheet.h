// A phone-sized picture of the game's widget style: buttons in their normal, pressed and
// disabled looks, progress bars, rich text with inline icons, a shop list, a popup with its
// ribbon, counters, badges and tabs.
#pragma once

#include <string>

namespace brimvale {

class Presentation;

class UiSheet {
public:
    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;

    // Renders the sheet on a WIDTH x HEIGHT presentation and writes a PNG; false when it could
    // not be written.
    static bool Render(Presentation& presentation, const std::string& path);
};

}  // namespace brimvale
