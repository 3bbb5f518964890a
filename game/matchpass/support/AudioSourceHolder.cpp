/*
 * Plays and stops sounds by index. Both calls go through one lookup that yields a source only when
 * a mute function is set, it reports unmuted and the index is valid; otherwise they do nothing.
 */
#include "game/matchpass/support/AudioSourceHolder.h"

#include "engine/core/Log.h"
#include "game/matchpass/support/SoundList.h"

namespace DavoViziz::SupportLib {

engine::AudioSource* AudioSourceHolder::Playable(int soundIndex) const {
    const std::function<bool()>& isMute = SoundList::values.IsMute;
    // The function is tested before it is called, because calling an empty std::function throws.
    if (audioSources.empty() || !isMute || isMute()) return nullptr;
    if (soundIndex < 0 || static_cast<std::size_t>(soundIndex) >= audioSources.size()) {
        engine::Log::Error(INDEX_OUT_OF_RANGE);
        return nullptr;
    }
    // A source whose object is gone (its scene was unloaded) reads empty.
    return audioSources[static_cast<std::size_t>(soundIndex)].Get();
}

void AudioSourceHolder::PlaySound(int soundIndex) {
    if (engine::AudioSource* source = Playable(soundIndex)) source->Play();
}

void AudioSourceHolder::StopSound(int soundIndex) {
    if (engine::AudioSource* source = Playable(soundIndex)) source->Stop();
}

}  // namespace DavoViziz::SupportLib
