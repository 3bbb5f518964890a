// Bursts of soft round particles (match effects, glows). Particles live in world space: moving
// the system later does not drag the ones already emitted. Each play runs emission cycles of
// `duration` seconds: `burstCount` particles at the start of a cycle and `rateOverTime` per
// second through it, once or looping. The simulation runs in Update on the engine's frame time,
// so it works headless; it draws its own random numbers and leaves the game's generator alone.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleShape.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    ParticleSystem() = default;

    // Settings.
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = false;
    int burstCount = 30;
    float rateOverTime = 0.0f;
    float lifetimeMin = 0.4f;
    float lifetimeMax = 0.8f;
    float speedMin = 2.0f;
    float speedMax = 4.0f;
    // Diameter in world units at birth; it scales towards `endSizeScale` times that at death.
    float startSize = 0.3f;
    float endSizeScale = 0.2f;
    // Colour over the lifetime, from birth to death (sRGB; alpha fades).
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // Multiplies the downward pull of 9.81 units/s².
    float gravityModifier = 0.0f;
    // Share of the speed lost per second.
    float drag = 0.0f;
    ParticleShape shape = ParticleShape::Sphere;
    float shapeRadius = 0.1f;
    // Half angle of the cone, in degrees.
    float coneAngle = 25.0f;
    int maxParticles = 500;
    // Adds light instead of covering (glows).
    bool additive = false;
    bool useUnscaledTime = false;

    // Starts a new emission cycle, or resumes after Pause. `withChildren` reaches the particle
    // systems on the object's descendants too.
    void Play(bool withChildren = true);
    // Freezes the simulation; the particles stay visible.
    void Pause(bool withChildren = true);
    // Stops emitting; the live particles run out, or vanish at once with `clear`.
    void Stop(bool clear = false, bool withChildren = true);
    // Removes the live particles.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, whether playing or not.
    void Emit(int count);

    // Still emitting or has live particles.
    bool IsAlive(bool withChildren = true) const;
    bool IsEmitting() const { return emitting_; }
    bool IsPaused() const { return paused_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    // Reseeds the generator (repeatable effects in tests).
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }

    void OnEnable() override;
    void Update() override;

    // Advances the simulation by `deltaTime` seconds (Update calls this with the frame time).
    void Simulate(float deltaTime);

private:
    // Where new particles start: the transform's pose at emission time.
    struct Emitter {
        Vector3 origin;
        Vector3 forward;
        Vector3 right;
        Vector3 up;
    };

    void ForEachSystem(bool withChildren, const std::function<void(ParticleSystem&)>& visit);
    Emitter CurrentEmitter() const;
    void EmitOne(const Emitter& emitter);
    float RandomRange(float low, float high);

    std::vector<Particle> particles_;
    std::minstd_rand random_{0x5eed5u};
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool emitting_ = false;
    bool paused_ = false;
};

}  // namespace engine
