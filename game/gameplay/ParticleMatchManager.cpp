/*
 * Builds and plays the particle bursts of a match from a fixed pool. Create makes each burst as a
 * sparkle system whose child systems add a flash and confetti, and stores only the sparkle system
 * in _particleSystems. Playing, clearing and the idle check therefore pass true, so that they take
 * in the children as well. A burst is free again once its last particle has died, and nothing is
 * created or destroyed while playing.
 */
#include "game/gameplay/ParticleMatchManager.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::Color;
using engine::ParticleSystem;

// Every part of a burst emits at once and is gone within BURST_LIFETIME_MAX.
constexpr float BURST_DURATION = 0.1f;
// The confetti lives longest, so this value decides how long a burst stays busy before
// PlayParticle can use it again.
constexpr float BURST_LIFETIME_MAX = 0.9f;
// BuildBurst adds one confetti system per entry, so a new colour also adds its 10 pieces to every
// burst. With three colours a burst has 26 + 1 + 30 = 57 particles.
constexpr Color CONFETTI_COLORS[] = {
    {1.0f, 0.36f, 0.62f, 1.0f},
    {0.28f, 0.84f, 1.0f, 1.0f},
    {0.62f, 0.95f, 0.28f, 1.0f},
};

// Settings shared by all parts. Without looping a part dies out and its burst becomes idle again;
// with a zero rate only the caller's burstCount particles appear.
ParticleSystem& AddBurstPart(engine::GameObject& object) {
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.duration = BURST_DURATION;
    particles.looping = false;
    particles.playOnAwake = false;
    particles.rateOverTime = 0.0f;
    particles.shape = engine::ParticleShape::Sphere;
    return particles;
}

// One white-gold flash behind everything.
void AddFlash(engine::GameObject& burst) {
    ParticleSystem& flash = AddBurstPart(engine::GameObject::Create("Flash", burst.GetTransform()));
    flash.burstCount = 1;
    flash.speedMin = 0.0f;
    flash.speedMax = 0.0f;
    flash.lifetimeMin = 0.22f;
    flash.lifetimeMax = 0.22f;
    // The flash grows in place from 1.8 to 1.8 * 1.6 = 2.88 while its alpha falls from 0.9 to 0.
    flash.startSize = 1.8f;
    flash.endSizeScale = 1.6f;
    flash.startColor = {1.0f, 0.97f, 0.8f, 0.9f};
    flash.endColor = {1.0f, 0.85f, 0.45f, 0.0f};
    flash.shapeRadius = 0.0f;
    flash.additive = true;
}

// `colour` indexes CONFETTI_COLORS and must be within it.
void AddConfetti(engine::GameObject& burst, int colour) {
    std::string name = "Confetti" + std::to_string(colour);
    ParticleSystem& confetti = AddBurstPart(engine::GameObject::Create(name, burst.GetTransform()));
    confetti.burstCount = 10;
    confetti.speedMin = 3.5f;
    confetti.speedMax = 6.5f;
    confetti.lifetimeMin = 0.6f;
    confetti.lifetimeMax = BURST_LIFETIME_MAX;
    confetti.startSize = 0.2f;
    confetti.endSizeScale = 0.6f;
    confetti.startColor = CONFETTI_COLORS[colour];
    // Same colour with zero alpha, so a piece fades out without changing hue.
    confetti.endColor = {CONFETTI_COLORS[colour].r, CONFETTI_COLORS[colour].g, CONFETTI_COLORS[colour].b, 0.0f};
    confetti.gravityModifier = 0.9f;
    confetti.drag = 1.2f;
    confetti.shapeRadius = 0.25f;
    // Seeds 101, 102 and 103 keep the three colours of a burst from sharing one random pattern.
    confetti.SetSeed(static_cast<std::uint32_t>(101 + colour));
}

// The burst's own system: gold sparkles; the flash and the confetti are its children, so the
// burst counts as alive while any of them is.
ParticleSystem& BuildBurst(engine::GameObject& burst) {
    ParticleSystem& sparkles = AddBurstPart(burst);
    sparkles.burstCount = 26;
    sparkles.speedMin = 3.0f;
    sparkles.speedMax = 6.0f;
    sparkles.lifetimeMin = 0.35f;
    sparkles.lifetimeMax = 0.6f;
    sparkles.startSize = 0.3f;
    sparkles.endSizeScale = 0.15f;
    sparkles.startColor = {1.0f, 0.95f, 0.55f, 1.0f};
    sparkles.endColor = {1.0f, 0.62f, 0.18f, 0.0f};
    sparkles.drag = 2.2f;
    sparkles.shapeRadius = 0.2f;
    sparkles.additive = true;
    AddFlash(burst);
    for (int colour = 0; colour < static_cast<int>(std::size(CONFETTI_COLORS)); ++colour) AddConfetti(burst, colour);
    return sparkles;
}

}  // namespace

void ParticleMatchManager::Start() {
    for (const engine::Ref<ParticleSystem>& particles : _particleSystems) {
        if (particles) particles->Clear(true);
    }
}

void ParticleMatchManager::PlayParticle(engine::Vector3 pos) {
    for (const engine::Ref<ParticleSystem>& ref : _particleSystems) {
        ParticleSystem* particles = ref.Get();
        // The children count too: the sparkles are gone after 0.6 s at most, but confetti can last
        // 0.9 s, and a burst restarted in between would cut it off.
        if (!particles || particles->IsAlive(true)) continue;
        // Moved before playing; the flash and confetti follow as children of this transform.
        particles->GetTransform().SetPosition(pos);
        particles->Play(true);
        return;
    }
}

ParticleMatchManager& ParticleMatchManager::Create(engine::Transform* parent, int burstCount) {
    engine::GameObject& holder = parent ? engine::GameObject::Create("ParticleMatchManager", *parent)
                                        : engine::GameObject::Create("ParticleMatchManager");
    auto& manager = holder.AddComponent<ParticleMatchManager>();
    for (int i = 0; i < burstCount; ++i) {
        engine::GameObject& burst = engine::GameObject::Create("MatchBurst" + std::to_string(i), holder.GetTransform());
        // The order of this list is the order in which PlayParticle looks for an idle burst.
        manager._particleSystems.push_back(&BuildBurst(burst));
    }
    return manager;
}
