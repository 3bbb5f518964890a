// Recycles audio-source objects for one-shot sounds: an instance is busy while it plays.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/PollingPool.h"

class AudioPooling : public PollingPool<engine::AudioSource> {
public:
    using PollingPool<engine::AudioSource>::PollingPool;

    bool IsActive(engine::AudioSource* component) override { return component->IsPlaying(); }
};
