/*
 * Follows the catalogue's kinds into the engine: as prefabs in resource folders and then as live
 * game objects. Install only prepares the folders, and reading one produces its templates; the
 * second test skips the registry and instantiates a template directly to inspect its components.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/content/objects/ObjectCatalogue.h"
#include "game/content/objects/ObjectContent.h"

namespace {

TEST(ObjectContentTest, PackFoldersFillOnFirstReadInCatalogueOrder) {
    engine::ResourceRegistry registry;
    ObjectContent::Install(registry);
    // Nothing is built by Install alone. The path shows the naming scheme: folder, two-digit
    // position in the pack, underscore, design name.
    EXPECT_FALSE(registry.Contains("Packs/Default/00_" + std::string(ObjectCatalogue::Packs()[0].designs[0]->name)));

    const PackInfo& pack = *ObjectCatalogue::Find("Pack138");
    auto templates = registry.LoadAll<engine::Prefab>("Packs/Pack138");
    ASSERT_EQ(templates.size(), pack.designs.size());
    for (std::size_t i = 0; i < templates.size(); ++i) {
        EXPECT_EQ(templates[i].second->Name(), pack.designs[i]->name);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test.
        EXPECT_EQ(templates[i].first.rfind("Packs/Pack138/", 0), 0u);
    }
    // Reading again gives the same templates: pools tell kinds apart by template identity.
    auto again = registry.LoadAll<engine::Prefab>("Packs/Pack138/");
    ASSERT_EQ(again.size(), templates.size());
    // Pointers are compared, not contents; the trailing slash in the second read names the same
    // folder.
    EXPECT_EQ(again[0].second, templates[0].second);
    // "Pack1" is no pack, though a prefix of several.
    EXPECT_TRUE(registry.LoadAll<engine::Prefab>("Packs/Pack1").empty());
    EXPECT_EQ(registry.LoadAll<engine::Prefab>("Tutorial").size(), 3u);
}

TEST(ObjectContentTest, TemplateBuildsARenderedCollidableObjectWithAHiddenOutline) {
    engine::HeadlessHarness harness;
    auto kinds = ObjectCatalogue::MakeTutorialKinds();
    auto prefab = ObjectContent::MakeTemplate(kinds[0]);
    engine::GameObject& object = prefab->Instantiate();
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Pointer equality again: the object uses the kind's own mesh, and below its own hull, rather
    // than copies.
    EXPECT_EQ(renderer->GetMesh(), kinds[0].mesh);
    auto* collider = object.GetComponent<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->Hull(), kinds[0].hull);
    auto* outline = object.GetComponent<engine::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->Enabled());
}

}  // namespace
