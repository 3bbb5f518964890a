// Object pool: reuse by template identity, parking under the pool manager, misuse messages.
#include "game/core/GPoolManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

// Follows objects from Spawn to the caller and back through Despawn, DespawnAll or
// DespawnEverything, which leave them inactive for the next spawn of the same template. Both
// prefabs count their builds in builds_, so the total tells a new clone from a reused instance.
// Pool messages are read from the captured log at Info level. The engine is declared first, so it
// exists before the prefabs and outlives them.
class GPoolManagerTest : public ::testing::Test {
protected:
    GPoolManager& Pool() { return *GPoolManager::I(); }
    std::vector<std::string> Diagnostics() const { return log_.Lines(LogLevel::Info); }

    engine::Engine engine_;
    int builds_ = 0;
    engine::Prefab coin_{"Coin", [this](GameObject&) { ++builds_; }};
    engine::Prefab star_{"Star", [this](GameObject&) { ++builds_; }};
    test::LogCapture log_;
};

TEST_F(GPoolManagerTest, DespawnedInstanceIsParkedAndHandedOutAgain) {
    GameObject* coin = Pool().Spawn(&coin_);
    ASSERT_NE(coin, nullptr);
    ASSERT_EQ(Pool().Pools().size(), 1u);
    // A pool is known by the address of its prefab, not by its name.
    EXPECT_EQ(Pool().Pools()[0].Template(), &coin_);
    EXPECT_EQ(coin->Name(), "Coin(Clone)");
    EXPECT_TRUE(coin->ActiveInHierarchy());
    EXPECT_EQ(coin->GetTransform().Parent(), nullptr);

    // Gives the coin a foreign parent and a pose of its own, to show that despawning changes the
    // parent but a later spawn does not reset the pose.
    GameObject& holder = GameObject::Create("holder");
    coin->GetTransform().SetParent(&holder.GetTransform());
    coin->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    Pool().Despawn(coin);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(coin->GetTransform().Parent(), &Pool().GetTransform());
    // Check answers for instances that are handed out, so a parked one no longer counts.
    EXPECT_FALSE(Pool().Pools()[0].Check(*coin));

    EXPECT_EQ(Pool().Spawn(&coin_), coin);
    EXPECT_TRUE(coin->ActiveInHierarchy());
    EXPECT_EQ(coin->GetTransform().Parent(), nullptr) << "a spawn detaches from the pool manager";
    EXPECT_EQ(coin->GetTransform().Position(), (engine::Vector3{1.0f, 2.0f, 3.0f})) << "the pose is the caller's";
    EXPECT_EQ(builds_, 1);
    EXPECT_EQ(Pool().Pools().size(), 1u);
    EXPECT_TRUE(Diagnostics().empty());
}

TEST_F(GPoolManagerTest, SecondDespawnIsUnknownAndParksNothingTwice) {
    GameObject* coin = Pool().Spawn(&coin_);
    Pool().Despawn(coin);
    // The first call already took the coin off the handed-out list, so this one finds nothing to
    // take back and only writes a message.
    Pool().Despawn(coin);
    EXPECT_EQ(Diagnostics(), std::vector<std::string>{"Unknown Despawn Object"});

    GameObject* first = Pool().Spawn(&coin_);
    // The one parked coin has just gone to first, so this spawn has to build, which brings the
    // total to two.
    GameObject* second = Pool().Spawn(&coin_);
    EXPECT_EQ(first, coin);
    EXPECT_NE(second, coin) << "a double push would hand the same instance out twice";
    EXPECT_EQ(builds_, 2);
}

TEST_F(GPoolManagerTest, MisuseWritesItsMessageAndChangesNothing) {
    GameObject& stranger = GameObject::Create("stranger");
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    // Each call must write exactly one message. star_ has never been spawned here, so it has no
    // pool to take back from, and the stranger was not made by the pool at all.
    const std::vector<Case> cases = {
        {"spawn null", [&] { EXPECT_EQ(Pool().Spawn(nullptr), nullptr); }, "Error Unable Spawn null Object"},
        {"despawn null", [&] { Pool().Despawn(nullptr); }, "Error Unable Despawn null Object"},
        {"despawn all null", [&] { Pool().DespawnAll(nullptr); }, "Error Unable Despawn null Object"},
        {"despawn all unseen", [&] { Pool().DespawnAll(&star_); }, "Unknown Despawn Object"},
        {"despawn foreign", [&] { Pool().Despawn(&stranger); }, "Unknown Despawn Object"},
    };
    for (const Case& c : cases) {
        // Without this, messages from earlier cases would still be in the list and the exact
        // comparison would fail.
        log_.Clear();
        c.call();
        EXPECT_EQ(Diagnostics(), std::vector<std::string>{c.message}) << c.what;
    }
    EXPECT_TRUE(stranger.ActiveSelf());
    EXPECT_EQ(stranger.GetTransform().Parent(), nullptr);
    // None of the failed calls may leave an empty pool behind.
    EXPECT_TRUE(Pool().Pools().empty());
    EXPECT_EQ(builds_, 0);
}

TEST_F(GPoolManagerTest, DespawnAllTakesBackOneTemplateAndEverythingTakesBackAll) {
    std::vector<GameObject*> coins;
    for (int i = 0; i < 3; ++i) coins.push_back(Pool().Spawn(&coin_));
    GameObject* star = Pool().Spawn(&star_);
    ASSERT_EQ(Pool().Pools().size(), 2u);
    // Pools are listed in the order their templates were first spawned.
    EXPECT_EQ(Pool().Pools()[1].Template(), &star_);

    Pool().DespawnAll(&coin_);
    for (GameObject* coin : coins) EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_TRUE(star->ActiveSelf());

    // Puts one coin back out, so the next call meets a coin and a star in use along with two coins
    // already parked.
    Pool().Spawn(&coin_);
    Pool().DespawnEverything();
    EXPECT_FALSE(star->ActiveSelf());
    for (GameObject* coin : coins) EXPECT_FALSE(coin->ActiveSelf());

    // Compared as sets, because the order in which parked coins come back is not part of the rule.
    std::set<GameObject*> respawned;
    for (int i = 0; i < 3; ++i) respawned.insert(Pool().Spawn(&coin_));
    EXPECT_EQ(respawned, std::set<GameObject*>(coins.begin(), coins.end()));
    EXPECT_EQ(builds_, 4) << "three coins and one star, all reused";
    EXPECT_TRUE(Diagnostics().empty());
}

TEST_F(GPoolManagerTest, InstancesDestroyedBehindThePoolsBackAreDropped) {
    GameObject* parked = Pool().Spawn(&coin_);
    GameObject* handedOut = Pool().Spawn(&coin_);
    Pool().Despawn(parked);
    // One object dies while parked and the other while handed out, so both of the pool's lists
    // hold a dead entry.
    engine::DestroyImmediate(*parked);
    engine::DestroyImmediate(*handedOut);

    // Has to step over the destroyed instance still on the handed-out list.
    Pool().DespawnAll(&coin_);
    GameObject* fresh = Pool().Spawn(&coin_);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->ActiveInHierarchy());
    // Two builds for the destroyed coins and one for the replacement, as nothing was left to
    // reuse.
    EXPECT_EQ(builds_, 3);
    GPoolManager::Instances spawned;
    Pool().Pools()[0].GetSpawned(spawned);
    ASSERT_EQ(spawned.size(), 1u);
    // The dead entry is gone from the handed-out list too, not just skipped.
    EXPECT_EQ(spawned[0].Get(), fresh);
}

}  // namespace
