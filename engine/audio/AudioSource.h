// Plays a clip from a game object through the current mixer, one voice at a time.
//
// IsPlaying() is true while the clip sounds or waits out its PlayDelayed delay; it is false
// once the clip ended, after Stop(), and while this source is paused (Pause()). The global
// pause (SetPausedAll) holds the sound but leaves IsPlaying() true, so code waiting for a sound
// to end keeps waiting while, say, an ad covers the game. Disabling or destroying the source
// stops it; with playOnAwake it starts again each time it is enabled.
//
// Every live source steps the mixer once per frame (AudioMixer::AdvanceFrame), which keeps
// headless runs in time without any other per-frame call.
#pragma once

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    static constexpr float MAX_PITCH = 3.0f;

    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // A new clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    // Clamped to [0, MAX_PITCH].
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Starts the clip from the beginning (restarting it when it plays); nothing without a clip.
    void Play();
    // Like Play, after `seconds` of silence.
    void PlayDelayed(double seconds);
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip; 0 when stopped or still waiting to start.
    double Time() const;

    // The mixer new sounds go to.
    static AudioMixer& Mixer() { return AudioMixer::Current(); }
    // Holds (or releases) every sound of the current mixer.
    static void SetPausedAll(bool paused) { Mixer().SetPaused(paused); }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<AudioMixer> VoiceMixer() const { return mixer_.lock(); }

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    // The voice and the mixer it lives in (a mixer may be replaced while the source lives).
    std::weak_ptr<AudioMixer> mixer_;
    AudioVoiceHandle voice_;
};

}  // namespace engine
