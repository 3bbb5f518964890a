// Sound effects: each plays from a pooled object under "sfx" that it gives back once twice its
// clip's length has passed, obeying the sound switch.
#include "game/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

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

// Reads the sound system from two sides: sfxs lists the effects now running, while the children of
// sfxGo are the objects, including those switched off and waiting for reuse. An effect that ends
// leaves the list but keeps its place under the root.
class AudioSystemTest : public test::AudioGameTest {
protected:
    // Short enough that an effect lasts 0.2 seconds, so many of them start and end within one
    // test.
    static constexpr double TICK_SECONDS = 0.1;

    // The resources have to be in place before Init, which fills allMusic from them. The text
    // asset sits among the sounds to show that Init goes by type.
    AudioSystemTest() {
        AddSound("Button2", 1.0);
        AddSound("Short_Whoosh_9", 2.0);
        AddSound("Tick", TICK_SECONDS);
        harness_.GetEngine().Resources().Add<std::string>("Sounds/NotAClip", std::make_shared<std::string>("text"));
        AudioSystem::instance.Init();
    }

    int EffectObjects() const { return test::Live(AudioSystem::instance.sfxGo).GetTransform().ChildCount(); }
    // A new effect goes to the end of the list, so this is the one just played. The list must not
    // be empty.
    Ref<GameObject> LastEffect() const { return AudioSystem::instance.sfxs.back(); }
    AudioSource* SourceOf(const Ref<GameObject>& effect) const { return test::Live(effect).GetComponent<AudioSource>(); }
    // Dereferences without a check, so the effect must already carry its sfxCtrl. SourceOf can
    // return null instead.
    sfxCtrl& CtrlOf(const Ref<GameObject>& effect) const { return *test::Live(effect).GetComponent<sfxCtrl>(); }
    int RemovedLines(const test::LogCapture& log, const std::string& sound) const {
        // One such line is logged when an effect ends, which makes the count a tally of finished
        // effects. The whole line has to match.
        return static_cast<int>(std::ranges::count(log.Lines(engine::LogLevel::Info), "RemoveObject " + sound));
    }
};

// How many different objects `effects` were played from.
std::size_t DistinctObjects(const std::vector<Ref<GameObject>>& effects) {
    // Objects are told apart by their slot, since a reused object takes the name of its new sound.
    std::set<const engine::ObjectSlot*> slots;
    for (const Ref<GameObject>& effect : effects) slots.insert(effect.RawSlot().get());
    return slots.size();
}

TEST_F(AudioSystemTest, InitLoadsOnlyClipsByNameAndCreatesTheRootAtTheOrigin) {
    // The three added clips count; the text asset does not.
    EXPECT_EQ(AudioSystem::allMusic.size(), 3u);
    EXPECT_TRUE(AudioSystem::allMusic.contains("Short_Whoosh_9"));
    ASSERT_TRUE(AudioSystem::instance.sfxGo);
    EXPECT_EQ(test::Live(AudioSystem::instance.sfxGo).Name(), "sfx");
    EXPECT_EQ(GameObject::Find("sfx"), AudioSystem::instance.sfxGo);
}

TEST_F(AudioSystemTest, WithSoundOffNothingIsCreated) {
    GameData::SetIsSound(false);
    AudioSystem::instance.playEffect("Button2");
    AudioSystem::instance.playEffectWithPitch("Button2", 1, 0, 0.5f);
    // Gives a start put off to the next frame the chance to show up before the checks.
    harness_.Step();
    EXPECT_EQ(EffectObjects(), 0);
    EXPECT_TRUE(AudioSystem::instance.sfxs.empty());
    EXPECT_EQ(mixer_->ActiveVoiceCount(), 0);
}

TEST_F(AudioSystemTest, AnEffectOfAOneSecondClipGivesUpItsObjectAfterTwoSeconds) {
    test::LogCapture log;
    AudioSystem::instance.playEffect("Button2", 0.8f);
    Ref<GameObject> effect = LastEffect();
    EXPECT_EQ(test::Live(effect).Name(), "Button2");
    EXPECT_EQ(test::Live(effect).GetTransform().Parent(), &test::Live(AudioSystem::instance.sfxGo).GetTransform());
    harness_.Step();
    ASSERT_NE(SourceOf(effect), nullptr);
    EXPECT_TRUE(SourceOf(effect)->IsPlaying());
    EXPECT_FLOAT_EQ(SourceOf(effect)->Volume(), 0.8f);
    // Twice the one-second clip. This total, not the end of the clip, decides when the object is
    // given back.
    EXPECT_FLOAT_EQ(CtrlOf(effect).totalTime, 2.0f);

    // With the frame already stepped this makes about 1.87 seconds: past the clip's end at 1,
    // short of the effect's end at 2.
    harness_.StepSeconds(1.85);
    EXPECT_TRUE(test::Live(effect).ActiveSelf()) << "outlives its clip";
    EXPECT_FALSE(SourceOf(effect)->IsPlaying());
    EXPECT_EQ(AudioSystem::instance.sfxs.size(), 1u);
    EXPECT_EQ(RemovedLines(log, "Button2"), 0);

    // Now about 2.07 seconds in. The object is switched off and leaves the running list, but it is
    // not destroyed.
    harness_.StepSeconds(0.2);
    ASSERT_TRUE(effect) << "kept for the next effect";
    EXPECT_FALSE(test::Live(effect).ActiveSelf());
    EXPECT_TRUE(AudioSystem::instance.sfxs.empty());
    EXPECT_EQ(RemovedLines(log, "Button2"), 1);
}

TEST_F(AudioSystemTest, AClipSlowedPastTwiceItsLengthIsCutWhenItsEffectEnds) {
    // One second at pitch 0.4 would sound for two and a half.
    AudioSystem::instance.playEffectWithPitch("Button2", 1, 0, 0.4f);
    Ref<GameObject> effect = LastEffect();
    // At 1.9 seconds the clip has reached only 0.76 of its one second.
    harness_.StepSeconds(1.9);
    EXPECT_TRUE(SourceOf(effect)->IsPlaying());
    // At 2.1 seconds the clip would be at 0.84, so its silence comes from the effect ending at 2
    // seconds. Pitch does not stretch that limit.
    harness_.StepSeconds(0.2);
    EXPECT_FALSE(SourceOf(effect)->IsPlaying());
    EXPECT_EQ(mixer_->ActiveVoiceCount(), 0);
}

TEST_F(AudioSystemTest, SteadyPlayReusesABoundedSetOfObjects) {
    test::LogCapture log;
    constexpr int FRAMES = 180;
    // Half a second, well over the 0.2 seconds an effect holds its object, so by then the first
    // objects have come back and the set has stopped growing.
    constexpr int WARM_FRAMES = 30;
    // One effect a frame, each holding its object for twice the tick's length.
    const auto inUseAtOnce = static_cast<std::size_t>(std::ceil(2.0 * TICK_SECONDS / harness_.FrameDelta())) + 2;
    std::vector<Ref<GameObject>> effects;
    std::size_t warm = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        AudioSystem::instance.playEffect("Tick");
        effects.push_back(LastEffect());
        harness_.Step();
        if (frame + 1 == WARM_FRAMES) warm = DistinctObjects(effects);
    }
    // At 60 frames a second about 12 effects overlap in 0.2 seconds; the bound adds two for the
    // frames at either end.
    EXPECT_LE(warm, inUseAtOnce);
    EXPECT_EQ(DistinctObjects(effects), warm) << "no new object once warm";
    EXPECT_EQ(static_cast<std::size_t>(EffectObjects()), warm);

    // Lets the last effects run out. Reuse must not cut an effect short or skip its ending, so all
    // 180 plays are logged as removed.
    harness_.StepSeconds(2.0 * TICK_SECONDS + 0.1);
    EXPECT_EQ(RemovedLines(log, "Tick"), FRAMES) << "every effect ran its whole course";
    EXPECT_TRUE(AudioSystem::instance.sfxs.empty());
}

TEST_F(AudioSystemTest, AnObjectIsReusedOnlyOnceItsEffectIsOverAndThenTakesTheNewSettings) {
    // Two seconds of clip at half speed: it plays for four.
    AudioSystem::instance.playEffectWithPitch("Short_Whoosh_9", 1, 0, 0.5f);
    Ref<GameObject> whoosh = LastEffect();
    harness_.Step();
    AudioSystem::instance.playEffect("Button2");
    Ref<GameObject> button = LastEffect();
    EXPECT_NE(button, whoosh) << "still playing";

    // The button's clip is over, but its effect holds the object for two seconds.
    harness_.StepSeconds(1.5);
    // A silent source is not enough for reuse: the object is free only when its effect has ended.
    ASSERT_FALSE(SourceOf(button)->IsPlaying());
    AudioSystem::instance.playEffect("Button2");
    Ref<GameObject> third = LastEffect();
    EXPECT_NE(third, whoosh);
    EXPECT_NE(third, button);

    // The button's effect is now 2.1 seconds old and over. The third, at 0.6, and the whoosh,
    // which runs for four, still hold their objects.
    harness_.StepSeconds(0.6);
    ASSERT_FALSE(test::Live(button).ActiveSelf());
    AudioSystem::instance.playEffectWithPitch("Short_Whoosh_9", 0.5f, 0, 0.7f);
    EXPECT_EQ(LastEffect(), button) << "the first object given back";
    EXPECT_TRUE(test::Live(button).ActiveSelf());
    EXPECT_EQ(test::Live(button).Name(), "Short_Whoosh_9");
    EXPECT_FLOAT_EQ(SourceOf(button)->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(SourceOf(button)->Pitch(), 0.7f);
    // Twice the two-second clip, whatever the pitch. Both times must be set anew, or the whoosh
    // would inherit the button's spent two seconds and end early.
    EXPECT_FLOAT_EQ(CtrlOf(button).totalTime, 4.0f);
    EXPECT_FLOAT_EQ(CtrlOf(button).curTime, 0.0f);
    // The entry from the button's first use was taken out when it ended, so the reused object is
    // listed once. With the whoosh and the third effect that makes three.
    EXPECT_EQ(std::ranges::count(AudioSystem::instance.sfxs, button), 1);
    EXPECT_TRUE(SourceOf(whoosh)->IsPlaying()) << "the whoosh plays on undisturbed";
    EXPECT_FLOAT_EQ(SourceOf(whoosh)->Pitch(), 0.5f);
    EXPECT_EQ(AudioSystem::instance.sfxs.size(), 3u);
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
    // One frame and one second have passed, so the clip stands near 0.7 × 1.017 = 0.712. The
    // tolerance is a little more than one frame.
    EXPECT_NEAR(source->Time(), 0.7 * (1.0 + harness_.FrameDelta()), 0.02) << "the clip runs at 0.7 speed";
}

TEST_F(AudioSystemTest, ADelayedEffectWaitsBeforeItsClipStarts) {
    AudioSystem::instance.playEffectWithPitch("Button2", 1, 0.5f);
    AudioSource* source = nullptr;
    harness_.StepSeconds(0.25);
    source = SourceOf(LastEffect());
    ASSERT_NE(source, nullptr);
    // A source waiting out its delay already counts as playing, so only its time of 0 shows that
    // the clip has not begun.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    harness_.StepSeconds(0.5);
    // After 0.75 seconds less the 0.5 of delay, the clip is 0.25 seconds in.
    EXPECT_NEAR(source->Time(), 0.25, 0.02);
}

TEST_F(AudioSystemTest, ASoundWithoutAClipPlaysNothingAndLeavesNothingBehindWithoutAnError) {
    // One name has no resource at all, the other has one that is not a clip. Both are treated as a
    // missing sound and stay out of the log.
    for (const char* name : {"NoSuchSound", "NotAClip"}) {
        SCOPED_TRACE(name);
        test::LogCapture log;
        AudioSystem::instance.playEffect(name);
        EXPECT_TRUE(AudioSystem::instance.sfxs.empty());
        harness_.Step();
        EXPECT_EQ(EffectObjects(), 0);
        EXPECT_EQ(mixer_->ActiveVoiceCount(), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
    }
}

TEST_F(AudioSystemTest, RandomPitchPicksAPitchBetweenPointEightAndOne) {
    std::set<float> pitches;
    for (int i = 0; i < 12; ++i) {
        // Built by hand, because the test needs to set randomPitch on the control itself. The
        // fields are filled in before Play, which starts the sound from them.
        GameObject& effect = GameObject::Create("random", test::Live(AudioSystem::instance.sfxGo).GetTransform());
        auto& ctrl = effect.AddComponent<sfxCtrl>();
        ctrl.sfx = AudioSystem::FindClip("Button2");
        ctrl.randomPitch = true;
        // Lies outside the random range, so a result between 0.8 and 1 shows that the random pitch
        // replaces this value.
        ctrl.pitch = 2.0f;
        ctrl.Play();
        harness_.Step();
        float pitch = effect.GetComponent<AudioSource>()->Pitch();
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.0f);
        pitches.insert(pitch);
    }
    // Twelve draws have to give at least two different pitches.
    EXPECT_GT(pitches.size(), 1u) << "random, not fixed";
}

TEST_F(AudioSystemTest, ALoopingEffectStaysUntilItsOwnerRemovesIt) {
    GameObject& effect = GameObject::Create("loop", test::Live(AudioSystem::instance.sfxGo).GetTransform());
    auto& ctrl = effect.AddComponent<sfxCtrl>();
    ctrl.sfx = AudioSystem::FindClip("Button2");
    ctrl.loop = true;
    ctrl.Play();
    // Three seconds is past the two after which this clip's effect would end without the loop
    // flag.
    harness_.StepSeconds(3.0);
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_TRUE(ctrl.IsRunning());
    EXPECT_TRUE(effect.GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
