// The library's sound kit: sources made from the list in order, played by index unless muted.
#include "game/matchpass/support/SoundList.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/audio/AudioTestSupport.h"
#include "game/matchpass/support/AudioSourceHolder.h"
#include "support/LogCapture.h"

namespace {

using DavoViziz::SupportLib::AudioSourceHolder;
using DavoViziz::SupportLib::Sound;
using DavoViziz::SupportLib::SoundList;

// The tests turn a two-sound list into audio sources through CreateAudioSources, hand these to an
// AudioSourceHolder and play or stop them by index. Both steps consult the static
// SoundList::values.IsMute callback, which has to be set before sources are made from a list that
// has sounds. The fixture owns the template, the mute flag behind the callback and the log capture
// that shows which refusals are reported and which stay silent.
class SoundListTest : public test::AudioGameTest {
protected:
    SoundListTest() {
        list_.sounds = {Sound{"claim", test::SilentClip("claim", 1.0)}, Sound{"open", test::SilentClip("open", 1.0)}};
        list_.audioSourceTemplate = &template_;
    }
    // The callback captures this fixture but lives in a static, so it must be cleared before the
    // fixture dies. It also lets the next test start with no IsMute.
    ~SoundListTest() override { SoundList::values.IsMute = nullptr; }

    void SetMute(bool mute) {
        // The lambda reads muted_ when it is called, so assigning the flag afterwards still takes
        // effect.
        SoundList::values.IsMute = [this] { return muted_; };
        muted_ = mute;
    }

    engine::Prefab template_{"LibrarySound", [](engine::GameObject& object) { object.AddComponent<engine::AudioSource>(); }};
    SoundList list_;
    bool muted_ = false;
    test::LogCapture log_;
};

TEST_F(SoundListTest, WithoutIsMuteNoSourceIsMadeAndTheGameIsTold) {
    EXPECT_TRUE(list_.CreateAudioSources().empty());
    // Two sounds give a single error line: the missing callback is reported once for the list, not
    // once per sound.
    EXPECT_EQ(log_.Lines(engine::LogLevel::Error), std::vector<std::string>{"You must set function IsMute before using audio"});
    EXPECT_EQ(engine::GameObject::Find("LibrarySound(Clone)"), nullptr);

    log_.Clear();
    SoundList empty;
    EXPECT_TRUE(empty.CreateAudioSources().empty());
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << "an empty list needs no IsMute";
}

TEST_F(SoundListTest, MakesOneSourcePerSoundInListOrder) {
    SetMute(false);
    auto sources = list_.CreateAudioSources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(test::Live(sources[0]).Clip(), list_.sounds[0].clip);
    EXPECT_EQ(test::Live(sources[1]).Clip(), list_.sounds[1].clip);
    // Separate game objects mean that each sound has its own instance of the template.
    EXPECT_NE(&test::Live(sources[0]).GetGameObject(), &test::Live(sources[1]).GetGameObject());
    EXPECT_FALSE(test::Live(sources[0]).IsPlaying());
}

TEST_F(SoundListTest, PlaysAndStopsTheSoundAtAnIndex) {
    SetMute(false);
    AudioSourceHolder holder(list_.CreateAudioSources());
    holder.PlaySound(1);
    EXPECT_FALSE(test::Live(holder.audioSources[0]).IsPlaying());
    EXPECT_TRUE(test::Live(holder.audioSources[1]).IsPlaying());
    holder.StopSound(1);
    EXPECT_FALSE(test::Live(holder.audioSources[1]).IsPlaying());
}

TEST_F(SoundListTest, WhileMutedPlaySoundIsSilentAndStopSoundDoesNothing) {
    SetMute(true);
    AudioSourceHolder holder(list_.CreateAudioSources());
    holder.PlaySound(0);
    EXPECT_FALSE(test::Live(holder.audioSources[0]).IsPlaying());
    // The source is started directly, past the muted holder, so that StopSound has a playing sound
    // it must leave alone.
    test::Live(holder.audioSources[1]).Play();
    holder.StopSound(1);
    EXPECT_TRUE(test::Live(holder.audioSources[1]).IsPlaying());
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(SoundListTest, AnIndexOutsideTheListIsLoggedAndPlaysNothing) {
    SetMute(false);
    AudioSourceHolder holder(list_.CreateAudioSources());
    // With two sounds the valid indices are 0 and 1, so -1 and 2 are the nearest ones outside on
    // either side. One play and one stop for each gives the four expected log lines.
    for (int index : {-1, 2}) {
        holder.PlaySound(index);
        holder.StopSound(index);
    }
    EXPECT_EQ(log_.Lines(engine::LogLevel::Error), std::vector<std::string>(4, "Sound index is out of range"));
    EXPECT_EQ(mixer_->ActiveVoiceCount(), 0);
}

TEST_F(SoundListTest, NothingHappensWithoutSourcesOrWithoutIsMute) {
    SetMute(false);
    AudioSourceHolder holder(list_.CreateAudioSources());
    // The callback goes away after the sources exist, which isolates the holder's own check from
    // the one in CreateAudioSources.
    SoundList::values.IsMute = nullptr;
    holder.PlaySound(0);
    // Index 7 is out of range too, yet the log stays free of errors: a missing IsMute ends the
    // call before the range is reported.
    holder.PlaySound(7);
    EXPECT_FALSE(test::Live(holder.audioSources[0]).IsPlaying());

    SetMute(false);
    // A holder without sources ignores index 0 silently, unlike a filled holder given a bad index.
    AudioSourceHolder none({});
    none.PlaySound(0);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

}  // namespace
