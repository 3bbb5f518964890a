/*
 * Registers a loader for the "Sounds/" folder that adds a clip for each catalogue name,
 * synthesizing effects as it runs and leaving the music deferred.
 */
#include "game/content/sound/SoundContent.h"

#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/content/sound/SoundCatalogue.h"

void SoundContent::Install(engine::ResourceRegistry& registry) {
    registry.SetFolderLoader("Sounds/", [](engine::ResourceRegistry& target) {
        for (const std::string& name : SoundCatalogue::Names()) {
            auto clip = SoundCatalogue::Make(name);
            if (clip) target.Add("Sounds/" + name, clip);
        }
    });
}
