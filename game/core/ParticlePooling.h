// Recycles one-shot particle bursts: an instance is busy while its system, or one on its
// children, still emits or has live particles.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/core/PollingPool.h"

class ParticlePooling : public PollingPool<engine::ParticleSystem> {
public:
    using PollingPool<engine::ParticleSystem>::PollingPool;

    bool IsActive(engine::ParticleSystem* component) override { return component->IsAlive(true); }
};
