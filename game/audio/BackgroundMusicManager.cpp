/*
 * Starts the looping track and lets it be paused and resumed. A first coroutine waits out the
 * delay, PlayMusic then chooses a track and builds its object under the effects root, and a second
 * coroutine stores that object's source in playingMusic. Pausing and resuming act on that stored
 * source, so resuming without one starts the track anew.
 */
#include "game/audio/BackgroundMusicManager.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/MusicHooks.h"
#include "game/data/GameData.h"

namespace {
constexpr const char* SFX_ROOT_NAME = "sfx";
}  // namespace

bool BackgroundMusicManager::IsDecorEnabled() {
    // The hook is read at each call, and tested first because calling an empty std::function
    // throws.
    const std::function<bool()>& decor = MusicHooks::values.EnableDecor;
    return decor && decor();
}

void BackgroundMusicManager::Start() { StartCoroutine(StartAfterDelay()); }

engine::Coroutine BackgroundMusicManager::StartAfterDelay() {
    co_await engine::Wait(START_DELAY);
    PlayMusic();
}

void BackgroundMusicManager::PlayMusic() {
    if (!GameData::GetIsMusic()) return;
    engine::Log::Info("PlayMusic");
    engine::GameObject* music = PlayEffectLoop(IsDecorEnabled() ? DECOR_TRACK : DEFAULT_TRACK, 1);
    if (music) StartCoroutine(WaitToGetComponent(engine::Ref<engine::GameObject>(music)));
}

engine::Coroutine BackgroundMusicManager::WaitToGetComponent(engine::Ref<engine::GameObject> music) {
    // A vanished object also ends the wait, otherwise the coroutine would wait for a source that
    // can no longer appear. PlayEffectLoop adds the source before returning, so normally there is
    // nothing to wait for.
    auto hasSource = [music] { return !music || music->GetComponent<engine::AudioSource>() != nullptr; };
    if (!hasSource()) co_await engine::Until(hasSource);
    if (!music) co_return;
    playingMusic = engine::Ref<engine::AudioSource>(music->GetComponent<engine::AudioSource>());
    engine::Log::Info("WaitToGetComponent completed");
}

void BackgroundMusicManager::PauseMusic() {
    if (playingMusic) playingMusic->Pause();
}

void BackgroundMusicManager::ResumeMusic() {
    if (!GameData::GetIsMusic()) return;
    if (playingMusic) {
        engine::Log::Info("UnPause music");
        playingMusic->UnPause();
        return;
    }
    engine::Log::Info("Play music");
    PlayMusic();
}

engine::GameObject* BackgroundMusicManager::PlayEffectLoop(const std::string& sound, float volume) {
    engine::Log::Info("PlayEffectLoop");
    // The switch is tested here too because this method is public and can be called without
    // PlayMusic.
    if (!GameData::GetIsMusic()) return nullptr;
    engine::Log::Info("PlayEffectLoop1");
    engine::Ref<engine::GameObject> root = engine::GameObject::Find(SFX_ROOT_NAME);
    engine::Log::Info("PlayEffectLoop2");
    if (!root) {
        engine::Log::Warning("No \"sfx\" root yet; " + sound + " is not played");
        return nullptr;
    }
    engine::GameObject& music = engine::GameObject::Create(sound, root->GetTransform());
    music.GetTransform().SetPosition(engine::Vector3());
    auto& source = music.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(AudioSystem::FindClip(sound));
    source.SetVolume(volume);
    source.SetLoop(true);
    source.Play();
    return &music;
}
