// The library's prepared list of sounds (a data asset) and the template of the object that
// plays one of them. Screens of the library turn it into audio sources once and play them by
// index through an AudioSourceHolder. The game must set IsMute before any of it is used.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/matchpass/support/Sound.h"

namespace engine {
class Prefab;
}  // namespace engine

namespace DavoViziz::SupportLib {

class SoundList {
public:
    static constexpr const char* MISSING_IS_MUTE = "You must set function IsMute before using audio";

    // Whether library sounds are silenced; the match pass controller installs it in the game
    // scene, so a scene start clears it.
    struct Values {
        std::function<bool()> IsMute;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    std::vector<Sound> sounds;
    // Object template carrying one audio source; not owned.
    const engine::Prefab* audioSourceTemplate = nullptr;

    // One new audio source per sound, in list order, each with its sound's clip. Empty when
    // there are no sounds, and (with an error) when IsMute is not set or there is no template.
    std::vector<engine::Ref<engine::AudioSource>> CreateAudioSources() const;
};

inline SoundList::Values SoundList::values;

}  // namespace DavoViziz::SupportLib
