// The two template lists: which packs start out regular or pending, when the pending pack
// joins the regular list, and the pool warm-up. Small fixture templates stand in for the
// game's content.
#include "game/levels/ObjectLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/core/GPoolManager.h"
#include "game/levels/NewPackController.h"
#include "support/LogCapture.h"

namespace {

using Names = std::vector<std::string>;
namespace prefs = engine::PlayerPrefs;

// Registers tiny packs in the engine's resources and counts how often each template is built, so a
// test can tell a warmed instance from a new clone. The pack names match the first four in the
// unlock order, which lets a stored total alone decide which packs the loader picks up.
class ObjectLoaderTest : public ::testing::Test {
protected:
    ObjectLoaderTest() {
        AddPack("Default", {"cup", "pen"});
        AddPack("Pack138", {"pear", "plum"});
        AddPack("Pack139", {"crab"});
        AddPack("Pack140", {"drum", "horn"});
        AddPack("Pack141", {"kite"});
        // Shares a prefix with Pack140 but is another folder.
        AddPack("Pack14", {"stray"});
    }

    void AddPack(const std::string& pack, const Names& kinds) {
        for (const std::string& kind : kinds) {
            // The builder runs for each instance made, so the counter gives the number of clones
            // per kind. The kind is captured by value because the loop variable is gone by the
            // time an instance is built.
            auto prefab = std::make_shared<engine::Prefab>(kind, [this, kind](engine::GameObject&) { ++builds_[kind]; });
            engine_.Resources().Add<engine::Prefab>("Packs/" + pack + "/" + kind, prefab);
        }
    }

    // Creating the component and building the lists stay separate steps, so a test can check what
    // creation alone has written to the preferences.
    ObjectLoader& CreateLoader() { return engine::GameObject::Create("ObjectLoader").AddComponent<ObjectLoader>(); }

    // Keeps the order of the list, so the comparisons also check that packs are appended in unlock
    // order.
    static Names NamesOf(const ObjectLoader::Templates& templates) {
        Names names;
        for (const auto& prefab : templates) names.push_back(prefab->Name());
        return names;
    }
    std::vector<std::string> Warnings() const { return log_.Lines(engine::LogLevel::Warning); }

    engine::Engine engine_;
    std::map<std::string, int> builds_;
    test::LogCapture log_;
};

TEST_F(ObjectLoaderTest, FreshPlayerHasOnlyTheDefaultPackWarmedUp) {
    ObjectLoader& loader = CreateLoader();
    EXPECT_TRUE(prefs::HasKey("totalPack")) << "written when the loader is created";
    loader.InitTemplates();

    EXPECT_EQ(NamesOf(loader.GetTemplates()), (Names{"cup", "pen"}));
    EXPECT_TRUE(loader.GetPendingTemplates().empty());
    // Two instances of each regular template are built during warm-up, before anything is spawned.
    EXPECT_EQ(builds_, (std::map<std::string, int>{{"cup", 2}, {"pen", 2}}));

    // With nothing pending the check changes no list and logs no warning.
    loader.CheckAndMergePendingTemplates(0);
    EXPECT_EQ(NamesOf(loader.GetTemplates()), (Names{"cup", "pen"}));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ObjectLoaderTest, WarmedInstancesAreIdleAndReusedInPlay) {
    ObjectLoader& loader = CreateLoader();
    loader.InitTemplates();
    GPoolManager& pool = *GPoolManager::I();
    const engine::Prefab* cup = loader.GetTemplates().front().get();
    // Both spawns are held at once, so the pool cannot hand out the same instance twice. The build
    // count staying at 2 shows that both came from the warm-up.
    engine::GameObject* first = pool.Spawn(cup);
    engine::GameObject* second = pool.Spawn(cup);
    EXPECT_NE(first, second);
    EXPECT_EQ(builds_["cup"], 2) << "play takes the warmed instances instead of cloning";
}

TEST_F(ObjectLoaderTest, NewestOfThreeUnlockedPacksStaysPendingUntilTheSixthLevelAfter) {
    // Three unlocks are Pack138, Pack139 and Pack140. The first two go to the regular list and the
    // newest one waits as pending.
    prefs::SetInt("totalPack", 3);
    NewPackController::OnPackUnlock(20);
    ObjectLoader& loader = CreateLoader();
    loader.InitTemplates();

    EXPECT_EQ(NamesOf(loader.GetTemplates()), (Names{"cup", "pen", "pear", "plum", "crab"}));
    EXPECT_EQ(NamesOf(loader.GetPendingTemplates()), (Names{"drum", "horn"}));
    EXPECT_EQ(builds_.count("drum"), 0u) << "pending templates are not warmed";
    EXPECT_EQ(builds_["crab"], 2);

    // The unlock was at level 20, so levels 21 to 25 are the five in which the new pack leads and
    // must stay out of the regular list. Level 26 is the first to merge it.
    for (int level = 21; level <= 25; ++level) {
        loader.CheckAndMergePendingTemplates(level);
        EXPECT_EQ(loader.GetPendingTemplates().size(), 2u) << "level " << level;
    }
    EXPECT_TRUE(Warnings().empty());

    loader.CheckAndMergePendingTemplates(26);
    EXPECT_EQ(NamesOf(loader.GetTemplates()), (Names{"cup", "pen", "pear", "plum", "crab", "drum", "horn"}));
    EXPECT_TRUE(loader.GetPendingTemplates().empty());
    // The merge logs this one warning, so the number of entries also tells how many merges took
    // place.
    EXPECT_EQ(Warnings(), Names{"CLEAR"});

    loader.CheckAndMergePendingTemplates(27);
    EXPECT_EQ(Warnings(), Names{"CLEAR"}) << "nothing left to merge";
}

TEST_F(ObjectLoaderTest, UnlockDuringTheSceneMovesTheOldPendingPackToTheRegularList) {
    prefs::SetInt("totalPack", 3);
    ObjectLoader& loader = CreateLoader();
    loader.InitTemplates();

    // The total has to grow before the name is looked up. It goes from 3 to 4, so index 3 gives
    // Pack141, whose only kind is kite.
    NewPackController::IncreaseTotalPackUnlocked();
    NewPackController::OnPackUnlock(30);
    loader.SetPendingPack(NewPackController::packNames[NewPackController::GetTotalPackUnlocked() - 1]);

    // The drum and horn of Pack140 were pending until now. They join the end of the regular list
    // without waiting for their window to pass, because only one pack is pending at a time.
    EXPECT_EQ(NamesOf(loader.GetTemplates()), (Names{"cup", "pen", "pear", "plum", "crab", "drum", "horn"}));
    EXPECT_EQ(NamesOf(loader.GetPendingTemplates()), (Names{"kite"}));
}

TEST_F(ObjectLoaderTest, SecondBuildStartsOverWithoutDuplicates) {
    prefs::SetInt("totalPack", 2);
    ObjectLoader& loader = CreateLoader();
    loader.InitTemplates();
    // The second call has to clear both lists first, otherwise the regular kinds and the pending
    // crab would each appear twice.
    loader.InitTemplates();
    EXPECT_EQ(NamesOf(loader.GetTemplates()), (Names{"cup", "pen", "pear", "plum"}));
    EXPECT_EQ(NamesOf(loader.GetPendingTemplates()), (Names{"crab"}));
}

}  // namespace
