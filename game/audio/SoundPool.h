// Recycles the sound manager's audio-source objects: an instance is busy while it plays.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/PollingPool.h"

class SoundPool : public PollingPool<engine::AudioSource> {
public:
    using PollingPool<engine::AudioSource>::PollingPool;

    bool IsActive(engine::AudioSource* component) override { return component->IsPlaying(); }
};
