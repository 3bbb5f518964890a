// Resource folders: look-up by path and type, folder listings in the order added, and loaders
// that fill a folder on first use.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/ResourceRegistry.h"

namespace {

struct Clip {
    std::string name;
};

TEST(ResourceRegistryTest, FindsByPathAndTypeAndListsFoldersInOrder) {
    engine::ResourceRegistry registry;
    registry.Add("Sounds/Pop", std::make_shared<Clip>(Clip{"Pop"}));
    registry.Add("Sounds/Appear", std::make_shared<Clip>(Clip{"Appear"}));
    // Stored under the same folder but with another type, so it must read as null through
    // Load<Clip> and be left out of the Clip listing below.
    registry.Add("Sounds/Count", std::make_shared<int>(3));
    // The name starts with "Sounds" but not with "Sounds/", so listing that folder must not pick
    // it up.
    registry.Add("Soundscapes/Wind", std::make_shared<Clip>(Clip{"Wind"}));
    ASSERT_NE(registry.Load<Clip>("Sounds/Pop"), nullptr);
    EXPECT_EQ(registry.Load<Clip>("Sounds/Count"), nullptr) << "another type reads as missing";
    EXPECT_EQ(registry.Load<Clip>("Sounds/Nope"), nullptr);
    auto all = registry.LoadAll<Clip>("Sounds/");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].second->name, "Pop");
    EXPECT_EQ(all[1].second->name, "Appear");
    EXPECT_EQ(engine::ResourceRegistry::NameOf("Sounds/Pop"), "Pop");
}

TEST(ResourceRegistryTest, FolderLoaderRunsOnceOnFirstRead) {
    engine::ResourceRegistry registry;
    int runs = 0;
    registry.SetFolderLoader("Packs/Pack01/", [&runs](engine::ResourceRegistry& r) {
        ++runs;
        r.Add("Packs/Pack01/Apple", std::make_shared<Clip>(Clip{"Apple"}));
    });
    // Setting a loader must not run it; the folder stays unfilled until something reads from it.
    EXPECT_EQ(runs, 0);
    // The loader adds to the very registry that is being read, and this same call must already
    // list what it added.
    EXPECT_EQ(registry.LoadAll<Clip>("Packs/Pack01/").size(), 1u);
    EXPECT_NE(registry.Load<Clip>("Packs/Pack01/Apple"), nullptr);
    EXPECT_EQ(runs, 1);
}

TEST(ResourceRegistryTest, FolderNameWithoutSlashIsAWholeSegment) {
    engine::ResourceRegistry registry;
    bool tenLoaded = false;
    registry.SetFolderLoader("Packs/Pack1/", [](engine::ResourceRegistry& r) {
        r.Add("Packs/Pack1/Apple", std::make_shared<Clip>(Clip{"Apple"}));
    });
    registry.SetFolderLoader("Packs/Pack10/", [&tenLoaded](engine::ResourceRegistry& r) {
        tenLoaded = true;
        r.Add("Packs/Pack10/Pear", std::make_shared<Clip>(Clip{"Pear"}));
    });
    // As bare text "Packs/Pack1" is also a prefix of "Packs/Pack10/Pear". Matching by text alone
    // would list two clips and run the other folder's loader, which tenLoaded would reveal.
    auto found = registry.LoadAll<Clip>("Packs/Pack1");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].first, "Packs/Pack1/Apple");
    EXPECT_FALSE(tenLoaded);
}

}  // namespace
