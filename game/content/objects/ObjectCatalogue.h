// Which kinds each pack holds. The default pack comes first, then the 147 packs in the order
// players unlock them; each of those is a theme of eight designs, and a theme met again later
// in the order comes back in other colours. Kinds are made on request, never kept here.
#pragma once

#include <string>
#include <vector>

#include "game/content/objects/KindDesign.h"
#include "game/content/objects/ObjectKind.h"

struct PackInfo {
    std::string name;
    // The theme's name ("Fruit"), "Default" for the default pack.
    std::string theme;
    // The colour variant's name, "" for the designs' own colours.
    std::string color;
    float hueShift = 0.0f;
    std::vector<const KindDesign*> designs;
};

class ObjectCatalogue {
public:
    static constexpr int PACK_COUNT = 147;

    // Pack names in unlock order: "Pack138" ... "Pack147", then "Pack01" ... "Pack137".
    static const std::vector<std::string>& UnlockOrder();
    // The default pack, then every pack in unlock order.
    static const std::vector<PackInfo>& Packs();
    // Null when no pack has that name.
    static const PackInfo* Find(const std::string& name);

    static std::vector<ObjectKind> MakeKinds(const PackInfo& pack);
    static std::vector<ObjectKind> MakeTutorialKinds();
};
