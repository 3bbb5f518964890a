// Named sound effects. Each effect gets its own short-lived object under the "sfx" root, whose
// sfxCtrl plays the clip and removes the object once the clip is over. Init runs once when the
// game scene starts, before anything plays.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class AudioSystem {
public:
    static AudioSystem instance;
    // Every clip of the "Sounds/" folder by name; also the music manager's tracks.
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> allMusic;

    // Loads the clips and creates the "sfx" root.
    void Init();
    // Nothing while the "sound" switch is off.
    void playEffect(const std::string& sound, float volume = 1);
    void playEffectWithPitch(const std::string& sound, float volume = 1, float delay = 0, float pitch = 1);
    // Drops an effect object from `sfxs` (the object removes itself).
    void RemoveEffect(engine::GameObject& obj);

    // The clip called `sound`, or null.
    static std::shared_ptr<engine::AudioClip> FindClip(const std::string& sound);

    engine::Ref<engine::GameObject> sfxGo;
    std::vector<engine::Ref<engine::GameObject>> sfxs;

private:
    void CreateEffect(const std::string& sound, float volume, float delay, float pitch);
};
