// Our software mixer: 48 kHz, float, stereo. A fixed set of voices, each a clip with volume,
// pitch (linear-interpolation resampling, so pitch changes both pitch and duration), loop, a
// start delay and its own pause; a global pause that holds every voice where it is; a master
// volume.
//
// Output. An AudioDevice mixes into the sound card from SDL's audio thread through MixInto.
// Without a device the mixer is headless: nothing is heard, but the main thread advances every
// voice by each frame's real time, so positions, finishing and pausing behave exactly as they
// would with a device. AudioSource drives that per-frame step (AdvanceFrame); nothing else has
// to call the mixer each frame.
//
// Which mixer. AudioMixer::Current() is the mixer registered by the app (AudioDevice registers
// its own), or else one headless mixer made on first use, so tests and headless runs need no
// set-up. Tests that want a clean mixer register their own and unregister it afterwards.
//
// Threads. Every call is safe from the main thread while the audio thread mixes; the lock is
// held only for short constant-time updates on the main thread and for one buffer on the audio
// thread. MixInto never allocates, frees or logs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioClip;

class AudioMixer {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;
    static constexpr int MAX_VOICES = 128;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The registered mixer, or the shared headless one.
    static AudioMixer& Current();
    static std::shared_ptr<AudioMixer> CurrentShared();
    // Makes `mixer` the current one (null: back to the headless one).
    static void Register(std::shared_ptr<AudioMixer> mixer);
    // Unregisters `mixer` if it is the registered one.
    static void Unregister(const AudioMixer& mixer);

    // Starts a voice; an invalid handle (with a logged warning) when every voice is busy or
    // there is no clip.
    AudioVoiceHandle Play(std::shared_ptr<const AudioClip> clip, const AudioVoiceSettings& settings);
    // Ends the voice at once; stale handles are ignored.
    void Stop(AudioVoiceHandle voice);
    void SetVoicePaused(AudioVoiceHandle voice, bool paused);
    void SetVoiceVolume(AudioVoiceHandle voice, float volume);
    void SetVoicePitch(AudioVoiceHandle voice, float pitch);
    void SetVoiceLoop(AudioVoiceHandle voice, bool loop);
    AudioVoiceState VoiceState(AudioVoiceHandle voice) const;
    // Seconds into the clip (0 while the start delay runs and once stopped).
    double VoicePosition(AudioVoiceHandle voice) const;
    // Voices that are waiting, playing or paused.
    int ActiveVoiceCount() const;

    // Holds every voice (used while something covers the game, such as a full-screen ad).
    void SetPaused(bool paused);
    bool IsPaused() const;
    void SetMasterVolume(float volume);
    float MasterVolume() const;

    // True while no device pulls samples, so the main thread advances the voices.
    bool IsHeadless() const;
    // AudioDevice: a device now mixes (or no longer does) from its audio thread.
    void SetOutputAttached(bool attached);

    // Moves every voice on as if `seconds` of sound had been mixed and thrown away.
    void Advance(double seconds);
    // Mixes `frames` stereo frames (interleaved, 2 floats each) into `out`, overwriting it,
    // and moves the voices on. Audio thread, tests and benchmarks.
    void MixInto(float* out, int frames);
    // Once per engine frame (later calls in the same frame do nothing): frees the voices that
    // finished and, when headless, advances every voice by the frame's unscaled time.
    void AdvanceFrame();

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::uint32_t generation = 0;
        bool active = false;
        // Reached the end; freed on the main thread so the audio thread never frees a clip.
        bool finished = false;
        bool paused = false;
        bool loop = false;
        float volume = 1.0f;
        float pitch = 1.0f;
        std::int64_t delayFrames = 0;
        // In clip frames.
        double position = 0.0;
    };

    // The live voice a handle names (const or not), or null for a stale handle.
    template <typename Voices>
    static auto* FindIn(Voices& voices, AudioVoiceHandle voice);
    Voice* Find(AudioVoiceHandle voice);
    const Voice* Find(AudioVoiceHandle voice) const;
    void Release(Voice& voice);
    void CollectFinished();
    static void AdvanceVoice(Voice& voice, std::int64_t frames);
    static void MixVoice(Voice& voice, float* out, int frames, float master);

    mutable std::mutex mutex_;
    std::array<Voice, MAX_VOICES> voices_{};
    int activeCount_ = 0;
    bool paused_ = false;
    float masterVolume_ = 1.0f;
    bool outputAttached_ = false;
    // Fraction of a frame carried between headless advances, so short steps do not drift.
    double pendingFrames_ = 0.0;
    // The frame AdvanceFrame last ran for: the engine clock it came from and its number.
    const void* lastFrameClock_ = nullptr;
    std::int64_t lastFrame_ = -1;
};

}  // namespace engine
