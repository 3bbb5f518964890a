// Puts the object templates into the resource folders: "Packs/<pack>/" for every pack of the
// catalogue and "Tutorial/" for the tutorial's kinds. A folder's kinds are made the first time
// it is read, in the catalogue's order, which fixes which kind comes first.
#pragma once

#include <memory>

namespace engine {
class Prefab;
class ResourceRegistry;
}  // namespace engine

struct ObjectKind;

class ObjectContent {
public:
    static void Install(engine::ResourceRegistry& registry);
    // A template with the kind's mesh, its convex collider and a hidden outline.
    static std::shared_ptr<engine::Prefab> MakeTemplate(const ObjectKind& kind);
};
