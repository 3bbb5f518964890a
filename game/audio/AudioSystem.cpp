/*
 * Plays named one-shot sounds by giving each its own object with an sfxCtrl. Init fills the clip
 * map that FindClip reads and creates the root the effects hang from. The play methods check the
 * sound switch, then CreateEffect builds the object and lists it in `sfxs`; sfxCtrl later calls
 * RemoveEffect to take it off the list.
 */
#include "game/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/audio/sfxCtrl.h"
#include "game/data/GameData.h"

namespace {
constexpr const char* SOUNDS_FOLDER = "Sounds/";
constexpr const char* SFX_ROOT_NAME = "sfx";
}  // namespace

AudioSystem AudioSystem::instance;
std::map<std::string, std::shared_ptr<engine::AudioClip>> AudioSystem::allMusic;

void AudioSystem::Init() {
    allMusic.clear();
    auto clips = engine::Engine::Current().Resources().LoadAll<engine::AudioClip>(SOUNDS_FOLDER);
    // Clips are keyed by name alone, so of two paths that give the same name the later one
    // replaces the earlier.
    for (auto& [path, clip] : clips) allMusic[engine::ResourceRegistry::NameOf(path)] = std::move(clip);
    engine::GameObject& root = engine::GameObject::Create(SFX_ROOT_NAME);
    root.GetTransform().SetPosition(engine::Vector3());
    sfxGo = engine::Ref<engine::GameObject>(root);
    sfxs.clear();
}

std::shared_ptr<engine::AudioClip> AudioSystem::FindClip(const std::string& sound) {
    auto it = allMusic.find(sound);
    return it == allMusic.end() ? nullptr : it->second;
}

void AudioSystem::playEffect(const std::string& sound, float volume) {
    if (!GameData::GetIsSound()) return;
    CreateEffect(sound, volume, 0.0f, 1.0f);
}

void AudioSystem::playEffectWithPitch(const std::string& sound, float volume, float delay, float pitch) {
    if (!GameData::GetIsSound()) return;
    CreateEffect(sound, volume, delay, pitch);
}

void AudioSystem::CreateEffect(const std::string& sound, float volume, float delay, float pitch) {
    // Without the root (Init not run, or its scene is gone) the effect becomes a root itself.
    engine::GameObject& effect = sfxGo ? engine::GameObject::Create(sound, sfxGo->GetTransform())
                                       : engine::GameObject::Create(sound);
    effect.GetTransform().SetPosition(engine::Vector3());
    sfxCtrl& ctrl = effect.AddComponent<sfxCtrl>();
    // An unknown name leaves this null, and sfxCtrl::Start then removes the object without
    // playing.
    ctrl.sfx = FindClip(sound);
    ctrl.volume = volume;
    ctrl.loop = false;
    ctrl.delay = delay;
    ctrl.pitch = pitch;
    ctrl.randomPitch = false;
    sfxs.emplace_back(effect);
}

void AudioSystem::RemoveEffect(engine::GameObject& obj) {
    // Entries whose object is already gone are dropped in the same pass, so the list does not
    // gather dead references.
    std::erase_if(sfxs, [&obj](const engine::Ref<engine::GameObject>& effect) { return effect.Get() == &obj || !effect; });
}
