/*
 * Plays one-shot sounds by name on pooled objects. Init loads the clips into a map and makes the
 * root object and the pool; until then the map is empty and requests end without a sound. A play
 * request checks the sound setting, looks up the clip, takes an object from the pool, fills in its
 * sfxCtrl and starts it. The started objects are listed in sfxs until RemoveEffect drops them.
 */
#include "game/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/audio/SoundPool.h"
#include "game/audio/sfxCtrl.h"
#include "game/data/GameData.h"

namespace {
constexpr const char* SOUNDS_FOLDER = "Sounds/";
constexpr const char* SFX_ROOT_NAME = "sfx";
constexpr const char* EFFECT_TEMPLATE_NAME = "SoundEffect";

void BuildEffect(engine::GameObject& object) {
    object.AddComponent<engine::AudioSource>();
    object.AddComponent<sfxCtrl>();
}
}  // namespace

// Constructed before allMusic, which is defined after it, so the constructor must not touch the
// map.
AudioSystem AudioSystem::instance;
std::map<std::string, std::shared_ptr<engine::AudioClip>> AudioSystem::allMusic;

AudioSystem::AudioSystem() : effectTemplate_(EFFECT_TEMPLATE_NAME, BuildEffect) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Init() {
    allMusic.clear();
    auto clips = engine::Engine::Current().Resources().LoadAll<engine::AudioClip>(SOUNDS_FOLDER);
    // Clips are keyed by name without their folder, so of two clips with the same name the later
    // one replaces the earlier.
    for (auto& [path, clip] : clips) allMusic[engine::ResourceRegistry::NameOf(path)] = std::move(clip);
    engine::GameObject& root = engine::GameObject::Create(SFX_ROOT_NAME);
    root.GetTransform().SetPosition(engine::Vector3());
    sfxGo = engine::Ref<engine::GameObject>(root);
    sfxs.clear();
    // Objects of an earlier pool belong to an earlier root.
    pool_ = std::make_unique<SoundPool>(effectTemplate_);
}

std::shared_ptr<engine::AudioClip> AudioSystem::FindClip(const std::string& sound) {
    auto it = allMusic.find(sound);
    return it == allMusic.end() ? nullptr : it->second;
}

void AudioSystem::playEffect(const std::string& sound, float volume) {
    // The setting is checked here and in playEffectWithPitch, not in StartEffect, so a new caller
    // of StartEffect has to check it too.
    if (!GameData::GetIsSound()) return;
    StartEffect(sound, volume, 0.0f, 1.0f);
}

void AudioSystem::playEffectWithPitch(const std::string& sound, float volume, float delay, float pitch) {
    if (!GameData::GetIsSound()) return;
    StartEffect(sound, volume, delay, pitch);
}

// Creates the pool on first use if Init has not made one.
SoundPool& AudioSystem::Pool() {
    if (!pool_) pool_ = std::make_unique<SoundPool>(effectTemplate_);
    return *pool_;
}

void AudioSystem::StartEffect(const std::string& sound, float volume, float delay, float pitch) {
    // Nothing would be heard: take no object, so nothing is left behind.
    std::shared_ptr<engine::AudioClip> clip = FindClip(sound);
    if (!clip) return;
    sfxCtrl* ctrl = TakeEffect(sound);
    if (!ctrl) return;
    // Every field is written before Play, since a reused object still holds the values of its
    // previous sound.
    ctrl->sfx = std::move(clip);
    ctrl->volume = volume;
    ctrl->loop = false;
    ctrl->delay = delay;
    ctrl->pitch = pitch;
    ctrl->randomPitch = false;
    ctrl->Play();
    sfxs.emplace_back(ctrl->GetGameObject());
}

sfxCtrl* AudioSystem::TakeEffect(const std::string& sound) {
    engine::AudioSource* source = Pool().Get();
    if (!source) return nullptr;
    engine::GameObject& effect = source->GetGameObject();
    sfxCtrl* ctrl = effect.GetComponent<sfxCtrl>();
    if (!ctrl) {
        engine::Log::Error("Sound effect object without its sfxCtrl; " + sound + " is not played");
        engine::Destroy(effect);
        return nullptr;
    }
    // The same sound on the same object again keeps its name without copying it.
    if (effect.Name() != sound) effect.SetName(sound);
    // Without the root (Init not run, or its scene is gone) the effect stays a root itself.
    engine::Transform& transform = effect.GetTransform();
    if (sfxGo) transform.SetParent(&sfxGo->GetTransform(), false);
    transform.SetPosition(engine::Vector3());
    return ctrl;
}

void AudioSystem::RemoveEffect(engine::GameObject& obj) {
    // Removes every entry for this object, as a reused one may be listed more than once, and also
    // clears entries whose object no longer exists.
    std::erase_if(sfxs, [&obj](const engine::Ref<engine::GameObject>& effect) { return effect.Get() == &obj || !effect; });
}
