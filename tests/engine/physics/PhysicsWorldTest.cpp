// One physics world per engine: created on first use, stepped by that engine's fixed step,
// and gone with it, so settings never leak from one engine (or test) into the next.
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::PhysicsWorld;
using physics_test::DT;

TEST(PhysicsWorldTest, EachEngineHasItsOwnWorldThatItSteps) {
    auto outer = std::make_unique<engine::Engine>();
    engine::Time::SetFixedDeltaTime(DT);
    PhysicsWorld& outerWorld = PhysicsWorld::Current();
    outerWorld.SetGravity({0, -1, 0});
    outerWorld.IgnoreLayerCollision(3, 4);
    {
        engine::Engine inner;
        engine::Time::SetFixedDeltaTime(DT);
        PhysicsWorld& innerWorld = PhysicsWorld::Current();
        EXPECT_NE(&innerWorld, &outerWorld);
        EXPECT_EQ(innerWorld.Gravity(), PhysicsWorld::DEFAULT_GRAVITY);
        EXPECT_FALSE(innerWorld.GetIgnoreLayerCollision(3, 4));
        // Adding a body is enough: the engine's fixed step runs the world.
        engine::GameObject& ball = engine::GameObject::Create("Ball");
        ball.AddComponent<engine::SphereCollider>();
        engine::Rigidbody& body = ball.AddComponent<engine::Rigidbody>();
        inner.Frame(DT);
        EXPECT_NEAR(body.Velocity().y, -9.81f * DT, 1e-5f);
    }
    EXPECT_EQ(&PhysicsWorld::Current(), &outerWorld) << "back to the engine that is current again";
    EXPECT_TRUE(outerWorld.GetIgnoreLayerCollision(4, 3));
    EXPECT_EQ(&outer->Physics(), &outerWorld) << "the engine keeps its one world";
    outer.reset();
    engine::Engine next;
    EXPECT_EQ(PhysicsWorld::Current().Gravity(), PhysicsWorld::DEFAULT_GRAVITY) << "a new engine starts afresh";
    EXPECT_EQ(PhysicsWorld::Current().BodyCount(), 0);
}

}  // namespace
