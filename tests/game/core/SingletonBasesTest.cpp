// The scene singleton bases: when each searches, creates or stays empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/core/GameObject.h"
#include "game/core/ManualSingletonMono.h"
#include "game/core/MonoSingleton.h"
#include "game/core/SingletonMono.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;

// Each type passes itself to its base template, so each gets an instance slot of its own.
struct FoundManager : MonoSingleton<FoundManager> {};
struct MadeManager : SingletonMono<MadeManager> {};
struct SceneBuiltManager : SingletonMono<SceneBuiltManager> {
    static constexpr bool BUILT_BY_SCENE = true;
    // Stands for the heavy start-up a scene's own controller does.
    void Awake() override { ++awakened; }
    // Static, so the count runs across tests and a new engine does not reset it.
    inline static int awakened = 0;
};
struct TimeServer : ManualSingletonMono<TimeServer> {};

TEST(MonoSingletonTest, StaysEmptyUntilAnActiveComponentExists) {
    // Each test owns a local engine, so its objects go away at the end of the test.
    engine::Engine engine;
    EXPECT_EQ(FoundManager::I(), nullptr);
    // Neither name may exist: reading this base must not create a holder, unlike SingletonMono
    // below.
    EXPECT_FALSE(GameObject::Find("[@FoundManager]"));
    EXPECT_FALSE(GameObject::Find("FoundManager"));

    GameObject& holder = GameObject::Create("holder");
    holder.SetActive(false);
    auto& manager = holder.AddComponent<FoundManager>();
    EXPECT_EQ(FoundManager::instance(), nullptr) << "inactive components are not found";
    holder.SetActive(true);
    EXPECT_EQ(FoundManager::instance(), &manager);

    engine::DestroyImmediate(holder);
    EXPECT_EQ(FoundManager::I(), nullptr) << "a destroyed instance reads empty";
}

TEST(SingletonMonoTest, CreatesANamedHolderWhenNoneExistsAndKeepsIt) {
    engine::Engine engine;
    // Asking for validity must not create the instance; the read on the next line does that.
    EXPECT_FALSE(MadeManager::IsInstanceValid());
    MadeManager* made = MadeManager::I();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "[@MadeManager]");
    EXPECT_EQ(MadeManager::instance(), made);
    EXPECT_TRUE(MadeManager::IsInstanceValid());
}

TEST(SingletonMonoTest, OneBuiltByItsSceneSaysSoWhenReachedBeforeTheSceneAndIsNotMade) {
    engine::Engine engine;
    test::LogCapture log;
    // Reading too early gives null and an error in the log, and the checks below show that neither
    // a component nor a holder was made.
    EXPECT_EQ(SceneBuiltManager::I(), nullptr);
    EXPECT_EQ(SceneBuiltManager::awakened, 0);
    EXPECT_FALSE(GameObject::Find("[@SceneBuiltManager]"));
    EXPECT_EQ(log.Lines(engine::LogLevel::Error), (std::vector<std::string>{"SceneBuiltManager was reached before its scene exists"}));

    auto& built = GameObject::Create("SceneBuiltManager").AddComponent<SceneBuiltManager>();
    // The failed read above leaves nothing behind that hides the real component once it exists.
    EXPECT_EQ(SceneBuiltManager::I(), &built);
}

TEST(SingletonMonoTest, PrefersAnExistingComponentEvenInactive) {
    engine::Engine engine;
    GameObject& holder = GameObject::Create("GameManager");
    holder.SetActive(false);
    auto& existing = holder.AddComponent<MadeManager>();
    // Here the search includes inactive objects, where MonoSingleton skips them. Otherwise a
    // second manager would be created beside the one that is switched off.
    EXPECT_EQ(MadeManager::I(), &existing);
}

TEST(SingletonMonoTest, ANewEngineRunStartsWithoutTheOldInstance) {
    {
        engine::Engine first;
        // Called for its side effect: it fills the static slot before the first engine ends with
        // this block.
        MadeManager::I();
    }
    engine::Engine second;
    // Checked before I() is called, since that call would create a new instance and hide a stale
    // one.
    EXPECT_FALSE(MadeManager::IsInstanceValid());
    EXPECT_NE(MadeManager::I(), nullptr);
}

TEST(ManualSingletonMonoTest, FirstRegisteredStaysUntilItIsDestroyed) {
    engine::Engine engine;
    EXPECT_EQ(TimeServer::I(), nullptr);
    GameObject& firstHolder = GameObject::Create("first");
    GameObject& secondHolder = GameObject::Create("second");
    auto& first = firstHolder.AddComponent<TimeServer>();
    auto& second = secondHolder.AddComponent<TimeServer>();
    // Components register as they are added, and a later one does not take over the slot.
    EXPECT_EQ(TimeServer::I(), &first);
    EXPECT_EQ(secondHolder.GetComponent<TimeServer>(), &second) << "the second one is not removed";

    engine::DestroyImmediate(secondHolder);
    // Destroying an instance that is not registered must leave the slot alone.
    EXPECT_EQ(TimeServer::instance(), &first);
    engine::DestroyImmediate(firstHolder);
    EXPECT_EQ(TimeServer::instance(), nullptr);

    GameObject::Create("late").AddComponent<TimeServer>();
    EXPECT_NE(TimeServer::instance(), nullptr) << "the next one created registers";
}

TEST(ManualSingletonMonoTest, ReadingNeverSearches) {
    engine::Engine engine;
    auto& server = GameObject::Create("server").AddComponent<TimeServer>();
    // Clears the slot while the component is still alive in the scene, so the null read that
    // follows proves that I() does not look for it.
    TimeServer::instance(nullptr);
    EXPECT_EQ(TimeServer::I(), nullptr);
    TimeServer::instance(&server);
    EXPECT_EQ(TimeServer::I(), &server);
}

}  // namespace
