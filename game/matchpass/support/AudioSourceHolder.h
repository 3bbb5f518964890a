// Plays the library's sounds by their index in the SoundList, unless IsMute says otherwise.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace DavoViziz::SupportLib {

class AudioSourceHolder {
public:
    static constexpr const char* INDEX_OUT_OF_RANGE = "Sound index is out of range";

    explicit AudioSourceHolder(std::vector<engine::Ref<engine::AudioSource>> sources)
        : audioSources(std::move(sources)) {}

    void PlaySound(int soundIndex);
    void StopSound(int soundIndex);

    std::vector<engine::Ref<engine::AudioSource>> audioSources;

private:
    // The source at `soundIndex` when sounds may play now; null otherwise (logging a bad index).
    engine::AudioSource* Playable(int soundIndex) const;
};

}  // namespace DavoViziz::SupportLib
