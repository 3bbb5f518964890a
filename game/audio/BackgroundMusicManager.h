// The looping music track: chosen by the remote "EnableDecor" setting, started half a second
// after the manager's scene begins (when the "music" switch is on), paused and resumed by the
// music switch and by full-screen ads. Needs AudioSystem::Init to have created the "sfx" root.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/audio/MusicStatusEvent.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class GameObject;
}  // namespace engine

class BackgroundMusicManager : public MonoSingleton<BackgroundMusicManager> {
public:
    static constexpr const char* DECOR_TRACK = "Ave Maria Main";
    static constexpr const char* DEFAULT_TRACK = "MA_DPmusic_GreatWonder_PianoOnly";
    static constexpr double START_DELAY = 0.5;

    // The music switches on screen subscribe to it, so it belongs to one game scene; a scene
    // starts with no subscriber.
    struct Values {
        MusicStatusEvent OnChangeMusicStatus;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    // The source of the current track; empty until the track plays.
    engine::Ref<engine::AudioSource> playingMusic;

    void PlayMusic();
    void PauseMusic();
    void ResumeMusic();
    // Starts a looping clip under "sfx"; the object, or null when music is off or "sfx" is missing.
    static engine::GameObject* PlayEffectLoop(const std::string& sound, float volume = 1);

    void Start() override;

private:
    static bool IsDecorEnabled();
    engine::Coroutine StartAfterDelay();
    engine::Coroutine WaitToGetComponent(engine::Ref<engine::GameObject> music);
};

inline BackgroundMusicManager::Values BackgroundMusicManager::values;
