/*
 * Checks the life of particles from emission to death, and the controls that start, stop, pause
 * and clear them. Play emits the burst at once, so counts can be read before any time passes;
 * after that the harness steps time, or a test calls Simulate itself. Each test starts from a
 * system whose particles all live exactly half a second, which makes the time of their death
 * known. Further tests cover motion, cone emission, child systems, time scale and the particle
 * limit.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem& MakeSystem(const std::string& name = "Burst") {
        GameObject& object = GameObject::Create(name);
        // Away from the origin, so that the checks show particle positions to be in world space.
        object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.burstCount = 20;
        system.lifetimeMin = 0.5f;
        system.lifetimeMax = 0.5f;
        return system;
    }

    HeadlessHarness harness;
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeThenTheSystemIsDead) {
    ParticleSystem& system = MakeSystem();
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    EXPECT_EQ(system.ParticleCount(), 20);
    EXPECT_TRUE(system.IsAlive());
    for (const auto& p : system.Particles()) {
        // No time has passed since Play, so these are still the spawn positions.
        EXPECT_LE(Vector3::Distance(p.position, {1.0f, 2.0f, 3.0f}), system.shapeRadius + 1e-4f);
        float speed = p.velocity.Magnitude();
        EXPECT_GE(speed, system.speedMin - 1e-4f);
        EXPECT_LE(speed, system.speedMax + 1e-4f);
    }
    harness.StepSeconds(0.4);
    EXPECT_EQ(system.ParticleCount(), 20);
    harness.StepSeconds(0.7);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesTheParticles) {
    ParticleSystem& system = MakeSystem();
    system.looping = true;
    system.duration = 0.2f;
    system.Play();
    // At 0.3 seconds the first burst, which lives 0.5, is still there when the second cycle, begun
    // at 0.2, adds its own.
    harness.StepSeconds(0.3);
    // A second cycle started with its own burst.
    EXPECT_GT(system.ParticleCount(), 20);
    system.Stop();
    EXPECT_FALSE(system.IsEmitting());
    // A plain Stop ends emission only. Living particles keep the system alive until they run out;
    // Stop(true) removes them at once.
    EXPECT_TRUE(system.IsAlive());
    harness.StepSeconds(1.0);
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    system.Stop(true);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    ParticleSystem& system = MakeSystem();
    system.Play();
    harness.Step();
    Vector3 before = system.Particles().front().position;
    system.Pause();
    // This is four lifetimes, so every particle would be gone if its age still advanced.
    harness.StepSeconds(2.0);
    // A fatal check, because front() on an empty list is undefined.
    ASSERT_EQ(system.ParticleCount(), 20);
    EXPECT_EQ(system.Particles().front().position, before);
    system.Play();
    EXPECT_FALSE(system.IsPaused());
    // Still 20: Play after a pause resumes the old burst and does not emit another.
    EXPECT_EQ(system.ParticleCount(), 20);
    harness.StepSeconds(0.6);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, GravityDragAndLifetimeCurvesShapeTheMotion) {
    ParticleSystem& system = MakeSystem();
    system.speedMin = system.speedMax = 0.0f;
    system.gravityModifier = 1.0f;
    system.Emit(1);
    system.Simulate(0.1f);
    system.Simulate(0.1f);
    const auto& p = system.Particles().front();
    // Two steps of 0.1 give -9.81 * 0.2 = -1.962. The particle is then 0.2 / 0.5 = 0.4 through its
    // life, which sets the size factor and the alpha of 1 - 0.4 below.
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.2f, 1e-4f);
    EXPECT_LT(p.position.y, 2.0f);
    EXPECT_NEAR(system.SizeOf(p), system.startSize * (1.0f + (system.endSizeScale - 1.0f) * 0.4f), 1e-4f);
    EXPECT_NEAR(system.ColorOf(p).a, 0.6f, 1e-4f);
    system.drag = 10.0f;
    system.gravityModifier = 0.0f;
    system.Simulate(0.1f);
    // Drag 10 over a step of 0.1 removes the whole velocity, as 10 * 0.1 = 1. An exponential decay
    // would leave about 37 percent.
    EXPECT_NEAR(system.Particles().front().velocity.y, 0.0f, 1e-6f);
}

TEST_F(ParticleSystemTest, ConeShapeEmitsAlongTheForwardAxisWithinItsAngle) {
    ParticleSystem& system = MakeSystem();
    system.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    system.shape = ParticleShape::Cone;
    system.coneAngle = 20.0f;
    system.burstCount = 200;
    system.Play();
    for (const auto& p : system.Particles()) {
        float cosine = Vector3::Dot(p.velocity.Normalized(), Vector3::Down());
        // The angle is measured from the axis to the edge of the cone, not across it. A smaller
        // angle has a larger cosine, hence the lower limit.
        EXPECT_GE(cosine, std::cos(20.0f * Mathf::DEG2RAD) - 1e-4f);
    }
}

TEST_F(ParticleSystemTest, ChildrenFollowPlayAndCountTowardsAlive) {
    ParticleSystem& parent = MakeSystem("Parent");
    // The parent emits no burst and ends after 0.1 seconds, so later only the child can keep the
    // pair alive.
    parent.burstCount = 0;
    parent.duration = 0.1f;
    GameObject& childObject = GameObject::Create("Child", parent.GetTransform());
    ParticleSystem& child = childObject.AddComponent<ParticleSystem>();
    child.burstCount = 5;
    parent.Play();
    EXPECT_EQ(child.ParticleCount(), 5);
    harness.StepSeconds(0.3);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true));
    parent.Stop(true);
    EXPECT_FALSE(parent.IsAlive(true));
}

TEST_F(ParticleSystemTest, FollowsTheTimeScaleUnlessToldOtherwise) {
    ParticleSystem& scaled = MakeSystem();
    ParticleSystem& unscaled = MakeSystem("Unscaled");
    unscaled.useUnscaledTime = true;
    scaled.Play();
    unscaled.Play();
    // The scale drops to zero after both bursts. One second of steps then outlasts the unscaled
    // particles, while the scaled ones do not age.
    Time::SetTimeScale(0.0f);
    harness.StepSeconds(1.0);
    EXPECT_EQ(scaled.ParticleCount(), 20);
    EXPECT_EQ(unscaled.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanMaxParticles) {
    ParticleSystem& system = MakeSystem();
    system.maxParticles = 8;
    // The burst of 20 is cut to 8, and Emit then finds no room for any of its 10.
    system.Play();
    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 8);
}

}  // namespace
}  // namespace engine
