// The match pass library's own scene singleton: search, create under the type's name, forget.
#include "game/matchpass/support/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/core/GameObject.h"

namespace {

using engine::GameObject;

// Passes itself as the template argument, so the instance kept by the base belongs to this type
// alone. The type's own name also becomes the object's name.
struct MatchPassDeepLink : DavoViziz::Singleton<MatchPassDeepLink> {};

TEST(DavoVizizSingletonTest, CreatesAnObjectNamedAfterTheTypeWhenNoneExists) {
    engine::Engine engine;
    // Has to come before the first Instance call, which creates the object and would hide a query
    // that creates one too.
    EXPECT_FALSE(MatchPassDeepLink::Exists()) << "asking does not create";
    MatchPassDeepLink* made = MatchPassDeepLink::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "MatchPassDeepLink");
    EXPECT_TRUE(MatchPassDeepLink::Exists());
    EXPECT_EQ(MatchPassDeepLink::Instance(), made);
}

TEST(DavoVizizSingletonTest, FindsAnExistingComponentAndSearchesAgainAfterReset) {
    engine::Engine engine;
    GameObject& holder = GameObject::Create("holder");
    // The holder is switched off to show that the search also finds components on inactive
    // objects.
    holder.SetActive(false);
    auto& existing = holder.AddComponent<MatchPassDeepLink>();
    EXPECT_EQ(MatchPassDeepLink::Instance(), &existing);

    // Reset drops only the remembered instance. The component lives on in the scene, so the next
    // call can find it.
    MatchPassDeepLink::Reset();
    EXPECT_FALSE(MatchPassDeepLink::Exists());
    EXPECT_EQ(MatchPassDeepLink::Instance(), &existing) << "found again, not duplicated";

    // Destroys at once, so the check needs no frame in between.
    engine::DestroyImmediate(holder);
    EXPECT_FALSE(MatchPassDeepLink::Exists()) << "a destroyed instance is not known";
}

}  // namespace
