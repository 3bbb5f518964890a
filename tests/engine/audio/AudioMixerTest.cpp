// The mixer: resampled pitch, volume, looping, pauses, delays and summing, both when mixing
// into a buffer and when a headless mixer only advances.
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/TestClips.h"
#include "support/LogCapture.h"

namespace {

using engine::AudioMixer;
using engine::AudioVoiceSettings;
using engine::AudioVoiceState;
using test::ConstantClip;
using test::RampClip;

// Expected values are written in frames through these two constants, so a position such as 30 *
// FRAME is a frame index turned into seconds.
constexpr int RATE = AudioMixer::SAMPLE_RATE;
constexpr double FRAME = 1.0 / RATE;

// Mixes the next frames of interleaved stereo and moves the voices on by as much. The buffer
// starts at -9, which no correct mix produces, so the mixer has to overwrite it all, silence
// included; a frame left untouched would count as sounding.
std::vector<float> Mix(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * AudioMixer::CHANNELS, -9.0f);
    mixer.MixInto(out.data(), frames);
    return out;
}

float Left(const std::vector<float>& out, int frame) { return out[static_cast<std::size_t>(frame) * 2]; }
float Right(const std::vector<float>& out, int frame) { return out[static_cast<std::size_t>(frame) * 2 + 1]; }

// Looks at the left channel and treats exact zero as silence. It therefore suits constant clips;
// the first sample of a ramp is zero and would be missed.
int SoundingFrames(const std::vector<float>& out) {
    int count = 0;
    for (std::size_t i = 0; i < out.size(); i += 2) count += out[i] != 0.0f ? 1 : 0;
    return count;
}

AudioVoiceSettings WithPitch(float pitch) {
    AudioVoiceSettings settings;
    settings.pitch = pitch;
    return settings;
}

struct PitchCase {
    float pitch;
    int soundingFrames;
};

// Runs the same checks once per listed pitch, so a failure names the pitch it belongs to.
class PitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(PitchTest, PitchScalesHowLongAClipSoundsWhenMixedAndWhenAdvanced) {
    // The clip lasts 0.1 s, which is 4800 frames at 48 kHz. Mixing three times that leaves room
    // for the slowest case, where pitch 0.5 stretches it to 9600.
    constexpr int CLIP_FRAMES = 4800;
    const PitchCase c = GetParam();
    AudioMixer mixed;
    mixed.Play(ConstantClip("flat", 0.1, 1.0f), WithPitch(c.pitch));
    EXPECT_EQ(SoundingFrames(Mix(mixed, 3 * CLIP_FRAMES)), c.soundingFrames);
    EXPECT_EQ(mixed.ActiveVoiceCount(), 0);

    AudioMixer headless;
    auto voice = headless.Play(ConstantClip("flat", 0.1, 1.0f), WithPitch(c.pitch));
    // The two advances stop 2 ms before and 2 ms after the expected end. At pitch 2 the clip lasts
    // 0.05 s: after 0.048 s the voice is at clip position 0.096 and playing, and after 0.052 s it
    // has stopped.
    double playing = 0.1 / c.pitch;
    headless.Advance(playing - 0.002);
    EXPECT_EQ(headless.VoiceState(voice), AudioVoiceState::Playing);
    EXPECT_NEAR(headless.VoicePosition(voice), (playing - 0.002) * c.pitch, 2 * FRAME);
    headless.Advance(0.004);
    EXPECT_EQ(headless.VoiceState(voice), AudioVoiceState::Stopped);
}

INSTANTIATE_TEST_SUITE_P(Pitches, PitchTest,
                         ::testing::Values(PitchCase{1.0f, 4800}, PitchCase{2.0f, 2400}, PitchCase{0.5f, 9600}));

TEST(AudioMixerTest, PitchReadsTheClipFasterOrSlowerWithLinearInterpolation) {
    // Sample k of the ramp is k / 1000, so an output value gives the clip position read. At pitch
    // 2, output frame 3 reads clip frame 6; at pitch 0.5 it reads position 1.5.
    auto ramp = RampClip(1000);
    AudioMixer fast;
    fast.Play(ramp, WithPitch(2.0f));
    auto up = Mix(fast, 8);
    EXPECT_FLOAT_EQ(Left(up, 3), 6.0f / 1000);
    EXPECT_FLOAT_EQ(Right(up, 3), 6.0f / 1000) << "mono reaches both sides";

    AudioMixer slow;
    slow.Play(ramp, WithPitch(0.5f));
    auto down = Mix(slow, 8);
    EXPECT_FLOAT_EQ(Left(down, 2), 1.0f / 1000);
    EXPECT_FLOAT_EQ(Left(down, 3), 1.5f / 1000) << "halfway between clip frames 1 and 2";
}

TEST(AudioMixerTest, VoiceAndMasterVolumeScaleSamplesAndStereoKeepsItsSides) {
    AudioMixer mixer;
    AudioVoiceSettings half;
    half.volume = 0.5f;
    // The clip holds 480 frames, so both four-frame mixes fall well inside it. The first gives 0.8
    // * 0.5 = 0.4.
    mixer.Play(ConstantClip("flat", 0.01, 0.8f), half);
    auto out = Mix(mixer, 4);
    EXPECT_FLOAT_EQ(Left(out, 1), 0.4f);
    EXPECT_FLOAT_EQ(Right(out, 1), 0.4f);

    // Master volume multiplies with the voice's own and affects a voice already playing: 0.8 * 0.5
    // * 0.5 = 0.2.
    mixer.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(Left(Mix(mixer, 4), 0), 0.2f);

    AudioMixer stereo;
    // Interleaved left and right with different signs, so a swapped side or a downmix to mono
    // would be seen.
    std::vector<float> frames{0.2f, -0.4f, 0.2f, -0.4f, 0.2f, -0.4f};
    stereo.Play(engine::AudioClip::FromSamples("lr", RATE, 2, frames), {});
    auto sides = Mix(stereo, 2);
    EXPECT_FLOAT_EQ(Left(sides, 1), 0.2f);
    EXPECT_FLOAT_EQ(Right(sides, 1), -0.4f);
}

TEST(AudioMixerTest, TwoVoicesSumAndTheSumIsClipped) {
    AudioMixer mixer;
    mixer.Play(ConstantClip("a", 0.01, 0.25f), {});
    mixer.Play(ConstantClip("b", 0.01, 0.5f), {});
    EXPECT_FLOAT_EQ(Left(Mix(mixer, 4), 2), 0.75f);

    // 0.75 + 0.75 would be 1.5, which is limited to 1.0. The pair above sums to 0.75 and must pass
    // unchanged, so the limit may not scale quieter sums.
    AudioMixer loud;
    loud.Play(ConstantClip("a", 0.01, 0.75f), {});
    loud.Play(ConstantClip("b", 0.01, 0.75f), {});
    EXPECT_FLOAT_EQ(Left(Mix(loud, 4), 2), 1.0f);
}

TEST(AudioMixerTest, ALoopingVoiceWrapsToItsStart) {
    AudioMixer mixer;
    AudioVoiceSettings looping;
    looping.loop = true;
    auto voice = mixer.Play(RampClip(100), looping);
    // 260 frames are two full passes of the 100-frame ramp and 60 frames more. Output frame 250
    // therefore reads clip frame 50, and the position ends at 60 frames, counted from the start of
    // the loop.
    auto out = Mix(mixer, 260);
    EXPECT_FLOAT_EQ(Left(out, 99), 0.99f);
    EXPECT_FLOAT_EQ(Left(out, 100), 0.0f);
    EXPECT_FLOAT_EQ(Left(out, 250), 0.5f);
    EXPECT_NEAR(mixer.VoicePosition(voice), 60 * FRAME, 1e-9);

    AudioMixer headless;
    auto music = headless.Play(ConstantClip("second", 1.0), looping);
    // 3.25 s crosses the end of a one-second clip three times in a single step, so wrapping has to
    // take off whole lengths, not just one.
    headless.Advance(3.25);
    EXPECT_EQ(headless.VoiceState(music), AudioVoiceState::Playing);
    EXPECT_NEAR(headless.VoicePosition(music), 0.25, 1e-6);
}

TEST(AudioMixerTest, APausedVoiceHoldsItsPositionAndResumesFromIt) {
    AudioMixer mixer;
    auto voice = mixer.Play(RampClip(1000), {});
    // Called to move the voice on by 30 frames; the samples themselves do not matter here.
    Mix(mixer, 30);
    mixer.SetVoicePaused(voice, true);
    EXPECT_EQ(mixer.VoiceState(voice), AudioVoiceState::Paused);
    EXPECT_EQ(SoundingFrames(Mix(mixer, 50)), 0);
    // Both ways of moving time, mixing and advancing, have to leave a paused voice alone.
    mixer.Advance(1.0);
    EXPECT_NEAR(mixer.VoicePosition(voice), 30 * FRAME, 1e-9);

    mixer.SetVoicePaused(voice, false);
    // The first sample after resuming is clip frame 30, 30 / 1000, so nothing was skipped or
    // repeated.
    EXPECT_FLOAT_EQ(Left(Mix(mixer, 1), 0), 0.030f);
}

TEST(AudioMixerTest, GlobalPauseHoldsEveryVoiceIncludingItsDelay) {
    AudioMixer mixer;
    AudioVoiceSettings delayed;
    delayed.delay = 0.5;
    auto a = mixer.Play(ConstantClip("a", 2.0), {});
    auto b = mixer.Play(ConstantClip("b", 2.0), delayed);
    // Uses up half of the second voice's 0.5 s delay. The other half must still be owed after the
    // pause, whatever time passes during it.
    mixer.Advance(0.25);
    mixer.SetPaused(true);
    EXPECT_EQ(SoundingFrames(Mix(mixer, 480)), 0);
    mixer.Advance(5.0);
    EXPECT_NEAR(mixer.VoicePosition(a), 0.25, 1e-6);
    EXPECT_EQ(mixer.VoiceState(a), AudioVoiceState::Playing) << "a global pause is not a voice pause";
    EXPECT_EQ(mixer.VoiceState(b), AudioVoiceState::Waiting);

    mixer.SetPaused(false);
    // Voice a moves from 0.25 to 0.75. Voice b spends the first 0.25 s on the rest of its delay
    // and the other 0.25 s on its clip.
    mixer.Advance(0.5);
    EXPECT_NEAR(mixer.VoicePosition(a), 0.75, 1e-6);
    EXPECT_NEAR(mixer.VoicePosition(b), 0.25, 1e-6);
}

TEST(AudioMixerTest, ADelayedVoiceStaysSilentForItsDelay) {
    AudioMixer mixer;
    AudioVoiceSettings delayed;
    // Ten frames of delay silence output frames 0 to 9, and frame 10 carries the first sample, so
    // the delay is exact to the frame even inside one mix.
    delayed.delay = 10 * FRAME;
    auto voice = mixer.Play(ConstantClip("flat", 0.01, 0.5f), delayed);
    EXPECT_EQ(mixer.VoiceState(voice), AudioVoiceState::Waiting);
    auto out = Mix(mixer, 20);
    EXPECT_FLOAT_EQ(Left(out, 9), 0.0f);
    EXPECT_FLOAT_EQ(Left(out, 10), 0.5f);
    EXPECT_EQ(mixer.VoiceState(voice), AudioVoiceState::Playing);

    AudioMixer headless;
    delayed.delay = 0.5;
    auto later = headless.Play(ConstantClip("flat", 1.0), delayed);
    headless.Advance(0.4);
    EXPECT_EQ(headless.VoiceState(later), AudioVoiceState::Waiting);
    EXPECT_EQ(headless.VoicePosition(later), 0.0);
    // The delay ends in the middle of this step. 0.4 + 0.2 - 0.5 leaves 0.1 s, which must go to
    // the clip and not be lost.
    headless.Advance(0.2);
    EXPECT_NEAR(headless.VoicePosition(later), 0.1, 1e-6);
}

TEST(AudioMixerTest, HeadlessAdvanceEndsAVoiceAfterItsLengthInShortSteps) {
    AudioMixer mixer;
    auto voice = mixer.Play(ConstantClip("second", 1.0), {});
    // Frame-sized steps that are not whole sample counts must not drift.
    for (int i = 0; i < 143; ++i) mixer.Advance(1.0 / 144);
    // A step is 48000 / 144 = 333.33 frames. Dropping the third of a frame each time would lose
    // about 48 frames over 143 steps, far more than the two allowed.
    EXPECT_EQ(mixer.VoiceState(voice), AudioVoiceState::Playing);
    EXPECT_NEAR(mixer.VoicePosition(voice), 143.0 / 144, 2 * FRAME);
    mixer.Advance(2.0 / 144);
    EXPECT_EQ(mixer.VoiceState(voice), AudioVoiceState::Stopped);
    // A finished voice reports position zero, not the clip's length.
    EXPECT_EQ(mixer.VoicePosition(voice), 0.0);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST(AudioMixerTest, AStaleHandleNeverReachesTheVoiceThatReusedItsSlot) {
    AudioMixer mixer;
    auto old = mixer.Play(ConstantClip("short", 0.01), {});
    // Runs well past the 0.01 s clip, so its voice ends and the slot is free for the next Play.
    mixer.Advance(0.1);
    auto fresh = mixer.Play(ConstantClip("long", 1.0), {});
    ASSERT_EQ(fresh.index, old.index) << "the finished voice's slot is reused";
    // Both calls use the old handle, whose index now belongs to another voice. The index alone
    // would stop or pause the new sound, so the handle must carry something more that differs.
    mixer.Stop(old);
    mixer.SetVoicePaused(old, true);
    EXPECT_EQ(mixer.VoiceState(fresh), AudioVoiceState::Playing);
    mixer.Stop(fresh);
    EXPECT_EQ(mixer.VoiceState(fresh), AudioVoiceState::Stopped);
}

TEST(AudioMixerTest, RefusesVoicesBeyondItsCapacityWithAWarning) {
    AudioMixer mixer;
    auto clip = ConstantClip("flat", 1.0);
    // Fills every voice with the same clip, which voices can share. The log capture starts after
    // the loop so that it counts the refused voice alone.
    for (int i = 0; i < AudioMixer::MAX_VOICES; ++i) ASSERT_TRUE(mixer.Play(clip, {}).Valid());
    test::LogCapture log;
    EXPECT_FALSE(mixer.Play(clip, {}).Valid());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(mixer.Play(nullptr, {}).Valid());
}

TEST(AudioMixerTest, ADeferredClipIsMadeWhenPlayedAndItsVoiceWaitsSilentlyUntilThen) {
    // The gate holds the maker back until the test opens it, so the period without samples can be
    // checked without relying on timing.
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    int made = 0;
    auto clip = engine::AudioClip::Deferred("music", 1, [opened, &made] {
        // Blocks whoever runs the maker. If Play, Mix or Advance ran or awaited it on the test's
        // thread, the gate below would not be reached and the test would hang.
        opened.wait();
        ++made;
        // RATE samples in one channel are one second, which is the length expected further down.
        return std::vector<float>(RATE, 0.5f);
    });
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->Ready());
    AudioMixer mixer;
    auto voice = mixer.Play(clip, {});
    auto out = Mix(mixer, 100);
    EXPECT_EQ(SoundingFrames(out), 0);
    mixer.Advance(0.5);
    EXPECT_EQ(mixer.VoicePosition(voice), 0.0) << "the voice holds while the samples are made";
    gate.set_value();
    EXPECT_DOUBLE_EQ(clip->Length(), 1.0) << "reading the length waits for the maker";
    EXPECT_TRUE(clip->Ready());
    mixer.Advance(0.25);
    // The 0.5 s advanced before the samples existed is not made up afterwards; the voice counts
    // from when it could sound.
    EXPECT_NEAR(mixer.VoicePosition(voice), 0.25, 1e-6);
    EXPECT_EQ(SoundingFrames(Mix(mixer, 100)), 100);
    // A second Play must reuse the samples, which leaves the count of maker runs at one.
    mixer.Play(clip, {});
    EXPECT_EQ(made, 1);
}

}  // namespace
