// Scene loading: background builds with activation held back, unloading, and objects kept
// across scene changes.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Find.h"

namespace {

// Changes scenes in a running engine and checks which objects live through it. A test registers a
// builder under a name, asks the manager to load that name, and steps whole frames where the
// result is due later: asynchronous loads advance in Engine::Frame, and a load requested during
// Update has landed once that frame returns. Called between frames, LoadScene shows its result on
// return. Refs taken before a change tell afterwards whether the object still exists, and Counter
// reports Awake calls through an int owned by the fixture.
struct Counter : engine::Component {
    explicit Counter(int& awakes) : awakes_(awakes) {}
    void Awake() override { ++awakes_; }
    int& awakes_;
};

class SceneManagerTest : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Frame(1.0f / 60.0f);
    }
    // Declared before engine_ so that it is destroyed after it: counters living in the engine's
    // scenes hold a reference to this int.
    int awakes_ = 0;
    engine::Engine engine_;
    // Must stay below engine_, since members are initialized in declaration order and this one
    // calls into the engine.
    engine::SceneManager& scenes_ = engine_.Scenes();
};

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    scenes_.Register("Game", [this](engine::Scene& scene) {
        scene.CreateObject("Manager").AddComponent<Counter>(awakes_);
    });
    engine::GameObject& old = engine::GameObject::Create("LoadingOnly");
    engine::Ref<engine::GameObject> oldRef(old);
    auto operation = scenes_.LoadSceneAsync("Game");
    ASSERT_NE(operation, nullptr);
    // Has to come before the first frame, or the load could activate the scene during the steps
    // below.
    operation->SetAllowSceneActivation(false);
    Step(5);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(awakes_, 0) << "objects of a scene still loading stay asleep";
    EXPECT_TRUE(oldRef);
    bool completed = false;
    // Registered while the operation is still held, so the flag can only be set by the activation
    // that follows.
    operation->OnCompleted([&completed] { completed = true; });
    operation->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(awakes_, 1);
    EXPECT_EQ(scenes_.ActiveScene().Name(), "Game");
    EXPECT_FALSE(oldRef) << "the previous scene's objects are gone";
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveSceneChanges) {
    scenes_.Register("Empty", [](engine::Scene&) {});
    engine::GameObject& keeper = engine::GameObject::Create("Keeper");
    engine::GameObject& child = engine::GameObject::Create("Child", keeper.GetTransform());
    // Only the parent is marked; the child has to follow it into the persistent scene, which the
    // checks on childRef establish.
    engine::DontDestroyOnLoad(keeper);
    engine::Ref<engine::GameObject> childRef(child);
    ASSERT_NE(scenes_.LoadScene("Empty"), nullptr);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(&childRef->GetScene(), &scenes_.PersistentScene());
    EXPECT_TRUE(engine::GameObject::Find("Keeper"));
}

// Loads a scene, or destroys its own object at once, from inside its Update.
struct Disruptor : engine::Component {
    explicit Disruptor(bool loadScene) : load(loadScene) {}
    void Update() override {
        ++updates;
        if (load) {
            engine::Engine::Current().Scenes().LoadScene("Next");
        } else {
            engine::DestroyImmediate(GetGameObject());
        }
    }
    bool load = true;
    int updates = 0;
};

TEST_F(SceneManagerTest, ChangesMadeDuringAPassWaitForTheEndOfTheFrame) {
    scenes_.Register("Next", [](engine::Scene& scene) { scene.CreateObject("Arrived"); });
    engine::GameObject& loader = engine::GameObject::Create("Loader");
    loader.AddComponent<Disruptor>(true);
    engine::GameObject& bystander = engine::GameObject::Create("Bystander");
    auto& later = bystander.AddComponent<Disruptor>(false);
    engine::Ref<Disruptor> laterRef(later);
    // Both disruptors act in this one frame: one replaces the scene while the other destroys its
    // own object, and the pass has to get through both.
    Step();
    EXPECT_EQ(scenes_.ActiveScene().Name(), "Next");
    EXPECT_TRUE(engine::GameObject::Find("Arrived"));
    EXPECT_FALSE(laterRef) << "the old scene is gone after the frame";
}

TEST_F(SceneManagerTest, UnknownSceneChangesNothing) {
    engine::GameObject::Create("Here");
    // A name without a registered builder gives null from both kinds of load, so callers must test
    // the result before using it.
    EXPECT_EQ(scenes_.LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(scenes_.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(engine::GameObject::Find("Here"));
}

}  // namespace
