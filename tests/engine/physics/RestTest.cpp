// Settled bodies rest: the step holds them fixed and skips them until something disturbs
// them, and whatever leant on something that goes away still falls. Barely moving bodies keep
// their contacts between tests, yet still meet what they creep into.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::Vector3;

// Long enough for a box dropped from a small height to settle and rest.
constexpr int SETTLE_FRAMES = 120;

class RestTest : public physics_test::PhysicsScene {
protected:
    // A box resting on the floor with a second one resting on top of it.
    void Stack() {
        Floor();
        support_ = &Body("support", {0, 0.5f, 0});
        top_ = &Body("top", {0, 1.5f, 0});
        Step(SETTLE_FRAMES);
        ASSERT_TRUE(support_->IsSleeping());
        ASSERT_TRUE(top_->IsSleeping());
    }

    engine::Rigidbody* support_ = nullptr;
    engine::Rigidbody* top_ = nullptr;
};

TEST_F(RestTest, RestingBodyHoldsWhatLandsOnIt) {
    Stack();
    engine::Rigidbody& dropped = Body("dropped", {0, 4, 0});
    Step(SETTLE_FRAMES);
    EXPECT_NEAR(dropped.GetTransform().Position().y, 2.5f, 0.05f) << "landed on the stack, did not sink in";
    EXPECT_NEAR(top_->GetTransform().Position().y, 1.5f, 0.05f);
    EXPECT_NEAR(support_->GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_TRUE(dropped.IsSleeping() && top_->IsSleeping() && support_->IsSleeping());
}

struct LostSupportCase {
    const char* what;
    // Run once, or once a frame for that many frames, as a tween would.
    int frames;
    std::function<void(engine::Rigidbody& support)> act;
};

TEST_F(RestTest, LosingItsSupportWakesARestingBody) {
    auto nudge = [](engine::Rigidbody& s, Vector3 by) { s.GetTransform().SetPosition(s.GetTransform().Position() + by); };
    auto shrink = [](engine::Rigidbody& s) { s.GetTransform().SetLocalScale(s.GetTransform().LocalScale() * 0.97f); };
    const LostSupportCase cases[] = {
        {"destroyed", 1, [](engine::Rigidbody& s) { engine::DestroyImmediate(s.GetGameObject()); }},
        {"collider disabled", 1,
         [](engine::Rigidbody& s) { s.GetComponent<engine::BoxCollider>()->SetEnabled(false); }},
        {"made a trigger", 1, [](engine::Rigidbody& s) { s.GetComponent<engine::BoxCollider>()->SetIsTrigger(true); }},
        {"moved away by code", 1, [nudge](engine::Rigidbody& s) { nudge(s, {0, 0, 3}); }},
        {"moved away a little each frame", 60, [nudge](engine::Rigidbody& s) { nudge(s, {0, 0, 0.03f}); }},
        {"shrunk", 1, [](engine::Rigidbody& s) { s.GetTransform().SetLocalScale({1, 0.3f, 1}); }},
        {"shrunk a little each frame", 40, shrink},
    };
    Floor();
    std::vector<engine::Rigidbody*> supports;
    std::vector<engine::Rigidbody*> tops;
    float x = -9.0f;
    for (std::size_t i = 0; i < std::size(cases); ++i, x += 3.0f) {
        supports.push_back(&Body("support", {x, 0.5f, 0}));
        tops.push_back(&Body("top", {x, 1.5f, 0}));
    }
    Step(SETTLE_FRAMES);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(tops[i]->IsSleeping() && supports[i]->IsSleeping()) << cases[i].what;
    }
    for (int frame = 0; frame < 120; ++frame) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            if (frame < cases[i].frames) cases[i].act(*supports[i]);
        }
        Step();
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_LT(tops[i]->GetTransform().Position().y, 1.0f) << "support " << cases[i].what;
    }
}

TEST_F(RestTest, SupportSlidingOutFromUnderALeaningBodyLetsItTip) {
    Floor();
    engine::Rigidbody& left = Body("left", {-0.6f, 0.5f, 0});
    engine::Rigidbody& right = Body("right", {0.6f, 0.5f, 0});
    // Its middle lies over the gap between the two: it needs both.
    engine::Rigidbody& bridge = Body("bridge", {0, 1.2f, 0}, {1.4f, 0.4f, 1});
    Step(SETTLE_FRAMES);
    ASSERT_TRUE(bridge.IsSleeping());
    // Slower than anything that wakes a resting body by its speed alone.
    for (int i = 0; i < 420; ++i) {
        right.SetVelocity({0.2f, 0, 0});
        Step();
    }
    EXPECT_LT(bridge.GetTransform().Position().y, 1.0f) << "it tipped off the left box";
    EXPECT_NEAR(left.GetTransform().Position().x, -0.6f, 0.2f);
}

TEST_F(RestTest, PushAtOneEndOfASettledRowLeavesTheFarEndResting) {
    Floor();
    std::vector<engine::Rigidbody*> row;
    for (int i = 0; i < 8; ++i) row.push_back(&Body("box", {static_cast<float>(i), 0.5f, 0}));
    Step(SETTLE_FRAMES);
    for (const engine::Rigidbody* box : row) ASSERT_TRUE(box->IsSleeping());
    row.front()->SetVelocity({-3, 0, 0});
    bool farEndSlept = true;
    for (int i = 0; i < 30; ++i) {
        Step();
        farEndSlept = farEndSlept && row.back()->IsSleeping();
    }
    EXPECT_LT(row.front()->GetTransform().Position().x, -0.5f);
    EXPECT_TRUE(farEndSlept) << "the push woke the whole row";
}

TEST_F(RestTest, CreepingBodyStillMeetsTheWallItCreepsInto) {
    Floor();
    StaticBox("wall", {2, 1, 0}, {1, 2, 4});
    engine::Rigidbody& box = Body("box", {0, 0.5f, 0});
    box.GetComponent<engine::BoxCollider>()->SetFriction(0.0f);
    // A millimetre a step, sliding freely: its contacts are kept for a few steps at a time.
    for (int i = 0; i < 2400; ++i) {
        box.SetVelocity({0.06f, 0, 0});
        Step();
    }
    EXPECT_GT(box.GetTransform().Position().x, 0.95f) << "it crept up to the wall";
    EXPECT_LT(box.GetTransform().Position().x, 1.02f) << "and stopped there";
}

struct PushCase {
    const char* what;
    std::function<void(engine::Rigidbody& body)> push;
};

// A resting body answers game code as an awake twin does: with its mass and inertia.
TEST_F(RestTest, RestingBodyAnswersGameCodeLikeAnAwakeTwin) {
    using engine::ForceMode;
    const PushCase cases[] = {
        {"impulse", [](engine::Rigidbody& b) { b.AddForce({2, 0, 1}, ForceMode::Impulse); }},
        {"force", [](engine::Rigidbody& b) { b.AddForce({0, 30, 0}, ForceMode::Force); }},
        {"velocity change", [](engine::Rigidbody& b) { b.AddForce({0, 0, 3}, ForceMode::VelocityChange); }},
        {"velocity", [](engine::Rigidbody& b) { b.SetVelocity({-1, 0, 0}); }},
        {"torque impulse", [](engine::Rigidbody& b) { b.AddTorque({0, 0.5f, 0.2f}, ForceMode::Impulse); }},
        {"torque acceleration", [](engine::Rigidbody& b) { b.AddTorque({0, 0, 20}, ForceMode::Acceleration); }},
    };
    auto floating = [](float x, float z) -> engine::Rigidbody& {
        engine::Rigidbody& body = Body("body", {x, 5, z}, {1, 0.5f, 2});
        body.SetMass(2.0f);
        body.SetUseGravity(false);
        return body;
    };
    std::vector<engine::Rigidbody*> resting;
    for (std::size_t i = 0; i < std::size(cases); ++i) resting.push_back(&floating(4.0f * static_cast<float>(i), 0));
    Step(SETTLE_FRAMES);
    std::vector<engine::Rigidbody*> awake;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(resting[i]->IsSleeping()) << cases[i].what;
        awake.push_back(&floating(4.0f * static_cast<float>(i), 5));
        cases[i].push(*resting[i]);
        cases[i].push(*awake[i]);
        EXPECT_FALSE(resting[i]->IsSleeping()) << cases[i].what;
    }
    Step(10);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const engine::Rigidbody& a = *resting[i];
        const engine::Rigidbody& b = *awake[i];
        EXPECT_GT(a.Velocity().Magnitude() + a.AngularVelocity().Magnitude(), 0.1f) << cases[i].what;
        EXPECT_NEAR((a.Velocity() - b.Velocity()).Magnitude(), 0.0f, 1e-4f) << cases[i].what;
        EXPECT_NEAR((a.AngularVelocity() - b.AngularVelocity()).Magnitude(), 0.0f, 1e-4f) << cases[i].what;
    }
}

}  // namespace
