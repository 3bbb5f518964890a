// The glow under the object the tutorial hand points at, kept just above the floor.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class ParticleHighlight : public MonoSingleton<ParticleHighlight> {
public:
    static constexpr float HEIGHT = 0.2f;

    // Its own particle system, taken in Awake.
    engine::Ref<engine::ParticleSystem> _particle;

    void Awake() override;

    void Show();
    void Hide();
    // Puts the glow at (pos.x, HEIGHT, pos.z).
    void SetPosition(engine::Vector3 pos);

    // A hidden highlight with its glow (a soft warm halo with sparkles rising from it) on a
    // new object under `parent`, or a scene root.
    static ParticleHighlight& Create(engine::Transform* parent = nullptr);
};
