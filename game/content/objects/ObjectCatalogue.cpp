/*
 * Works out which designs and colours each pack gets, and turns designs into finished kinds on
 * request. BuildPacks takes a theme slot and a hue step from each position in the unlock order,
 * storing pointers to designs rather than meshes. Packs holds that list for the rest of the
 * program, and Find returns pointers into it. MakeKinds and MakeTutorialKinds both go through
 * Make, which remembers the detail found for each design id.
 */
#include "game/content/objects/ObjectCatalogue.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "game/content/objects/ObjectModel.h"
#include "game/content/objects/designs/Designs.h"

namespace {

struct ColorVariant {
    const char* name;
    float hueShift;
};

// A theme met again later in the order turns its hues by these, one step per round.
constexpr std::array<ColorVariant, 8> VARIANTS{{
    {"", 0.0f},
    {"Berry", 150.0f},
    {"Ocean", -110.0f},
    {"Sunset", 40.0f},
    {"Mint", -70.0f},
    {"Candy", 100.0f},
    {"Lagoon", -150.0f},
    {"Amber", 70.0f},
}};

std::string PackName(int number) {
    std::string digits = std::to_string(number);
    return "Pack" + (number < 10 ? "0" + digits : digits);
}

// Each group fills a fixed run of theme slots, so a theme keeps its packs whatever the others hold.
constexpr std::size_t THEMES_PER_GROUP = 6;

std::vector<const ThemeDesign*> ThemeSlots() {
    std::vector<const ThemeDesign*> slots;
    for (const auto* group : {&Designs::FoodThemes(), &Designs::PlayThemes(), &Designs::NatureThemes(),
                              &Designs::ThingsThemes()}) {
        // A group short of themes leaves null slots and one with more has the rest ignored, so
        // there are always 24 slots.
        for (std::size_t i = 0; i < THEMES_PER_GROUP; ++i) slots.push_back(i < group->size() ? &(*group)[i] : nullptr);
    }
    return slots;
}

std::vector<PackInfo> BuildPacks() {
    std::vector<PackInfo> packs;
    PackInfo defaults{"Default", "Default", "", 0.0f, {}};
    for (const KindDesign& design : Designs::Default()) defaults.designs.push_back(&design);
    packs.push_back(std::move(defaults));

    const std::vector<const ThemeDesign*> themes = ThemeSlots();
    const std::vector<std::string>& order = ObjectCatalogue::UnlockOrder();
    // The position in the order, not the pack's number, picks theme and colour. With 24 slots, p =
    // 30 ("Pack21") takes slot 6, the first of PlayThemes, in round 1, which is "Berry" at 150
    // degrees.
    for (std::size_t p = 0; p < order.size(); ++p) {
        PackInfo pack{order[p], "", "", 0.0f, {}};
        // Themes take turns, so a theme's shapes come back only after every other theme.
        if (const ThemeDesign* slot = themes[p % themes.size()]) {
            const ThemeDesign& theme = *slot;
            const ColorVariant& variant = VARIANTS[(p / themes.size()) % VARIANTS.size()];
            pack.theme = std::string(theme.name);
            pack.color = variant.name;
            pack.hueShift = variant.hueShift;
            for (const KindDesign& design : theme.kinds) pack.designs.push_back(&design);
        }
        // A pack on a null slot is still listed, without theme or designs, so Find knows it and
        // MakeKinds returns an empty list.
        packs.push_back(std::move(pack));
    }
    return packs;
}

ObjectKind Make(const KindDesign& design, float hueShift, const std::string& color) {
    // Colour variants of a design share its shape, so the detail found for the first serves all.
    thread_local std::unordered_map<std::string_view, ObjectModel::Fit> fits;
    ObjectModel model;
    model.SetHueShift(hueShift);
    if (design.build) design.build(model);
    // A new id starts with both steps at -1, so Build searches and writes its choice back for
    // later calls on this thread. Designs with different parts therefore need different ids, and
    // the id's characters must outlive the map, whose keys are only views.
    ObjectKind kind = model.Build(std::string(design.name), &fits[design.id]);
    kind.shape = std::string(design.id);
    kind.color = color;
    return kind;
}

}  // namespace

const std::vector<std::string>& ObjectCatalogue::UnlockOrder() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // Changing this order changes the theme or colour of every pack whose position moves.
        for (int n = 138; n <= PACK_COUNT; ++n) out.push_back(PackName(n));
        for (int n = 1; n < 138; ++n) out.push_back(PackName(n));
        return out;
    }();
    return names;
}

const std::vector<PackInfo>& ObjectCatalogue::Packs() {
    static const std::vector<PackInfo> packs = BuildPacks();
    return packs;
}

const PackInfo* ObjectCatalogue::Find(const std::string& name) {
    for (const PackInfo& pack : Packs()) {
        if (pack.name == name) return &pack;
    }
    return nullptr;
}

std::vector<ObjectKind> ObjectCatalogue::MakeKinds(const PackInfo& pack) {
    std::vector<ObjectKind> kinds;
    kinds.reserve(pack.designs.size());
    for (const KindDesign* design : pack.designs) kinds.push_back(Make(*design, pack.hueShift, pack.color));
    return kinds;
}

std::vector<ObjectKind> ObjectCatalogue::MakeTutorialKinds() {
    std::vector<ObjectKind> kinds;
    for (const KindDesign& design : Designs::Tutorial()) kinds.push_back(Make(design, 0.0f, ""));
    return kinds;
}
