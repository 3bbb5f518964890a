// A kind as a recipe: an id for its shape, the name players read, and the function that places
// its parts. Packs are themes of eight designs; colour variants of a theme reuse its designs.
#pragma once

#include <array>
#include <string_view>

class ObjectModel;

struct KindDesign {
    // Unique over every design ("fruit/pear"): kinds of one design share this shape.
    std::string_view id;
    std::string_view name;
    void (*build)(ObjectModel& model) = nullptr;
};

struct ThemeDesign {
    std::string_view id;
    std::string_view name;
    std::array<KindDesign, 8> kinds;
};
