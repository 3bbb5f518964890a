// Every sound effect and music track the game plays, made by code so no asset ships with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

class SoundCatalogue {
public:
    static const std::vector<std::string>& Names();
    static bool IsMusic(const std::string& name);
    // The clip for `name`; null when the catalogue has no such sound. Effects make their
    // samples when first needed, music on a worker thread when first played.
    static std::shared_ptr<engine::AudioClip> Make(const std::string& name);
    // An effect's finished mono samples at the mixer's rate, made now; empty for music and for
    // names the catalogue does not have.
    static std::vector<float> EffectSamples(const std::string& name);
    // The knocks of objects landing on the heap while a level fills; scene content, played by
    // no name.
    static std::vector<std::shared_ptr<engine::AudioClip>> FallingObjectClips();
};
