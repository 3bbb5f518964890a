/*
 * Registers one loader per folder and turns kinds into prefabs when a loader runs. Install makes
 * no kinds itself; each loader asks the catalogue for them, and AddAll passes them through
 * MakeTemplate into the registry.
 */
#include "game/content/objects/ObjectContent.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/content/objects/ObjectCatalogue.h"

namespace {

// Kinds are lit, so a touch of highlight makes plastic and fruit read as solid.
constexpr float KIND_SPECULAR = 0.35f;
constexpr float KIND_SHININESS = 28.0f;

void AddAll(engine::ResourceRegistry& registry, const std::string& folder, const std::vector<ObjectKind>& kinds) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The index keeps kinds with equal names apart, and the padding keeps names sorting in
        // list order up to 100 kinds: "02_" comes before "10_".
        std::string number = (i < 10 ? "0" : "") + std::to_string(i) + "_";
        registry.Add(folder + number + kinds[i].name, ObjectContent::MakeTemplate(kinds[i]));
    }
}

}  // namespace

std::shared_ptr<engine::Prefab> ObjectContent::MakeTemplate(const ObjectKind& kind) {
    // The kind dies with the loader's list, so the lambda holds its own shared pointers; objects
    // made from one prefab share them.
    auto mesh = kind.mesh;
    auto shadowMesh = kind.shadowMesh;
    auto hull = kind.hull;
    return std::make_shared<engine::Prefab>(kind.name, [mesh, shadowMesh, hull](engine::GameObject& object) {
        engine::Material material;
        material.specular = KIND_SPECULAR;
        material.shininess = KIND_SHININESS;
        object.AddComponent<engine::MeshRenderer>(mesh, material).SetShadowMesh(shadowMesh);
        object.AddComponent<engine::MeshCollider>(hull);
        auto& outline = object.AddComponent<engine::Outline>();
        outline.width = 0.0f;
        outline.SetEnabled(false);
    });
}

void ObjectContent::Install(engine::ResourceRegistry& registry) {
    for (const PackInfo& pack : ObjectCatalogue::Packs()) {
        std::string folder = "Packs/" + pack.name + "/";
        // The pack reference stays valid because Packs returns a static list, while `folder` is
        // local to the loop and must be copied.
        registry.SetFolderLoader(folder, [folder, &pack](engine::ResourceRegistry& r) {
            AddAll(r, folder, ObjectCatalogue::MakeKinds(pack));
        });
    }
    registry.SetFolderLoader("Tutorial/", [](engine::ResourceRegistry& r) {
        AddAll(r, "Tutorial/", ObjectCatalogue::MakeTutorialKinds());
    });
}
