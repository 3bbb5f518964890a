// Object kinds for tests of the whole game scene: a few small cubes standing in for the game's
// content, under the folders the scene loads its regular and tutorial kinds from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConvexHull.h"
#include "engine/render/MeshFactory.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/content/objects/ObjectContent.h"
#include "game/content/objects/ObjectKind.h"

namespace cubekinds {

inline std::shared_ptr<engine::Prefab> Kind(const std::string& name) {
    ObjectKind kind;
    kind.name = name;
    kind.mesh = engine::MeshFactory::Cube({0.8f, 0.8f, 0.8f});
    const std::vector<engine::Vector3> corners{{-0.4f, -0.4f, -0.4f}, {0.4f, -0.4f, -0.4f}, {-0.4f, 0.4f, -0.4f},
                                               {0.4f, 0.4f, -0.4f},   {-0.4f, -0.4f, 0.4f}, {0.4f, -0.4f, 0.4f},
                                               {-0.4f, 0.4f, 0.4f},   {0.4f, 0.4f, 0.4f}};
    kind.hull = engine::ConvexHull::FromPoints(corners);
    return ObjectContent::MakeTemplate(kind);
}

// "cup", "pen" and "hat", each a regular kind and a tutorial kind.
inline void AddTo(engine::Engine& engine) {
    for (const char* name : {"cup", "pen", "hat"}) {
        engine.Resources().Add<engine::Prefab>(std::string("Packs/Default/") + name, Kind(name));
        engine.Resources().Add<engine::Prefab>(std::string("Tutorial/") + name, Kind(name));
    }
}

}  // namespace cubekinds
