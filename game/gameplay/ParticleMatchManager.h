// The burst of particles at a match's meeting point. The first idle system of a fixed set
// plays; with every system still alive, no burst shows.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class ParticleMatchManager : public MonoSingleton<ParticleMatchManager> {
public:
    // Scene content.
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;

    // Clears every system.
    void Start() override;
    void PlayParticle(engine::Vector3 pos);

    // Bursts Create builds: enough for three matches in quick succession.
    static constexpr int DEFAULT_BURST_COUNT = 3;
    // A manager with `burstCount` match bursts (a bright flash, gold sparkles and confetti in
    // three colours, gone within a second) on a new object under `parent`, or a scene root.
    static ParticleMatchManager& Create(engine::Transform* parent = nullptr, int burstCount = DEFAULT_BURST_COUNT);
};
