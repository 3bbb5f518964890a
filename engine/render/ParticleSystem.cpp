/*
 * Simulates particles on the CPU and decides when new ones are born. Play opens an emission cycle
 * with a burst; Simulate then ages and moves the live particles, adds those due by rate, and ends
 * or restarts the cycle. Every birth passes through Emit, which enforces the particle limit and
 * samples the transform once per batch. Emitting and paused are separate flags, so live particles
 * keep moving after emission ends.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float GRAVITY = 9.81f;

void VisitTree(Transform& transform, const std::function<void(ParticleSystem&)>& visit) {
    for (ParticleSystem* system : transform.GetGameObject().GetComponents<ParticleSystem>()) visit(*system);
    for (Transform* child : transform.Children()) VisitTree(*child, visit);
}

bool AnyAlive(const Transform& transform) {
    for (ParticleSystem* system : transform.GetGameObject().GetComponents<ParticleSystem>()) {
        // Asks for this system alone, since the recursion below already covers the children.
        if (system->IsAlive(false)) return true;
    }
    return std::any_of(transform.Children().begin(), transform.Children().end(),
                       [](const Transform* child) { return AnyAlive(*child); });
}

}  // namespace

// Visits this system, then those on descendant objects; other systems on the same object are not
// reached.
void ParticleSystem::ForEachSystem(bool withChildren, const std::function<void(ParticleSystem&)>& visit) {
    visit(*this);
    if (!withChildren) return;
    for (Transform* child : GetTransform().Children()) VisitTree(*child, visit);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Resuming only lifts the pause: cycle time and carry continue where they were and no new
        // burst is fired.
        if (system.paused_) {
            system.paused_ = false;
            return;
        }
        if (system.emitting_) return;
        system.emitting_ = true;
        system.cycleTime_ = 0.0f;
        system.rateCarry_ = 0.0f;
        system.Emit(system.burstCount);
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.paused_ = true; });
}

void ParticleSystem::Stop(bool clear, bool withChildren) {
    ForEachSystem(withChildren, [clear](ParticleSystem& system) {
        system.emitting_ = false;
        system.paused_ = false;
        if (clear) system.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    return std::any_of(GetTransform().Children().begin(), GetTransform().Children().end(),
                       [](const Transform* child) { return AnyAlive(*child); });
}

ParticleSystem::Emitter ParticleSystem::CurrentEmitter() const {
    const Transform& t = GetTransform();
    Quaternion rotation = t.Rotation();
    return {t.Position(), rotation * Vector3::Forward(), rotation * Vector3::Right(), rotation * Vector3::Up()};
}

// Both ends are possible results, and swapped bounds are accepted: (4, 2) draws from 2 to 4.
float ParticleSystem::RandomRange(float low, float high) {
    if (high < low) std::swap(low, high);
    float unit = static_cast<float>(random_() - std::minstd_rand::min()) /
                 static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
    return low + (high - low) * unit;
}

// Both shapes take five random draws per particle, so adding or reordering draws changes what a
// given seed produces.
void ParticleSystem::EmitOne(const Emitter& emitter) {
    Vector3 direction;
    Vector3 offset;
    if (shape == ParticleShape::Sphere) {
        // Uniform on the sphere: z uniform in [-1, 1], angle uniform.
        float z = RandomRange(-1.0f, 1.0f);
        float a = RandomRange(0.0f, 2.0f * Mathf::PI);
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {r * std::cos(a), r * std::sin(a), z};
        // The cube root spreads the starts evenly through the ball's volume; a plain uniform
        // radius would crowd the centre.
        offset = direction * (shapeRadius * std::cbrt(RandomRange(0.0f, 1.0f)));
    } else {
        float a = RandomRange(0.0f, 2.0f * Mathf::PI);
        // The square root spreads directions evenly over the cone's cross-section. At 25 degrees a
        // draw of 0.25 gives 0.466 * 0.5 = 0.233, about 13 degrees off the axis. The clamp keeps
        // the tangent finite.
        float spread = std::tan(Mathf::Clamp(coneAngle, 0.0f, 89.0f) * Mathf::DEG2RAD) * std::sqrt(RandomRange(0.0f, 1.0f));
        Vector3 across = emitter.right * std::cos(a) + emitter.up * std::sin(a);
        direction = (emitter.forward + across * spread).Normalized();
        offset = across * (shapeRadius * std::sqrt(RandomRange(0.0f, 1.0f)));
    }
    Particle p;
    p.position = emitter.origin + offset;
    p.velocity = direction * RandomRange(speedMin, speedMax);
    // The floor keeps the age / lifetime division in ColorOf and SizeOf away from zero.
    p.lifetime = std::max(RandomRange(lifetimeMin, lifetimeMax), 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    // With a limit of 500 and 490 alive, a request for 30 emits 10. A limit lowered below the live
    // count gives negative room: nothing is emitted and nothing removed.
    int room = std::max(maxParticles, 0) - ParticleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    Emitter emitter = CurrentEmitter();
    particles_.reserve(particles_.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) EmitOne(emitter);
}

void ParticleSystem::OnEnable() {
    // Only this system is started; a child system has its own OnEnable and its own `playOnAwake`.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::Simulate(float deltaTime) {
    if (paused_ || deltaTime <= 0.0f) return;
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at zero stops a long step from
    // reversing the motion.
    float keep = std::max(0.0f, 1.0f - drag * deltaTime);
    Vector3 pull{0.0f, -GRAVITY * gravityModifier * deltaTime, 0.0f};
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // Order does not matter for drawing soft particles: swap-remove keeps it O(1).
            p = particles_.back();
            particles_.pop_back();
            // The index stays put because the particle moved into this slot has not been stepped
            // yet.
            continue;
        }
        p.velocity = (p.velocity + pull) * keep;
        p.position += p.velocity * deltaTime;
        ++i;
    }
    if (!emitting_) return;
    cycleTime_ += deltaTime;
    rateCarry_ += rateOverTime * deltaTime;
    // Whole particles are emitted and the fraction is carried: at 0.4 per step the third step
    // reaches 1.2, emits one and keeps 0.2. Particles refused by the limit are not owed later.
    auto due = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(due);
    Emit(due);
    if (cycleTime_ < duration) return;
    if (!looping) {
        emitting_ = false;
        return;
    }
    // Keeps the overshoot so that loops hold their rhythm: 1.25 s into a 1 s cycle becomes 0.25. A
    // step spanning several cycles still fires one burst.
    cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
    Emit(burstCount);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return Color::LerpUnclamped(startColor, endColor, Mathf::Clamp01(particle.age / particle.lifetime));
}

// With the default 0.3 size and 0.2 end scale, a particle halfway through its life measures 0.3 *
// 0.6 = 0.18.
float ParticleSystem::SizeOf(const Particle& particle) const {
    return startSize * Mathf::LerpUnclamped(1.0f, endSizeScale, Mathf::Clamp01(particle.age / particle.lifetime));
}

}  // namespace engine
