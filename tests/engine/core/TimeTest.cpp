// Frame clock: scaled and unscaled time, the delta cap and the shared generator.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

// Feeds an engine chosen frame lengths and compares the static clock and the physics step count
// with sums worked out by hand, then checks that seeded generators repeat. Time is read through
// static calls, so each clock test builds its own engine first and relies on starting at scale 1.
TEST(TimeTest, ScaledAndUnscaledTimeAdvanceSeparately) {
    engine::Engine engine;
    engine.Frame(0.1f);
    engine::Time::SetTimeScale(0.5f);
    engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.1f);
    // One frame of 0.1 at full scale plus one of 0.1 at half scale gives 0.15.
    EXPECT_NEAR(engine::Time::Seconds(), 0.15, 1e-6);
    EXPECT_NEAR(engine::Time::UnscaledSeconds(), 0.2, 1e-6);
    EXPECT_EQ(engine::Time::FrameCount(), 2);
    engine.Frame(5.0f);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), engine::Time::MAXIMUM_DELTA_TIME * 0.5f)
        << "a long stall is capped before scaling";
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 5.0f);
}

TEST(TimeTest, FixedStepsFollowScaledTime) {
    engine::Engine engine;
    int steps = 0;
    engine.SetPhysicsStep([&steps](float dt) {
        EXPECT_FLOAT_EQ(dt, 0.02f);
        ++steps;
    });
    // Ten frames of 0.01 add up to 0.1 of scaled time, which holds five steps of 0.02.
    for (int i = 0; i < 10; ++i) engine.Frame(0.01f);
    EXPECT_EQ(steps, 5);
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) engine.Frame(0.01f);
    EXPECT_EQ(steps, 5);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    engine::Random a(42);
    engine::Random b(42);
    engine::Random c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(3, 9);
        EXPECT_EQ(x, b.Range(3, 9));
        differs = differs || x != c.Range(3, 9);
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 9);
        float f = a.Range(-1.0f, 1.0f);
        // Drawn only to keep b and c level with a; without these the next integers would come from
        // different places in the sequences.
        b.Range(-1.0f, 1.0f);
        c.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(differs);
    // The upper end is excluded for integers, yet an empty range still returns its lower end.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
