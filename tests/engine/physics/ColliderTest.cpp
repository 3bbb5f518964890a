// Contact and trigger callbacks, colliders leaving the world, layers and the collision matrix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::Vector3;
using physics_test::ContactLog;
using Names = std::vector<std::string>;

// Builds small scenes from the fixture's floor, balls and boxes, steps the simulation, and
// compares what the ContactLog components recorded with the names expected. Each log lists
// collisions and triggers separately, by the name of the other object, so a repeated or missing
// callback shows as a different list. Heights back this up: a ball resting on a surface at 0 has
// its centre at 0.5, and one that fell through lies below. Objects are moved, disabled, relayered
// or destroyed between steps to show that the world follows.
class ColliderTest : public physics_test::PhysicsScene {};

TEST_F(ColliderTest, CollisionEnterFiresOnceOnBothSidesWhenContactBegins) {
    ContactLog& floorLog = Floor().AddComponent<ContactLog>();
    engine::Rigidbody& ball = Ball("Ball", {0, 2, 0});
    ContactLog& ballLog = ball.GetGameObject().AddComponent<ContactLog>();
    // Long enough to land and then lie on the floor for a while, so the single entry also shows
    // that a lasting contact does not report again.
    Step(120);
    EXPECT_EQ(ballLog.collisions, Names{"Floor"});
    EXPECT_EQ(floorLog.collisions, Names{"Ball"});
    // Refers into the log, so it has to be read before the second drop adds another contact.
    const engine::Collision& seen = ballLog.last;
    EXPECT_LT(seen.relativeVelocity.y, -4.0f) << "the ball was falling onto the floor";
    ASSERT_GE(seen.contactCount, 1);
    EXPECT_GT(seen.GetContact(0).normal.y, 0.99f) << "the ball's normal points away from the floor";
    // The floor sees the same contact mirrored: both the relative velocity and the normal change
    // sign.
    EXPECT_GT(floorLog.last.relativeVelocity.y, 4.0f);
    EXPECT_LT(floorLog.last.GetContact(0).normal.y, -0.99f);
    EXPECT_EQ(seen.rigidbody, nullptr) << "the floor has no body";
    EXPECT_EQ(floorLog.last.rigidbody, &ball);

    // Lifted clear and dropped again: a new contact begins.
    ball.GetTransform().SetPosition({0, 3, 0});
    Step(120);
    EXPECT_EQ(ballLog.collisions, (Names{"Floor", "Floor"}));
}

TEST_F(ColliderTest, NoCollisionEnterWithoutADynamicBody) {
    ContactLog& floorLog = Floor().AddComponent<ContactLog>();
    // The pair starts close enough to touch, as the last check confirms, so the empty logs come
    // from both being kinematic and not from the distance.
    engine::Rigidbody& a = Body("A", {0, 0.4f, 0});
    engine::Rigidbody& b = Body("B", {0.5f, 0.4f, 0});
    a.SetIsKinematic(true);
    b.SetIsKinematic(true);
    ContactLog& aLog = a.GetGameObject().AddComponent<ContactLog>();
    Step(10);
    EXPECT_TRUE(aLog.collisions.empty()) << "kinematic against kinematic and static";
    EXPECT_TRUE(floorLog.collisions.empty());
    // The same pair with one of them dynamic does touch.
    b.SetIsKinematic(false);
    Step(10);
    EXPECT_EQ(aLog.collisions, Names{"B"});
}

struct TriggerCase {
    const char* what;
    bool triggerHasBody;
    bool otherHasBody;
    bool fires;
};

TEST_F(ColliderTest, TriggerEnterNeedsATriggerAndABody) {
    // A single body on either side is enough, even a kinematic one; the only silent row is the one
    // with no body at all.
    const TriggerCase cases[] = {
        {"static trigger, static collider", false, false, false},
        {"static trigger, kinematic body", false, true, true},
        {"kinematic trigger, static collider", true, false, true},
        {"kinematic trigger, kinematic body", true, true, true},
    };
    float z = 0.0f;
    for (const TriggerCase& c : cases) {
        engine::GameObject& zone = StaticBox("Zone", {0, 5, z}, {2, 2, 2});
        zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        if (c.triggerHasBody) zone.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        // The centres are 0.5 apart, so the boxes overlap from the start and the enter callback
        // needs no movement.
        engine::GameObject& other = StaticBox("Other", {0.5f, 5, z}, {1, 1, 1});
        if (c.otherHasBody) other.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        ContactLog& zoneLog = zone.AddComponent<ContactLog>();
        ContactLog& otherLog = other.AddComponent<ContactLog>();
        Step(5);
        EXPECT_EQ(zoneLog.triggers, c.fires ? Names{"Other"} : Names{}) << c.what;
        EXPECT_EQ(otherLog.triggers, c.fires ? Names{"Zone"} : Names{}) << c.what;
        EXPECT_TRUE(zoneLog.collisions.empty() && otherLog.collisions.empty()) << c.what;
        // Each case is built 10 further along, out of reach of the boxes left by earlier ones.
        z += 10.0f;
    }
}

TEST_F(ColliderTest, TriggerLetsBodiesThroughAndReportsEachEntry) {
    Floor();
    engine::GameObject& zone = StaticBox("Zone", {0, 3, 0}, {4, 1, 4});
    zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    ContactLog& zoneLog = zone.AddComponent<ContactLog>();
    // The zone spans heights 2.5 to 3.5 and the ball comes to rest with its top at 1, so it
    // crosses the zone completely and enters it once.
    engine::Rigidbody& ball = Ball("Ball", {0, 6, 0});
    ContactLog& ballLog = ball.GetGameObject().AddComponent<ContactLog>();
    Step(120);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f) << "fell through the trigger";
    EXPECT_EQ(zoneLog.triggers, Names{"Ball"});
    EXPECT_EQ(ballLog.triggers, Names{"Zone"});
    EXPECT_EQ(ballLog.collisions, Names{"Floor"});
}

TEST_F(ColliderTest, DisabledCollidersLeaveTheWorldAndComeBack) {
    engine::GameObject& floor = Floor();
    auto* floorCollider = floor.GetComponent<engine::BoxCollider>();
    engine::Rigidbody& ball = Ball("Ball", {0, 2, 0});
    floorCollider->SetEnabled(false);
    Step(45);
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f) << "no floor while it is disabled";
    floorCollider->SetEnabled(true);
    ball.GetTransform().SetPosition({0, 2, 0});
    // The speed gained in the fall is cleared as well, so that the ball drops afresh from rest.
    ball.SetVelocity({0, 0, 0});
    Step(90);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
    // A body whose own collider is disabled falls through.
    ball.GetGameObject().GetComponent<engine::SphereCollider>()->SetEnabled(false);
    Step(30);
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f);
}

// Destroys the balls it touches, at once, from inside the callback.
struct Crusher : engine::Component {
    void OnCollisionEnter(const engine::Collision& collision) override {
        // The crusher also lands on the floor, which must survive.
        if (collision.gameObject->Name() != "Ball") return;
        ++hits;
        // The other object is gone once this returns, so nothing reached through the collision may
        // be used after it.
        engine::DestroyImmediate(*collision.gameObject);
    }
    int hits = 0;
};

TEST_F(ColliderTest, ObjectsDestroyedMidContactLeaveNothingBehind) {
    Floor();
    std::vector<engine::Ref<engine::GameObject>> balls;
    for (int i = 0; i < 4; ++i) {
        // At 1.5 apart, balls of diameter 1 do not touch each other, and at height 0.5 they start
        // out resting on the floor.
        engine::Rigidbody& ball = Ball("Ball", {static_cast<float>(i) * 1.5f, 0.5f, 0});
        ball.GetGameObject().AddComponent<ContactLog>();
        balls.emplace_back(ball.GetGameObject());
    }
    Step(30);
    // Deferred destroy while resting on the floor, and destroy straight after a step.
    engine::Destroy(*balls[0]);
    // The deferred destroy needs this frame to take effect; the immediate one below does not.
    Step();
    engine::DestroyImmediate(*balls[1]);
    Step(10);
    EXPECT_FALSE(balls[0]);
    EXPECT_FALSE(balls[1]);
    // Four balls less two; the floor has no rigidbody and is not counted.
    EXPECT_EQ(World().BodyCount(), 2);
    // A callback that destroys the other side before that side hears of the contact.
    engine::Rigidbody& crusher = Body("Crusher", {3, 3, 0});
    Crusher& crush = crusher.GetGameObject().AddComponent<Crusher>();
    // Falling at x = 3, the crusher meets only the third ball; the fourth is at 4.5.
    Step(60);
    EXPECT_FALSE(balls[2]);
    EXPECT_EQ(crush.hits, 1);
    // The third ball has left and the crusher has joined, so the count is again 2.
    EXPECT_EQ(World().BodyCount(), 2);
}

TEST_F(ColliderTest, CollisionMatrixAndLayerChangesDecideWhoTouches) {
    constexpr int PIECES = 9;
    constexpr int GHOSTS = 10;
    World().IgnoreLayerCollision(PIECES, GHOSTS);
    // Asked with the layers swapped: the matrix is symmetric.
    EXPECT_TRUE(World().GetIgnoreLayerCollision(GHOSTS, PIECES));
    engine::GameObject& shelf = StaticBox("Shelf", {0, -0.5f, 0}, {4, 1, 4});
    shelf.SetLayer(PIECES);
    engine::Rigidbody& ghost = Ball("Ghost", {0, 1, 0});
    ghost.GetGameObject().SetLayer(GHOSTS);
    // Left on its initial layer, which does collide with that of the ground, so this ball stays up
    // while the ghost falls.
    engine::Rigidbody& piece = Ball("Piece", {5, 1, 0});
    engine::GameObject& ground = StaticBox("Ground", {5, -0.5f, 0}, {4, 1, 4});
    ground.SetLayer(PIECES);
    Step(60);
    EXPECT_LT(ghost.GetTransform().Position().y, -1.0f) << "its layer ignores the shelf's";
    EXPECT_NEAR(piece.GetTransform().Position().y, 0.5f, 0.05f);
    // Moving the piece to the ignored layer at run time drops it through.
    piece.GetGameObject().SetLayer(GHOSTS);
    // A body at rest may have fallen asleep, and a sleeping body stays where it is even when
    // nothing holds it up any more.
    piece.WakeUp();
    Step(60);
    EXPECT_LT(piece.GetTransform().Position().y, -1.0f);
    // Collisions switched back on apply to bodies already in the world.
    World().IgnoreLayerCollision(PIECES, GHOSTS, false);
    ghost.GetTransform().SetPosition({0, 1, 0});
    ghost.SetVelocity({0, 0, 0});
    Step(60);
    EXPECT_NEAR(ghost.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(ColliderTest, CallbacksGoOnlyToActiveEnabledComponents) {
    Floor();
    engine::Rigidbody& ball = Ball("Ball", {0, 2, 0});
    // Two logs on one object, so the enabled flag is the only difference between them.
    ContactLog& off = ball.GetGameObject().AddComponent<ContactLog>();
    ContactLog& on = ball.GetGameObject().AddComponent<ContactLog>();
    off.SetEnabled(false);
    Step(60);
    EXPECT_TRUE(off.collisions.empty());
    EXPECT_EQ(on.collisions, Names{"Floor"});
}

}  // namespace
