// Polling pool: instances come back on their own once they stop, found by at most one sweep a
// frame, oldest first.
#include "game/core/PollingPool.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/core/Prefab.h"

namespace {

using engine::GameObject;

// Stands in for an audio source or a particle system: busy until told it has finished.
struct Player : engine::Component {
    // Nothing sets this back to true on reuse, so an instance handed out again still reads as
    // stopped until a test changes it.
    bool playing = true;
};

class PlayerPool final : public PollingPool<Player> {
public:
    using PollingPool<Player>::PollingPool;
    // The sweep calls this once for each handed-out instance, so the count shows both how many
    // sweeps ran and how many instances they covered.
    bool IsActive(Player* component) override {
        ++checks;
        return component->playing;
    }
    int checks = 0;
};

class PollingPoolTest : public ::testing::Test {
protected:
    // Moves the engine on by one frame, which is what allows the pool its next sweep.
    void NextFrame() { engine_.Frame(1.0f / 60.0f); }

    engine::Engine engine_;
    int builds_ = 0;
    engine::Prefab sound_{"Sound", [this](GameObject& object) {
                              ++builds_;
                              object.AddComponent<Player>();
                          }};
    // Must come after sound_, which it is built from.
    PlayerPool pool_{sound_};
};

TEST_F(PollingPoolTest, SweepsOncePerFrameSoAStoppedInstanceWaitsForTheNextFrame) {
    // This call uses up the frame's sweep while nothing is handed out yet, which is why checks is
    // still zero further down.
    Player* first = pool_.Get();
    ASSERT_NE(first, nullptr);
    first->playing = false;
    Player* second = pool_.Get();
    EXPECT_NE(second, first) << "stopped this frame, but the frame was already swept";
    EXPECT_EQ(pool_.checks, 0);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());

    NextFrame();
    // The first Get of the new frame sweeps before it hands anything out, so the stopped instance
    // is ready at once.
    EXPECT_EQ(pool_.Get(), first);
    EXPECT_EQ(pool_.checks, 2) << "one sweep over both handed-out instances";
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    // The first player is stopped and handed out again, but the frame has been swept, so this call
    // makes a third clone rather than check anything.
    pool_.Get();
    EXPECT_EQ(pool_.checks, 2);
    EXPECT_EQ(builds_, 3);
}

TEST_F(PollingPoolTest, StoppedInstancesAreParkedInactiveAndReusedOldestFirst) {
    Player* a = pool_.Get();
    Player* b = pool_.Get();
    Player* busy = pool_.Get();
    a->playing = false;
    b->playing = false;
    NextFrame();

    // The sweep inside this call parks both a and b, then hands out the older of the two.
    EXPECT_EQ(pool_.Get(), a);
    EXPECT_FALSE(b->GetGameObject().ActiveSelf()) << "parked until handed out";
    EXPECT_TRUE(busy->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool_.Get(), b);
    EXPECT_TRUE(b->GetGameObject().ActiveSelf());
    // Both parked instances are out again and the third is still playing, so only a fourth clone
    // can serve this call.
    Player* fresh = pool_.Get();
    EXPECT_NE(fresh, busy) << "a busy instance is never handed out twice";
    EXPECT_EQ(builds_, 4);
}

TEST_F(PollingPoolTest, KeepsCyclingWithoutNewClonesOnceWarm) {
    for (int frame = 0; frame < 50; ++frame) {
        // Each player is stopped at once but comes back only with the next frame's sweep. The
        // first frame therefore builds four clones, and the other 49 frames reuse them.
        for (int i = 0; i < 4; ++i) pool_.Get()->playing = false;
        NextFrame();
    }
    EXPECT_EQ(builds_, 4);
}

TEST_F(PollingPoolTest, InstancesDestroyedElsewhereAreForgotten) {
    Player* parked = pool_.Get();
    Player* handedOut = pool_.Get();
    parked->playing = false;
    NextFrame();
    // Sweeps without handing anything out, so the stopped player is sitting in the parked list
    // when it is destroyed.
    pool_.CheckInUse();
    engine::DestroyImmediate(parked->GetGameObject());
    engine::DestroyImmediate(handedOut->GetGameObject());
    // Opens a new sweep, so the next Get has to deal with the dead handed-out player as well as
    // the dead parked one.
    NextFrame();

    Player* fresh = pool_.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(builds_, 3);
}

TEST(PollingPoolTemplateTest, TemplateWithoutTheComponentGivesNothingAndLeavesNoClone) {
    engine::Engine engine;
    engine::Prefab bare{"Bare", [](GameObject&) {}};
    PlayerPool pool{bare};
    EXPECT_EQ(pool.Get(), nullptr);
    // Lets a frame pass before the search, so that a destroy put off until the end of the frame
    // has taken effect.
    engine.Frame(1.0f / 60.0f);
    EXPECT_FALSE(GameObject::Find("Bare(Clone)"));
}

}  // namespace
