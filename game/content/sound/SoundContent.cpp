/*
 * Walks the catalogue's names once, registering each clip it yields and collecting the non-music
 * ones for a background warmer.
 */
#include "game/content/sound/SoundContent.h"

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipWarmer.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/content/sound/SoundCatalogue.h"

void SoundContent::Install(engine::ResourceRegistry& registry) {
    std::vector<std::shared_ptr<const engine::AudioClip>> effects;
    for (const std::string& name : SoundCatalogue::Names()) {
        auto clip = SoundCatalogue::Make(name);
        if (!clip) continue;
        registry.Add("Sounds/" + name, clip);
        // Shares the registered clip, not a copy, so warming prepares the same object the registry
        // holds.
        if (!SoundCatalogue::IsMusic(name)) effects.push_back(clip);
    }
    // Must follow the loop, since the list is moved away here.
    registry.Add(WARMER_PATH, std::make_shared<engine::AudioClipWarmer>(std::move(effects)));
}
