/*
 * Drives at most one mixer voice: starting a clip stores the voice handle together with a weak
 * reference to the mixer that issued it, and later calls reach the voice through that pair.
 * Volume, pitch and loop are also kept here, so values set while nothing plays are handed over at
 * the next start. Play goes through PlayDelayed, which stops the old voice first. Once that mixer
 * is gone the reference no longer locks, and calls meant for the voice do nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the clip already in use returns before Stop, so its sound goes on.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (auto mixer = VoiceMixer()) mixer->SetVoiceVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, MAX_PITCH);
    if (auto mixer = VoiceMixer()) mixer->SetVoicePitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (auto mixer = VoiceMixer()) mixer->SetVoiceLoop(voice_, loop_);
}

void AudioSource::Play() { PlayDelayed(0.0); }

void AudioSource::PlayDelayed(double seconds) {
    Stop();
    if (!clip_) return;
    std::shared_ptr<AudioMixer> mixer = AudioMixer::CurrentShared();
    voice_ = mixer->Play(clip_, AudioVoiceSettings{volume_, pitch_, loop_, std::max(seconds, 0.0)});
    // When the mixer hands back no voice, mixer_ stays empty and the source counts as stopped.
    if (voice_.Valid()) mixer_ = mixer;
}

void AudioSource::Pause() {
    if (auto mixer = VoiceMixer()) mixer->SetVoicePaused(voice_, true);
}

void AudioSource::UnPause() {
    if (auto mixer = VoiceMixer()) mixer->SetVoicePaused(voice_, false);
}

void AudioSource::Stop() {
    if (auto mixer = VoiceMixer()) mixer->Stop(voice_);
    mixer_.reset();
    voice_ = {};
}

bool AudioSource::IsPlaying() const {
    auto mixer = VoiceMixer();
    if (!mixer) return false;
    AudioVoiceState state = mixer->VoiceState(voice_);
    return state == AudioVoiceState::Playing || state == AudioVoiceState::Waiting;
}

double AudioSource::Time() const {
    auto mixer = VoiceMixer();
    return mixer ? mixer->VoicePosition(voice_) : 0.0;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::Update() { Mixer().AdvanceFrame(); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
