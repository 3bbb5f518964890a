// Recycles the sound manager's audio-source objects: an instance is busy while it plays and,
// when it carries a sound manager effect, until that effect is over.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/audio/sfxCtrl.h"
#include "game/core/PollingPool.h"

class SoundPool : public PollingPool<engine::AudioSource> {
public:
    using PollingPool<engine::AudioSource>::PollingPool;

    bool IsActive(engine::AudioSource* component) override {
        if (component->IsPlaying()) return true;
        // A silent stretch (a delay, the tail after the clip) still belongs to its effect.
        const sfxCtrl* effect = component->GetComponent<sfxCtrl>();
        return effect && effect->IsRunning();
    }
};
