// Sound effects: one self-removing object per effect under "sfx", obeying the sound switch.
#include "game/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioTestSupport.h"
#include "game/audio/sfxCtrl.h"
#include "game/data/GameData.h"
#include "support/LogCapture.h"

namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::Ref;

class AudioSystemTest : public test::AudioGameTest {
protected:
    // Resources must be registered before Init, which reads the clips. NotAClip sits in the same
    // folder but holds text, so Init has to filter by type.
    AudioSystemTest() {
        AddSound("Button2", 1.0);
        AddSound("Short_Whoosh_9", 2.0);
        harness_.GetEngine().Resources().Add<std::string>("Sounds/NotAClip", std::make_shared<std::string>("text"));
        AudioSystem::instance.Init();
    }

    int EffectObjects() const { return test::Live(AudioSystem::instance.sfxGo).GetTransform().ChildCount(); }
    // Needs a non-empty list. Returns a Ref, so that a test can see the object vanish after its
    // removal.
    Ref<GameObject> LastEffect() const { return AudioSystem::instance.sfxs.back(); }
    AudioSource* SourceOf(const Ref<GameObject>& effect) const { return test::Live(effect).GetComponent<AudioSource>(); }
};

TEST_F(AudioSystemTest, InitLoadsOnlyClipsByNameAndCreatesTheRootAtTheOrigin) {
    EXPECT_EQ(AudioSystem::allMusic.size(), 2u);
    EXPECT_TRUE(AudioSystem::allMusic.contains("Short_Whoosh_9"));
    ASSERT_TRUE(AudioSystem::instance.sfxGo);
    EXPECT_EQ(test::Live(AudioSystem::instance.sfxGo).Name(), "sfx");
    EXPECT_EQ(GameObject::Find("sfx"), AudioSystem::instance.sfxGo);
}

TEST_F(AudioSystemTest, WithSoundOffNothingIsCreated) {
    GameData::SetIsSound(false);
    // Both ways of playing must check the switch, and neither may leave an entry in sfxs.
    AudioSystem::instance.playEffect("Button2");
    AudioSystem::instance.playEffectWithPitch("Button2", 1, 0, 0.5f);
    harness_.Step();
    EXPECT_EQ(EffectObjects(), 0);
    EXPECT_TRUE(AudioSystem::instance.sfxs.empty());
    EXPECT_EQ(mixer_->ActiveVoiceCount(), 0);
}

TEST_F(AudioSystemTest, AnEffectOfAOneSecondClipIsRemovedAfterTwoSeconds) {
    test::LogCapture log;
    AudioSystem::instance.playEffect("Button2", 0.8f);
    Ref<GameObject> effect = LastEffect();
    harness_.Step();
    ASSERT_NE(SourceOf(effect), nullptr);
    EXPECT_TRUE(SourceOf(effect)->IsPlaying());
    EXPECT_FLOAT_EQ(SourceOf(effect)->Volume(), 0.8f);
    // A 1 s clip gets a lifetime of 2 s, the limit that the steps below approach and then pass.
    EXPECT_FLOAT_EQ(test::Live(effect).GetComponent<sfxCtrl>()->totalTime, 2.0f);

    // One frame plus 1.85 s is still under 2 s: the clip is over, but the object is not yet
    // removed. The further 0.2 s crosses the limit.
    harness_.StepSeconds(1.85);
    ASSERT_TRUE(effect) << "outlives its clip";
    EXPECT_FALSE(SourceOf(effect)->IsPlaying());
    EXPECT_EQ(std::ranges::count(log.Lines(engine::LogLevel::Info), "RemoveObject Button2"), 0);

    harness_.StepSeconds(0.2);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(AudioSystem::instance.sfxs.empty());
    auto lines = log.Lines(engine::LogLevel::Info);
    EXPECT_EQ(std::ranges::count(lines, "RemoveObject Button2"), 1);
}

TEST_F(AudioSystemTest, TheTrayWhooshPlaysAtHalfVolumeAndPitchPointSeven) {
    AudioSystem::instance.playEffectWithPitch("Short_Whoosh_9", 0.5f, 0, 0.7f);
    Ref<GameObject> effect = LastEffect();
    harness_.Step();
    AudioSource* source = SourceOf(effect);
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->Pitch(), 0.7f);
    EXPECT_FALSE(source->Loop());
    harness_.StepSeconds(1.0);
    // The clip has run for the first frame and 1 s more, so its position is 0.7 times that, about
    // 0.71 s.
    EXPECT_NEAR(source->Time(), 0.7 * (1.0 + harness_.FrameDelta()), 0.02) << "the clip runs at 0.7 speed";
}

TEST_F(AudioSystemTest, ADelayedEffectWaitsBeforeItsClipStarts) {
    AudioSystem::instance.playEffectWithPitch("Button2", 1, 0.5f);
    AudioSource* source = nullptr;
    harness_.StepSeconds(0.25);
    source = SourceOf(LastEffect());
    ASSERT_NE(source, nullptr);
    // A waiting source already counts as playing, so the delay shows in its time, which stays 0.
    // After 0.75 s in total, 0.75 - 0.5 = 0.25 s have been played.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    harness_.StepSeconds(0.5);
    EXPECT_NEAR(source->Time(), 0.25, 0.02);
}

TEST_F(AudioSystemTest, AnEffectWithoutAClipRemovesItselfAtOnceWithoutAnError) {
    // The first name is not registered at all, the second is registered as text; Init kept
    // neither, so both effects have no clip.
    for (const char* name : {"NoSuchSound", "NotAClip"}) {
        SCOPED_TRACE(name);
        test::LogCapture log;
        AudioSystem::instance.playEffect(name);
        Ref<GameObject> effect = LastEffect();
        harness_.Step();
        EXPECT_FALSE(effect);
        EXPECT_TRUE(AudioSystem::instance.sfxs.empty());
        EXPECT_EQ(EffectObjects(), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
    }
}

TEST_F(AudioSystemTest, RandomPitchPicksAPitchBetweenPointEightAndOne) {
    std::set<float> pitches;
    for (int i = 0; i < 12; ++i) {
        GameObject& effect = GameObject::Create("random", test::Live(AudioSystem::instance.sfxGo).GetTransform());
        auto& ctrl = effect.AddComponent<sfxCtrl>();
        ctrl.sfx = AudioSystem::FindClip("Button2");
        ctrl.randomPitch = true;
        // Lies outside the random range, so a result from 0.8 to 1.0 shows that randomPitch
        // overrides this value.
        ctrl.pitch = 2.0f;
        // The fields are set after AddComponent and take effect when the controller runs in this
        // frame.
        harness_.Step();
        float pitch = effect.GetComponent<AudioSource>()->Pitch();
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.0f);
        pitches.insert(pitch);
    }
    EXPECT_GT(pitches.size(), 1u) << "random, not fixed";
}

TEST_F(AudioSystemTest, ALoopingEffectStaysUntilItsOwnerRemovesIt) {
    GameObject& effect = GameObject::Create("loop", test::Live(AudioSystem::instance.sfxGo).GetTransform());
    auto& ctrl = effect.AddComponent<sfxCtrl>();
    ctrl.sfx = AudioSystem::FindClip("Button2");
    ctrl.loop = true;
    // A Ref turns empty if the object is removed; the plain reference could not show that.
    Ref<GameObject> handle(effect);
    // Longer than the 2 s after which the same clip is removed when it does not loop.
    harness_.StepSeconds(3.0);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(test::Live(handle).GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
