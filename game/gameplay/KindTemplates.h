// The object templates a level's kinds map to: the pending kinds (a pack about to unlock) first,
// then the regular catalogue from the profile's start index on, wrapping. The spawn sequence and
// a restore use the same rule, so a saved kind comes back as the same template.
#pragma once

#include "game/levels/ObjectLoader.h"

namespace engine {
class Prefab;
}  // namespace engine

struct KindTemplates {
    int startIndex = 0;
    ObjectLoader::Templates regular;
    ObjectLoader::Templates pending;

    // The loader's current lists; empty ones without a loader.
    static KindTemplates Of(const ObjectLoader* loader, int startIndex);
    // The template of `kind`; null when there are no regular templates.
    const engine::Prefab* For(int kind) const;
};
