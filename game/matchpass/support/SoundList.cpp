/*
 * Turns the list of sounds into live audio sources by instantiating the template once per sound.
 * Position in the result equals position in the list, which is what lets callers play by index.
 */
#include "game/matchpass/support/SoundList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"

namespace DavoViziz::SupportLib {

std::vector<engine::Ref<engine::AudioSource>> SoundList::CreateAudioSources() const {
    std::vector<engine::Ref<engine::AudioSource>> sources;
    if (sounds.empty()) return sources;
    // Checked before anything is instantiated, so a failed call leaves no objects behind.
    if (!values.IsMute) {
        engine::Log::Error(MISSING_IS_MUTE);
        return sources;
    }
    if (!audioSourceTemplate) {
        engine::Log::Error("SoundList has no audio source template");
        return sources;
    }
    sources.reserve(sounds.size());
    for (const Sound& sound : sounds) {
        engine::GameObject& object = audioSourceTemplate->Instantiate();
        auto* source = object.GetComponent<engine::AudioSource>();
        // The component is added to this instance alone, so the check repeats for each sound.
        if (!source) {
            // Keep the indices lined up with the list rather than dropping the sound.
            engine::Log::Warning("Template " + audioSourceTemplate->Name() + " carries no audio source; one is added");
            source = &object.AddComponent<engine::AudioSource>();
        }
        source->SetClip(sound.clip);
        sources.emplace_back(source);
    }
    return sources;
}

}  // namespace DavoViziz::SupportLib
