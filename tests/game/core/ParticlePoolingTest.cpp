// The particle pool takes a burst back once it and its child systems have no particles left.
#include "game/core/ParticlePooling.h"

#include <gtest/gtest.h>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::ParticleSystem;

// Equal minimum and maximum lifetimes take the chance out of when a burst ends, so the tests can
// step to a known moment.
ParticleSystem& AddBurst(engine::GameObject& object, float lifetime) {
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.duration = 0.1f;
    particles.burstCount = 5;
    particles.lifetimeMin = lifetime;
    particles.lifetimeMax = lifetime;
    return particles;
}

class ParticlePoolingTest : public ::testing::Test {
protected:
    // Declared first, so the engine exists before the prefab and pool are built and outlives them.
    engine::HeadlessHarness harness_;
    // Short sparks on the burst itself, a longer glow on a child.
    engine::Prefab prefab_{"Burst", [](engine::GameObject& object) {
                               AddBurst(object, 0.2f);
                               AddBurst(engine::GameObject::Create("Glow", object.GetTransform()), 0.6f);
                           }};
    ParticlePooling pool_{prefab_};
};

TEST_F(ParticlePoolingTest, ABurstIsBusyUntilItsChildrenTooHaveNoParticlesLeft) {
    ParticleSystem* first = pool_.Get();
    ASSERT_NE(first, nullptr);
    first->Play(true);
    // At 0.4 s the 0.2 s sparks are gone while the 0.6 s glow on the child remains.
    harness_.StepSeconds(0.4);
    ASSERT_EQ(first->ParticleCount(), 0) << "its own sparks are gone";
    ParticleSystem* second = pool_.Get();
    EXPECT_NE(second, first) << "its child still glows";
    second->Play(true);

    // The first burst is now 0.8 s old and its glow is over; the second, at 0.4 s, still glows.
    harness_.StepSeconds(0.4);
    EXPECT_EQ(pool_.Get(), first);
    EXPECT_FALSE(first->IsAlive(true)) << "handed out again, idle until played";
    EXPECT_TRUE(second->IsAlive(true));
}

TEST_F(ParticlePoolingTest, AnUnplayedInstanceIsTakenBackAtTheNextFrame) {
    ParticleSystem* idle = pool_.Get();
    // One frame is enough for the pool to take back an instance that never played.
    harness_.Step();
    EXPECT_EQ(pool_.Get(), idle);
}

}  // namespace
