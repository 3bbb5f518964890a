/*
 * Flips the stored music setting, then raises a status event on which each subscribed switch
 * rereads that setting. The setting must therefore be written before the event is raised.
 */
#include "game/screens/ButtonMusic.h"

#include "game/audio/BackgroundMusicManager.h"
#include "game/data/GameData.h"
#include "game/services/GameEventLog.h"

void ButtonMusic::OnClicked() {
    const bool wasOn = GameData::GetIsMusic();
    GameData::SetIsMusic(!wasOn);
    UpdateStatus(!wasOn);
    // A null manager skips only the playback change; the setting is already stored.
    BackgroundMusicManager* music = BackgroundMusicManager::I();
    if (wasOn) {
        if (music) music->PauseMusic();
    } else {
        if (music) music->ResumeMusic();
        GameEventLog::TrackTurnOnMusic();
    }
    BackgroundMusicManager::values.OnChangeMusicStatus.Invoke();
}

void ButtonMusic::UpdateStatus() { UpdateStatus(GameData::GetIsMusic()); }

void ButtonMusic::Awake() {
    subscription_ = BackgroundMusicManager::values.OnChangeMusicStatus.Add([this] { UpdateStatus(); });
}

void ButtonMusic::OnDestroy() {
    // The callback captures this, so it must not outlast the switch.
    BackgroundMusicManager::values.OnChangeMusicStatus.Remove(subscription_);
    ToggleButton::OnDestroy();
}
