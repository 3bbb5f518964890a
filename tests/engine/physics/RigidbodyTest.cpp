// Rigid-body semantics the game relies on: the drag formula, constraints, kinematic bodies,
// transforms moved by game code, a settling heap and determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/ConvexHull.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::RigidbodyConstraints;
using engine::Vector3;
using physics_test::DT;

// Adds nothing to the scene but a suite name. Each test gets a new fixture, and with it its own
// engine and world.
class RigidbodyTest : public physics_test::PhysicsScene {};

// The drag values to set and how many fixed steps to run before comparing with the formula.
struct DragCase {
    float drag;
    float angularDrag;
    int steps;
};

TEST_F(RigidbodyTest, DragScalesVelocityByOneMinusDragTimesDtEachStep) {
    // The last row has drags above 60, where 1 - 90 / 60 = -0.5 would turn the velocity round. The
    // factor stops at zero instead, so the body halts in its first step.
    const DragCase cases[] = {{1.0f, 10.0f, 30}, {0.5f, 0.05f, 60}, {90.0f, 75.0f, 3}};
    float x = 0.0f;
    for (const DragCase& c : cases) {
        engine::Rigidbody& body = Ball("ball", {x, 10, 0});
        x += 5.0f;
        // With gravity off and nothing else in the scene, drag is the only thing that changes the
        // velocity.
        body.SetUseGravity(false);
        body.SetDrag(c.drag);
        body.SetAngularDrag(c.angularDrag);
        body.SetVelocity({3, 0, -2});
        body.SetAngularVelocity({0, 4, 0});
        Step(c.steps);
        // The factor applies once per step, so it is raised to the number of steps. In the first
        // row (1 - 1 / 60)^30 is about 0.604, which takes 3 down to about 1.81.
        float linear = std::pow(std::max(0.0f, 1.0f - c.drag * DT), static_cast<float>(c.steps));
        float angular = std::pow(std::max(0.0f, 1.0f - c.angularDrag * DT), static_cast<float>(c.steps));
        EXPECT_NEAR(body.Velocity().x, 3.0f * linear, 1e-4f) << "drag " << c.drag;
        EXPECT_NEAR(body.Velocity().z, -2.0f * linear, 1e-4f) << "drag " << c.drag;
        EXPECT_NEAR(body.AngularVelocity().y, 4.0f * angular, 1e-4f) << "angular drag " << c.angularDrag;
        engine::DestroyImmediate(body.GetGameObject());
    }
}

TEST_F(RigidbodyTest, OneStepOfDragIsExactlyOneMinusDragTimesDt) {
    engine::Rigidbody& body = Ball("ball", {0, 10, 0});
    body.SetUseGravity(false);
    body.SetDrag(1.0f);
    body.SetVelocity({3, 0, 0});
    Step();
    // Compared without a tolerance: an exponential or otherwise approximate form of drag would
    // fail here even if it passed the test above.
    EXPECT_EQ(body.Velocity().x, 3.0f * (1.0f - DT));
}

TEST_F(RigidbodyTest, GravityPullsOnlyBodiesThatUseIt) {
    engine::Rigidbody& falling = Ball("falling", {0, 10, 0});
    engine::Rigidbody& floating = Ball("floating", {3, 10, 0});
    floating.SetUseGravity(false);
    Step(60);
    // One second of free fall at 9.81 m/s^2 with no drag.
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 0.01f);
    // Half of 9.81 over one second is a drop of about 4.9, so the ball ends near y = 5.
    EXPECT_LT(falling.GetTransform().Position().y, 6.0f);
    EXPECT_FLOAT_EQ(floating.GetTransform().Position().y, 10.0f);
}

TEST_F(RigidbodyTest, FreezeAllHoldsPoseFreezeRotationOnlyTurning) {
    Floor();
    engine::Rigidbody& frozen = Body("frozen", {-3, 3, 0});
    engine::Rigidbody& upright = Body("upright", {3, 0.5f, 0});
    frozen.SetConstraints(RigidbodyConstraints::FreezeAll);
    upright.SetConstraints(RigidbodyConstraints::FreezeRotation);
    // Starting from a turned pose shows that freezing keeps the rotation the body has, rather than
    // returning it to none.
    engine::Quaternion tilted = engine::Quaternion::Euler(0, 30, 0);
    upright.GetTransform().SetRotation(tilted);
    // Heavy balls thrown at both, off centre so a free body would spin.
    engine::Rigidbody& hitFrozen = Ball("hitFrozen", {-6, 3.3f, 0.3f});
    // The offset of 0.3 in z gives the blow a lever arm. This ball keeps its gravity, but it
    // covers the 2 units to the box in about 10 steps and sinks only about 0.14 on the way.
    engine::Rigidbody& hitUpright = Ball("hitUpright", {0, 0.8f, 0.3f});
    hitFrozen.SetMass(20.0f);
    hitUpright.SetMass(20.0f);
    // Without gravity the ball flies level and meets the box that hangs in the air at y = 3.
    hitFrozen.SetUseGravity(false);
    hitFrozen.SetVelocity({12, 0, 0});
    hitUpright.SetVelocity({12, 0, 0});
    Step(90);
    // Exact equality on purpose: a frozen body may not drift by even a rounding error.
    EXPECT_EQ(frozen.GetTransform().Position(), (Vector3{-3, 3, 0})) << "freeze all: no fall, no push";
    EXPECT_EQ(frozen.GetTransform().Rotation(), engine::Quaternion::Identity());
    // The ball touches at -3 - 0.5 - 0.5 = -4, and the limit leaves 0.1 for overlap during the
    // impact.
    EXPECT_LT(hitFrozen.GetTransform().Position().x, -3.9f) << "the frozen box stopped the ball like a wall";
    EXPECT_GT(upright.GetTransform().Position().x, 3.5f) << "freeze rotation still lets it be pushed";
    EXPECT_LT(engine::Quaternion::Angle(upright.GetTransform().Rotation(), tilted), 0.01f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndPushesOthers) {
    Floor();
    engine::Rigidbody& pusher = Body("pusher", {-3, 0.5f, 0});
    pusher.SetIsKinematic(true);
    engine::Rigidbody& crate = Body("crate", {0, 0.5f, 0});
    Step(30);
    EXPECT_FLOAT_EQ(pusher.GetTransform().Position().y, 0.5f);
    // Each target is 0.1 beyond the current position, so every move needs its own step before the
    // next is asked for. Sixty of them take the pusher from -3 to 3.
    for (int i = 0; i < 60; ++i) {
        pusher.MovePosition(pusher.GetTransform().Position() + Vector3{0.1f, 0, 0});
        Step();
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 3.0f, 1e-4f);
    // In contact the two centres are about 1 apart, which puts the crate near 4. The limit leaves
    // some slack.
    EXPECT_GT(crate.GetTransform().Position().x, 3.5f) << "the crate was pushed ahead of the pusher";
}

TEST_F(RigidbodyTest, TransformsMovedByCodeAreHonouredNextStep) {
    Floor();
    engine::Rigidbody& body = Body("body", {0, 0.5f, 0});
    engine::GameObject& wall = StaticBox("wall", {0, 5, 8}, {4, 10, 1});
    Step(150);
    // The move below proves that a sleeping body wakes only if it really sleeps here.
    ASSERT_TRUE(body.IsSleeping());
    // A tween-style move of a sleeping body: it wakes where it was put and falls.
    body.GetTransform().SetPosition({2, 4, 0});
    Step();
    EXPECT_NEAR(body.Position().x, 2.0f, 1e-3f);
    // Already lower after a single step, so gravity acts in the same step that takes in the move.
    EXPECT_LT(body.Position().y, 4.0f);
    Step(120);
    EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 0.05f);
    // A static wall moved into the path of a body sliding along the floor stops it.
    wall.GetTransform().SetPosition({5, 5, 0});
    // The wall is 4 wide, so its near face stands at 5 - 2 = 3, just ahead of the body's leading
    // face at about 2 + 0.5 = 2.5.
    body.SetVelocity({8, 0, 0});
    Step(90);
    EXPECT_LT(body.GetTransform().Position().x, 4.5f + 0.01f);
    // Scaling the transform scales the shape: a body grown to 3x rests higher.
    body.GetTransform().SetLocalScale({3, 3, 3});
    // At three times the size the body reaches 1.5 each way. From y = 3 its underside starts clear
    // of the floor, and at x = 0 its side is clear of the wall's face at 3.
    body.GetTransform().SetPosition({0, 3, 0});
    body.GetTransform().SetRotation(engine::Quaternion::Identity());
    // Turn and speed are cleared so that it drops flat and its centre comes to rest at half its
    // height, 1.5.
    body.SetVelocity({0, 0, 0});
    Step(120);
    EXPECT_NEAR(body.GetTransform().Position().y, 1.5f, 0.05f);
}

// Twenty points at radius 0.5, 0.314 radians apart, make almost exactly one full turn (6.28). They
// alternate between y = -0.4 and 0.4, giving a drum with ten corners at each end.
std::shared_ptr<const engine::ConvexHull> TestHull() {
    std::vector<Vector3> points;
    for (int i = 0; i < 20; ++i) {
        float a = static_cast<float>(i) * 0.314f;
        points.push_back({std::cos(a) * 0.5f, (i % 2) ? 0.4f : -0.4f, std::sin(a) * 0.5f});
    }
    return engine::ConvexHull::FromPoints(points);
}

// A walled tray with `count` convex bodies dropped into it from a seeded generator.
std::vector<engine::Rigidbody*> DropHeap(int count, unsigned seed) {
    auto wall = [](Vector3 position, Vector3 size) {
        engine::GameObject& object = engine::GameObject::Create("Wall");
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>(size);
    };
    // The floor's top is y = 0, and the walls' inner faces lie at x = 6 and -6 and z = 10 and -10.
    // The walls reach from y = -1 to 5, below the floor's top, so no gap opens at the edge.
    wall({0, -0.5f, 0}, {12, 1, 20});
    wall({-6.5f, 2, 0}, {1, 6, 20});
    wall({6.5f, 2, 0}, {1, 6, 20});
    wall({0, 2, -10.5f}, {12, 6, 1});
    wall({0, 2, 10.5f}, {12, 6, 1});
    auto hull = TestHull();
    std::mt19937 rng(seed);
    // Pieces are at most about 0.5 in radius, so these ranges start them at least 1.5 from the
    // side walls and 2.5 from the end walls.
    std::uniform_real_distribution<float> ux(-4, 4);
    std::uniform_real_distribution<float> uz(-7, 7);
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < count; ++i) {
        // x takes the first number and z the second for each piece. Changing the order of the
        // draws changes the heap that a seed produces.
        float x = ux(rng);
        float z = uz(rng);
        engine::GameObject& object = engine::GameObject::Create("Piece");
        // Each piece starts slightly higher than the last: with 120 of them the final one is at
        // about 3.36, still below the top of the walls.
        object.GetTransform().SetPosition({x, 1.5f + 0.0156f * static_cast<float>(i), z});
        object.AddComponent<engine::MeshCollider>(hull);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetDrag(1.0f);
        body.SetAngularDrag(10.0f);
        body.SetVelocity({0, -3, 0});
        bodies.push_back(&body);
    }
    return bodies;
}

TEST_F(RigidbodyTest, HeapSettlesInsideTheWalls) {
    std::vector<engine::Rigidbody*> bodies = DropHeap(120, 7);
    // Fifteen seconds of simulated time for the heap to come to rest.
    Step(60 * 15);
    for (const engine::Rigidbody* body : bodies) {
        Vector3 p = body->GetTransform().Position();
        EXPECT_GT(p.y, 0.0f) << "fell through the floor";
        EXPECT_LT(std::fabs(p.x), 6.0f) << "left the walls";
        EXPECT_LT(std::fabs(p.z), 10.0f) << "left the walls";
        // Either is enough: a piece that is still awake passes as long as it barely moves.
        EXPECT_TRUE(body->IsSleeping() || body->Velocity().Magnitude() < 0.05f);
    }
}

// Runs the heap in an engine of its own, so nothing carries over between calls. The positions are
// copied out because the body pointers are of no use once that engine is gone.
std::vector<Vector3> HeapAfter(int frames) {
    engine::Engine engine;
    engine::Time::SetFixedDeltaTime(DT);
    std::vector<engine::Rigidbody*> bodies = DropHeap(60, 3);
    for (int i = 0; i < frames; ++i) engine.Frame(DT);
    std::vector<Vector3> positions;
    for (const engine::Rigidbody* body : bodies) positions.push_back(body->GetTransform().Position());
    return positions;
}

// A plain test without the fixture, so the two runs' engines are the only ones it makes.
TEST(RigidbodyDeterminismTest, SameSceneSameStepsSamePositions) {
    std::vector<Vector3> first = HeapAfter(240);
    std::vector<Vector3> second = HeapAfter(240);
    ASSERT_EQ(first.size(), second.size());
    // Equality is exact. In a heap of touching pieces a tiny difference in one contact spreads and
    // grows, so a tolerance would only hide a step that depends on something other than the scene.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "body " << i;
}

}  // namespace
