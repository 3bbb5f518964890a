// The audio source component over a headless mixer driven by engine frames, and the device
// that falls back to headless when there is no sound card.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/TestClips.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "support/LogCapture.h"

namespace {

using engine::AudioMixer;
using engine::AudioSource;
using engine::GameObject;

// One engine frame at 60 per second; Seconds turns durations into a number of these.
constexpr float FRAME = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
protected:
    // Sources find their mixer through this registration, so it has to be in place before a test
    // body plays anything. The destructor withdraws it while the mixer still exists.
    AudioSourceTest() { AudioMixer::Register(mixer_); }
    ~AudioSourceTest() override { AudioMixer::Unregister(*mixer_); }

    // Rounds to the nearest whole frame, since a product such as 0.55 * 60 may fall just under 33
    // and would otherwise lose a frame.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine_.Frame(FRAME);
    }

    // Makes a separate speaker object per call. The engine's scene owns it, so the reference holds
    // until the object is destroyed.
    AudioSource& NewSource(double clipSeconds) {
        auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        source.SetClip(test::ConstantClip("clip", clipSeconds));
        return source;
    }

    // Declared before the engine, so it is destroyed after it and is still there when the engine
    // takes its objects down.
    std::shared_ptr<AudioMixer> mixer_ = std::make_shared<AudioMixer>();
    engine::Engine engine_;
};

TEST_F(AudioSourceTest, FramesAdvanceEverySourceOnceAndTheClipEnds) {
    AudioSource& a = NewSource(1.0);
    AudioSource& b = NewSource(1.0);
    a.Play();
    b.Play();
    Seconds(0.5);
    // If each source advanced the shared mixer, two of them would bring the time to 1.0 here.
    EXPECT_NEAR(a.Time(), 0.5, 1e-3) << "two sources must not step the mixer twice a frame";
    EXPECT_NEAR(b.Time(), 0.5, 1e-3);
    EXPECT_TRUE(a.IsPlaying());
    // 0.5 + 0.55 s passes the one-second end by three frames. A finished source then reads time
    // zero and frees its voice.
    Seconds(0.55);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(a.Time(), 0.0);
    EXPECT_EQ(mixer_->ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndIsNotPlayingUntilUnpaused) {
    AudioSource& source = NewSource(2.0);
    source.Play();
    Seconds(0.5);
    source.Pause();
    // A source paused on its own does not count as playing, unlike one held by the global pause in
    // the next test.
    EXPECT_FALSE(source.IsPlaying());
    Seconds(1.0);
    EXPECT_NEAR(source.Time(), 0.5, 1e-3);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.25);
    EXPECT_NEAR(source.Time(), 0.75, 1e-3);
}

TEST_F(AudioSourceTest, GlobalPauseHoldsTheSoundButKeepsItPlaying) {
    AudioSource& source = NewSource(2.0);
    source.Play();
    Seconds(0.5);
    // Set through the class, not through one source. The source still reports that it is playing,
    // so game code waiting for a sound to end keeps waiting during the pause.
    AudioSource::SetPausedAll(true);
    Seconds(1.0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5, 1e-3);
    AudioSource::SetPausedAll(false);
    Seconds(0.5);
    EXPECT_NEAR(source.Time(), 1.0, 1e-3);
}

TEST_F(AudioSourceTest, PlayDelayedCountsAsPlayingWhileItWaits) {
    AudioSource& source = NewSource(1.0);
    source.PlayDelayed(0.5);
    Seconds(0.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    // 0.75 s have passed since the call, and 0.5 of them were delay, which leaves 0.25 s of clip
    // time.
    Seconds(0.5);
    EXPECT_NEAR(source.Time(), 0.25, 1e-3);
}

TEST_F(AudioSourceTest, PitchAndVolumeReachTheVoiceWhilePlaying) {
    AudioSource& source = NewSource(4.0);
    source.Play();
    // Set after Play, so it has to reach the running voice: half a second at double pitch covers
    // one second of the clip.
    source.SetPitch(2.0f);
    Seconds(0.5);
    EXPECT_NEAR(source.Time(), 1.0, 1e-3);
    source.SetVolume(0.0f);
    // 64 stereo frames filled with ones, so a zero at index 10 shows that the mixer wrote silence
    // there.
    std::vector<float> out(2 * 64, 1.0f);
    mixer_->MixInto(out.data(), 64);
    EXPECT_EQ(out[10], 0.0f);
    // Pitch above the limit is clamped to MAX_PITCH, and the getter returns the clamped value
    // rather than the requested 9.
    source.SetPitch(9.0f);
    EXPECT_EQ(source.Pitch(), AudioSource::MAX_PITCH);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheVoiceAndPlayOnAwakeRestartsIt) {
    AudioSource& source = NewSource(5.0);
    // The component is already enabled when the flag is set, so the test calls Play itself for the
    // first run and leaves the restart to the later activation.
    source.SetPlayOnAwake(true);
    source.Play();
    Seconds(0.5);
    // Deactivating gives the voice up instead of pausing it: none is left in the mixer, and the
    // half second played is forgotten.
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(mixer_->ActiveVoiceCount(), 0);
    source.GetGameObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0) << "enabled again, it starts over";

    // No frame runs between this and the check, so the voice must go during the destruction
    // itself. The source reference is dead from here on, and the mixer alone is asked.
    engine::DestroyImmediate(source.GetGameObject());
    EXPECT_EQ(mixer_->ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAnInstantiatedTemplateAndANewClipStopsTheOld) {
    // The builder runs before the new object wakes, so clip and flag are both set in time. Adding
    // the component to an active object would wake it first.
    engine::Prefab prefab("speaker", [](GameObject& object) {
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip(test::ConstantClip("clip", 1.0));
        source.SetPlayOnAwake(true);
    });
    auto* source = prefab.Instantiate().GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    // The flag is still on, yet a new clip only stops the old sound and does not start by itself.
    source->SetClip(test::ConstantClip("other", 1.0));
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "nothing to play";
}

// Picks SDL's audio driver for one test.
class AudioDriverHint {
public:
    // The hint has to be set before the device is made. As an earlier local it is also reset after
    // the device has gone. Copying is off so that it is reset once.
    explicit AudioDriverHint(const char* driver) { SDL_SetHint(SDL_HINT_AUDIODRIVER, driver); }
    ~AudioDriverHint() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
    AudioDriverHint(const AudioDriverHint&) = delete;
    AudioDriverHint& operator=(const AudioDriverHint&) = delete;
};

TEST(AudioDeviceTest, WithoutASoundCardTheMixerRunsHeadlessAndIsCurrentUntilTheDeviceGoes) {
    AudioDriverHint hint("no-such-driver");
    test::LogCapture log;
    std::shared_ptr<AudioMixer> deviceMixer;
    {
        engine::AudioDevice device;
        // This copy outlives the device and keeps its mixer alive, so the comparison after the
        // block cannot be fooled by a new mixer at the same address.
        deviceMixer = AudioMixer::CurrentShared();
        EXPECT_FALSE(device.IsOpen());
        EXPECT_TRUE(device.Mixer().IsHeadless());
        EXPECT_EQ(deviceMixer.get(), &device.Mixer());
        // A missing sound card is reported once as a warning, and the device object remains
        // usable.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
    EXPECT_NE(AudioMixer::CurrentShared(), deviceMixer);
}

TEST(AudioDeviceTest, AnOpenDeviceTakesOverAdvancingFromTheMainThread) {
    AudioDriverHint hint("dummy");
    engine::AudioDevice device;
    if (!device.IsOpen()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    // With a device open, its audio side consumes the clip time. The mixer must not count as
    // headless, or engine frames would advance it a second time.
    EXPECT_FALSE(device.Mixer().IsHeadless());
    EXPECT_EQ(&AudioMixer::Current(), &device.Mixer());
}

}  // namespace
