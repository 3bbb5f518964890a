// The nearest hit of a ray is the first of all its hits, whatever lies around it: a settled
// heap of hulls, boxes and balls, masks and triggers, rays from inside and from afar.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/physics/ConvexHull.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Ray;
using engine::Vector3;

// Drops sixty mixed bodies onto the floor, then sends 400 rays through the result and asks two
// queries about each one. Raycast gives a single hit and RaycastAll gives a list whose front is
// taken as the nearest, so the slower query serves as the reference for the faster one. Fixed
// seeding makes a failing ray number repeatable.
class NearestRayTest : public physics_test::PhysicsScene {};

TEST_F(NearestRayTest, NearestHitIsTheFirstOfAllHits) {
    constexpr int GHOSTS = 5;
    Floor();
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> u(-1, 1);
    std::vector<Vector3> points;
    for (int i = 0; i < 30; ++i) points.push_back(Vector3{u(rng), u(rng), u(rng)}.Normalized() * 0.5f);
    auto hull = engine::ConvexHull::FromPoints(points);
    for (int i = 0; i < 60; ++i) {
        // Start heights climb from 1 to 3.95 over a square of side 6, so the bodies land on top of
        // one another.
        const Vector3 at{3 * u(rng), 1 + static_cast<float>(i) * 0.05f, 3 * u(rng)};
        engine::Rigidbody* body = nullptr;
        if (i % 3 == 0) {
            engine::GameObject& object = engine::GameObject::Create("Hull");
            object.GetTransform().SetPosition(at);
            object.AddComponent<engine::MeshCollider>(hull);
            body = &object.AddComponent<engine::Rigidbody>();
        } else {
            body = i % 3 == 1 ? &Body("Box", at, {0.6f, 0.4f, 0.8f}) : &Ball("Ball", at, 0.3f);
        }
        // Seven and eleven share no factor with three, so hulls, boxes and balls alike get the
        // ghost layer and the trigger flag.
        if (i % 7 == 0) body->GetGameObject().SetLayer(GHOSTS);
        if (i % 11 == 0) body->GetComponent<engine::Collider>()->SetIsTrigger(true);
    }
    Step(240);
    const int masks[] = {Physics::ALL_LAYERS, ~(1 << GHOSTS)};
    const QueryTriggerInteraction triggers[] = {QueryTriggerInteraction::Collide, QueryTriggerInteraction::Ignore};
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        // From above, sideways and from inside the heap.
        const Vector3 origin{4 * u(rng), i % 4 == 0 ? 1.0f : 6 * (u(rng) + 1), 4 * u(rng)};
        // On even rays the downward part is at least as large as either sideways part, which aims
        // them at the ground; odd rays go any way.
        const Ray ray(origin, {u(rng), i % 2 == 0 ? -1.0f : u(rng), u(rng)});
        // The mask changes with each ray and the trigger setting with every second one, so four
        // rays in a row cover the four combinations.
        const int mask = masks[i % 2];
        const QueryTriggerInteraction trigger = triggers[(i / 2) % 2];
        RaycastHit nearest;
        const bool hit = Physics::Raycast(ray, nearest, 20.0f, mask, trigger);
        // Takes the same arguments as the call above, so a difference can only come from how the
        // hits are searched.
        const std::vector<RaycastHit> all = Physics::RaycastAll(ray, 20.0f, mask, trigger);
        ASSERT_EQ(hit, !all.empty()) << "ray " << i;
        if (!hit) continue;
        ++hits;
        EXPECT_EQ(nearest.collider, all.front().collider) << "ray " << i;
        EXPECT_FLOAT_EQ(nearest.distance, all.front().distance) << "ray " << i;
    }
    // Misses skip the comparison of collider and distance, so more than half of the rays have to
    // hit for the test to mean anything.
    EXPECT_GT(hits, 200) << "most rays meet the heap";
}

}  // namespace
