// Named sound effects. Each effect plays from an object under the "sfx" root, taken from a pool
// of audio-source objects: its sfxCtrl plays the clip and gives the object back once twice the
// clip's length has passed, so steady play creates no objects once the pool is warm. Init runs
// once when the game scene starts, before anything plays.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class SoundPool;
class sfxCtrl;

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem instance;
    // Every clip of the "Sounds/" folder by name; also the music manager's tracks.
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> allMusic;

    // Loads the clips, creates the "sfx" root and starts an empty pool of effect objects.
    void Init();
    // Nothing while the "sound" switch is off, nor for a name without a clip.
    void playEffect(const std::string& sound, float volume = 1);
    void playEffectWithPitch(const std::string& sound, float volume = 1, float delay = 0, float pitch = 1);
    // Drops an effect object from `sfxs` (its sfxCtrl does so when the effect is over).
    void RemoveEffect(engine::GameObject& obj);

    // The clip called `sound`, or null.
    static std::shared_ptr<engine::AudioClip> FindClip(const std::string& sound);

    engine::Ref<engine::GameObject> sfxGo;
    // The effect objects whose effect is under way, named after their sound.
    std::vector<engine::Ref<engine::GameObject>> sfxs;

private:
    void StartEffect(const std::string& sound, float volume, float delay, float pitch);
    // An object from the pool under "sfx" at the origin, named `sound`; null when none can be had.
    sfxCtrl* TakeEffect(const std::string& sound);
    SoundPool& Pool();

    // An audio source with an sfxCtrl: the object every effect plays from.
    engine::Prefab effectTemplate_;
    std::unique_ptr<SoundPool> pool_;
};
