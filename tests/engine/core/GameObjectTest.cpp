// Object model semantics the game relies on: callback order, activation, deferred destroy,
// handles, look-ups and templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;

// Writes each callback as label and name into a list shared by several recorders, so tests can
// compare the order across components. It holds a reference, so the list must outlive the
// component.
struct Recorder : engine::Component {
    explicit Recorder(std::vector<std::string>& log, std::string label = "r") : log_(log), label_(std::move(label)) {}
    void Awake() override { log_.push_back(label_ + ".Awake"); }
    void OnEnable() override { log_.push_back(label_ + ".OnEnable"); }
    void Start() override { log_.push_back(label_ + ".Start"); }
    void FixedUpdate() override { log_.push_back(label_ + ".FixedUpdate"); }
    void Update() override { log_.push_back(label_ + ".Update"); }
    void LateUpdate() override { log_.push_back(label_ + ".LateUpdate"); }
    void OnDisable() override { log_.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { log_.push_back(label_ + ".OnDestroy"); }
    // The two values get different names, so the order of pause and resume can be read from the
    // list.
    void OnApplicationPause(bool paused) override { log_.push_back(label_ + (paused ? ".Pause" : ".Resume")); }
    std::vector<std::string>& log_;
    std::string label_;
};

// Counts its updates without a log, for tests that ask how often and not in what order.
struct UpdateCounter : engine::Component {
    void Update() override { ++updates; }
    int updates = 0;
};

// Inherits its Update from a base that is not Component itself.
struct InheritedCounter : UpdateCounter {};

class GameObjectTest : public ::testing::Test {
protected:
    // One fixed step per frame keeps the expected callback lists exact.
    GameObjectTest() { engine::Time::SetFixedDeltaTime(1.0f / 60.0f); }
    // Runs whole frames of 1/60 s. The end of such a frame is also when deferred destruction is
    // carried out.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Frame(1.0f / 60.0f);
    }
    // Declared first so it outlives the engine, whose shutdown still runs callbacks.
    std::vector<std::string> log_;
    // Members are built before the constructor body runs, so the fixed step is set after the
    // engine exists and its setup cannot replace the value.
    engine::Engine engine_;
};

TEST_F(GameObjectTest, CallbacksRunInFrameOrder) {
    GameObject& go = GameObject::Create("a");
    // Awake and OnEnable run inside AddComponent on an active object, while Start waits for the
    // next frame. Code right after the call can rely on the first two but not on Start.
    go.AddComponent<Recorder>(log_);
    EXPECT_EQ(log_, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    log_.clear();
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    log_.clear();
    // Marks the object; its callbacks come at the end of the next Step. That frame skips the
    // updates, so the two teardown entries stand alone.
    engine::Destroy(go);
    EXPECT_TRUE(log_.empty()) << "destroy is deferred to the end of the frame";
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}))
        << "an object marked for destruction gets no more updates";
}

TEST_F(GameObjectTest, InactiveObjectWakesOnFirstActivationOnly) {
    GameObject& go = GameObject::Create("a");
    go.SetActive(false);
    // Added to an inactive object, the component stays unawakened, and a whole frame passes
    // without a callback.
    go.AddComponent<Recorder>(log_);
    Step();
    EXPECT_TRUE(log_.empty());
    // On, off and on again gives one Awake but two OnEnable. Start did not run in between because
    // no frame did, and it comes once in the Step below.
    go.SetActive(true);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
    log_.clear();
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(GameObjectTest, ParentActivationCascadesAndDisabledComponentSkipsCallbacks) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent.GetTransform());
    auto& recorder = child.AddComponent<Recorder>(log_, "c");
    // Gets Awake, OnEnable, Start and the first updates out of the way, so the log holds just what
    // the switching causes.
    Step();
    log_.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched by the parent; being active in the hierarchy needs both.
    // This is how the child comes back when the parent does.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(log_, (std::vector<std::string>{"c.OnDisable"}));
    log_.clear();
    // The component already got OnDisable through its parent, so switching it off now must not
    // send a second one. The empty log below covers that too.
    recorder.SetEnabled(false);
    parent.SetActive(true);
    Step();
    EXPECT_TRUE(log_.empty()) << "a disabled component gets no enable or update callbacks";
    // Moving under an inactive parent deactivates.
    recorder.SetEnabled(true);
    GameObject& inactive = GameObject::Create("inactive");
    inactive.SetActive(false);
    // Drops the OnEnable that switching the component back on has just caused, leaving the move as
    // the one event to check.
    log_.clear();
    child.GetTransform().SetParent(&inactive.GetTransform());
    EXPECT_EQ(log_, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(GameObjectTest, HandlesReadEmptyOnceDestroyed) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent.GetTransform());
    auto& recorder = child.AddComponent<Recorder>(log_);
    // These handles observe without keeping anything alive. Converted to bool they tell whether
    // the target still exists, so they can be used after the plain references above have gone
    // dead.
    engine::Ref<GameObject> parentRef(parent);
    engine::Ref<GameObject> childRef(child);
    engine::Ref<Recorder> componentRef(recorder);
    engine::Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    // The mark is set at once although the object remains. Code that holds a handle can thus tell
    // a dying object from a live one within the frame.
    EXPECT_TRUE(parentRef->IsDestroying());
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(componentRef);
    // A dead handle gives a null pointer, not the old address.
    EXPECT_EQ(componentRef.Get(), nullptr);
}

TEST_F(GameObjectTest, DestroyedComponentLeavesItsObject) {
    GameObject& go = GameObject::Create("a");
    auto& recorder = go.AddComponent<Recorder>(log_);
    engine::Ref<Recorder> ref(recorder);
    // Destroys one component and leaves its owner alone: after the frame the object is still there
    // with its Transform.
    engine::Destroy(recorder);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go.GetComponent<engine::Transform>(), nullptr);
}

TEST_F(GameObjectTest, FindsActiveOnlyUnlessAskedForInactive) {
    GameObject& a = GameObject::Create("target");
    a.AddComponent<Recorder>(log_);
    // Look-ups by name and by type both skip inactive objects; passing true to the type search
    // includes them.
    a.SetActive(false);
    EXPECT_FALSE(GameObject::Find("target"));
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Recorder>(true), nullptr);
    a.SetActive(true);
    a.SetTag("Wall");
    // Comparing addresses shows that the look-up returns the object itself.
    EXPECT_EQ(GameObject::Find("target").Get(), &a);
    EXPECT_EQ(GameObject::FindWithTag("Wall").Get(), &a);
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(GameObjectTest, PrefabWakesOnlyWhenFullyBuilt) {
    std::vector<std::string> seen;
    // Its Awake records whether the child was there at that moment. The builder adds this
    // component before the child, so the answer is good only if waking waits for the builder to
    // finish.
    struct Probe : engine::Component {
        explicit Probe(std::vector<std::string>& out) : out_(out) {}
        void Awake() override {
            out_.push_back(GetTransform().ChildCount() == 1 ? "child present" : "child missing");
        }
        std::vector<std::string>& out_;
    };
    engine::Prefab prefab("Cube", [&seen](GameObject& root) {
        root.AddComponent<Probe>(seen);
        GameObject::Create("Mesh", root.GetTransform());
    });
    GameObject& instance = prefab.Instantiate();
    // Instances carry the template's name with a suffix, so a search for the plain name "Cube"
    // would not match them.
    EXPECT_EQ(instance.Name(), "Cube(Clone)");
    EXPECT_EQ(seen, (std::vector<std::string>{"child present"}));
    // The child becomes active along with the root once building is done.
    EXPECT_TRUE(instance.GetTransform().GetChild(0).GetGameObject().ActiveInHierarchy());
}

TEST_F(GameObjectTest, ApplicationPauseReachesAwakeComponents) {
    GameObject::Create("a").AddComponent<Recorder>(log_);
    log_.clear();
    engine_.SetApplicationPaused(true);
    // Repeats the current state and must notify nobody; callbacks follow changes, so the log has
    // one pause and one resume.
    engine_.SetApplicationPaused(true);
    engine_.SetApplicationPaused(false);
    EXPECT_EQ(log_, (std::vector<std::string>{"r.Pause", "r.Resume"}));
}

TEST_F(GameObjectTest, WorldPoseSurvivesReparenting) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({1, 2, 3});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("child");
    child.GetTransform().SetPosition({5, 0, 0});
    // Reparenting works out new local values to hold the world position. The offset from the
    // parent is (4, -2, -3); undoing the quarter turn gives (3, -2, 4), and undoing the scale of 2
    // gives local (1.5, -1, 2).
    child.GetTransform().SetParent(&parent.GetTransform());
    engine::Vector3 world = child.GetTransform().Position();
    EXPECT_NEAR(world.x, 5.0f, 1e-4f);
    EXPECT_NEAR(world.y, 0.0f, 1e-4f);
    EXPECT_NEAR(world.z, 0.0f, 1e-4f);
    EXPECT_EQ(child.GetTransform().GetSiblingIndex(), 0);
    // Setting local values leaves the world pose to follow the parent.
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // A quarter turn about y carries local +x to world -z; the parent's scale doubles it.
    world = child.GetTransform().Position();
    // Local (1, 0, 0) is doubled to (2, 0, 0), turned to (0, 0, -2) and added to the parent's (1,
    // 2, 3), which gives (1, 2, 1).
    EXPECT_NEAR(world.x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    EXPECT_NEAR(world.z, 1.0f, 1e-4f);
}

TEST_F(GameObjectTest, EachComponentUpdatesOncePerFrameHoweverOftenItIsSwitched) {
    // Enough components that switching them off leaves the pass list mostly stale and swept.
    constexpr int COUNT = 200;
    std::vector<UpdateCounter*> counters;
    for (int i = 0; i < COUNT; ++i) {
        GameObject& go = GameObject::Create("c" + std::to_string(i));
        // Half of the components inherit Update through a middle class, so finding out who wants
        // updates must see overrides further up than the type itself.
        counters.push_back(i % 2 == 0 ? &go.AddComponent<UpdateCounter>() : &go.AddComponent<InheritedCounter>());
    }
    // First of the four expected updates. The two frames after everything is switched off must add
    // none.
    Step();
    for (UpdateCounter* c : counters) c->SetEnabled(false);
    Step(2);
    for (UpdateCounter* c : counters) {
        // Ends enabled after being switched on twice with no frame between. If each enable added
        // another entry to the update list, the component would run more than once per frame.
        c->SetEnabled(true);
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
    // Switches the same component once more through its object, which is a second route into the
    // list.
    counters[0]->GetGameObject().SetActive(false);
    counters[0]->GetGameObject().SetActive(true);
    Step(3);
    // One update before the switching and three after it make 4; a duplicate entry would give more
    // and a lost one fewer.
    for (UpdateCounter* c : counters) EXPECT_EQ(c->updates, 4) << c->GetGameObject().Name();
    // The Update override in the middle class counts for the derived type, and that is the one
    // pass it takes part in. Transform takes part in none.
    EXPECT_EQ(engine::Component::PassesOf<InheritedCounter>(), engine::UPDATE_PASS);
    EXPECT_EQ(engine::Component::PassesOf<engine::Transform>(), 0);
}

TEST_F(GameObjectTest, LookupsFollowComponentsAddedAndDestroyed) {
    GameObject& go = GameObject::Create("a");
    // Asks before the component exists on purpose, so that a remembered miss would make the
    // look-up after the add fail.
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go.GetComponents<Recorder>().empty());
    auto& first = go.AddComponent<Recorder>(log_, "first");
    EXPECT_EQ(go.GetComponent<Recorder>(), &first) << "an earlier miss is not remembered past an add";
    // Transform comes with the object and is therefore the first component, so a search by the
    // base type returns it ahead of the recorder.
    EXPECT_EQ(go.GetComponent<engine::Component>(), &go.GetTransform());
    auto& second = go.AddComponent<Recorder>(log_, "second");
    // Several components of one type are listed in the order they were added, and the single
    // look-up returns the earliest.
    EXPECT_EQ(go.GetComponents<Recorder>(), (std::vector<Recorder*>{&first, &second}));
    // From here the look-up skips the first recorder, before the frame removes it. The check after
    // Step makes sure that the removal leaves the answer unchanged.
    engine::Destroy(first);
    EXPECT_EQ(go.GetComponent<Recorder>(), &second) << "a component marked for destruction is not found";
    Step();
    EXPECT_EQ(go.GetComponent<Recorder>(), &second);
    // Removes the component at once with no frame in between, so the look-up must already miss it
    // on the next line.
    engine_.Scenes().DestroyNow(second);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
}

}  // namespace
