/*
 * Builds and controls a floor marker made of two looping particle systems, a glow on the object
 * itself and sparkles on a child. Create assembles it and leaves it hidden; Show activates the
 * object and then plays, Hide pauses and then deactivates, and SetPosition moves it along the
 * floor at a fixed height.
 */
#include "game/gameplay/ParticleHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::ParticleSystem;

// Emitting straight up out of the floor.
constexpr engine::Vector3 UPWARDS{-90.0f, 0.0f, 0.0f};

// At 14 particles a second living about 1 second, roughly 14 overlap at a time, and their
// half-transparent additive colours merge into one halo.
ParticleSystem& AddGlow(engine::GameObject& object) {
    auto& glow = object.AddComponent<ParticleSystem>();
    glow.looping = true;
    glow.duration = 1.0f;
    glow.burstCount = 0;
    glow.rateOverTime = 14.0f;
    glow.lifetimeMin = 0.8f;
    glow.lifetimeMax = 1.2f;
    glow.speedMin = 0.15f;
    glow.speedMax = 0.4f;
    glow.startSize = 1.0f;
    glow.endSizeScale = 1.5f;
    glow.startColor = {1.0f, 0.9f, 0.45f, 0.5f};
    glow.endColor = {1.0f, 0.72f, 0.28f, 0.0f};
    glow.shape = engine::ParticleShape::Cone;
    glow.shapeRadius = 0.55f;
    glow.coneAngle = 10.0f;
    glow.additive = true;
    return glow;
}

// The object already carries the glow's system, so these go on a child, which moves and hides with
// it.
void AddSparkles(engine::GameObject& parent) {
    auto& sparkles = engine::GameObject::Create("Sparkles", parent.GetTransform()).AddComponent<ParticleSystem>();
    sparkles.looping = true;
    sparkles.duration = 1.0f;
    sparkles.burstCount = 0;
    sparkles.rateOverTime = 8.0f;
    sparkles.lifetimeMin = 0.6f;
    sparkles.lifetimeMax = 1.0f;
    sparkles.speedMin = 0.6f;
    sparkles.speedMax = 1.2f;
    sparkles.startSize = 0.14f;
    sparkles.endSizeScale = 0.3f;
    sparkles.startColor = {1.0f, 1.0f, 0.85f, 1.0f};
    sparkles.endColor = {1.0f, 0.85f, 0.4f, 0.0f};
    sparkles.shape = engine::ParticleShape::Cone;
    sparkles.shapeRadius = 0.7f;
    sparkles.coneAngle = 15.0f;
    sparkles.additive = true;
}

}  // namespace

void ParticleHighlight::Awake() {
    _particle = GetComponent<ParticleSystem>();
    // Hidden, it is not found by a scene search; keep it reachable.
    instance(this);
}

void ParticleHighlight::Show() {
    GetGameObject().SetActive(true);
    // Without a particle system only the object's visibility changes.
    if (!_particle) return;
    // The first Play only lifts a pause; the second starts emitting when a paused glow had
    // never been playing (hidden straight after it was made).
    _particle->Play(true);
    _particle->Play(true);
}

void ParticleHighlight::Hide() {
    if (_particle) _particle->Pause(true);
    GetGameObject().SetActive(false);
}

// The height of pos is ignored: (2, 5, 3) becomes (2, 0.2, 3).
void ParticleHighlight::SetPosition(engine::Vector3 pos) { GetTransform().SetPosition({pos.x, HEIGHT, pos.z}); }

ParticleHighlight& ParticleHighlight::Create(engine::Transform* parent) {
    engine::GameObject& object = parent ? engine::GameObject::Create("ParticleHighlight", *parent)
                                        : engine::GameObject::Create("ParticleHighlight");
    object.GetTransform().SetLocalEulerAngles(UPWARDS);
    AddGlow(object);
    AddSparkles(object);
    // Added after the glow, because Awake looks for a particle system on the same object.
    auto& highlight = object.AddComponent<ParticleHighlight>();
    highlight.Hide();
    return highlight;
}
