// The audio pools take an instance back once its sound has stopped playing.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/audio/AudioPooling.h"
#include "game/audio/AudioTestSupport.h"
#include "game/audio/SoundPool.h"

namespace {

// Runs the same test for both pool types. prefab_ must stay declared before pool_, which is built
// from it.
template <typename Pool>
class AudioPoolsTest : public test::AudioGameTest {
protected:
    engine::Prefab prefab_{"OneShot", [](engine::GameObject& object) {
                               auto& source = object.AddComponent<engine::AudioSource>();
                               source.SetClip(test::SilentClip("pop", 0.25));
                               // An instance plays as soon as it is handed out; the test relies on
                               // this because it does not call Play itself.
                               source.SetPlayOnAwake(true);
                           }};
    Pool pool_{prefab_};
};

using Pools = ::testing::Types<SoundPool, AudioPooling>;
TYPED_TEST_SUITE(AudioPoolsTest, Pools);

TYPED_TEST(AudioPoolsTest, AnInstanceIsBusyWhileItPlaysAndReusedOnceItStops) {
    // The explicit this-> is required because the base class depends on the template parameter.
    engine::AudioSource* first = this->pool_.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPlaying());
    this->harness_.Step();
    engine::AudioSource* second = this->pool_.Get();
    EXPECT_NE(second, first) << "still playing";

    // Outlasts the 0.25 s clip, so both instances are free; the pool then gives first again, and
    // second while first is busy.
    this->harness_.StepSeconds(0.3);
    EXPECT_EQ(this->pool_.Get(), first);
    EXPECT_TRUE(first->IsPlaying()) << "handed out again, it plays from the start";
    EXPECT_EQ(this->pool_.Get(), second);
}

}  // namespace
