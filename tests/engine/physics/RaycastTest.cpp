// Scene queries: ray casts (nearest, all, masks, triggers, rays starting inside a collider)
// and overlap spheres, plus the shapes they see (scale, shared hulls).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/ConvexHull.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Ray;
using engine::Vector3;

// Tests that use the row call Row() first and then read its three pointers. Each box reaches half
// a unit either side of its centre, so along z the faces lie at 1.5 and 2.5, 4.5 and 5.5, 7.5 and
// 8.5. The distances expected below come from these numbers.
class RaycastTest : public physics_test::PhysicsScene {
protected:
    // Three unit boxes on the z axis at z = 2, 5 and 8; the middle one is a trigger on layer 4.
    void Row() {
        near_ = &StaticBox("Near", {0, 0, 2}, {1, 1, 1});
        middle_ = &StaticBox("Middle", {0, 0, 5}, {1, 1, 1});
        middle_->SetLayer(4);
        middle_->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        // Only the far box gets a Rigidbody, so a hit can be checked both with a body and without
        // one.
        far_ = &Body("Far", {0, 0, 8}).GetGameObject();
        // Without gravity the far box stays in line with the ray even if a test steps the world.
        far_->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    }

    // Non-owning, and null until Row() has run.
    engine::GameObject* near_ = nullptr;
    engine::GameObject* middle_ = nullptr;
    engine::GameObject* far_ = nullptr;
};

TEST_F(RaycastTest, NearestHitReportsPointNormalDistanceAndOwner) {
    Row();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), near_);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The near box is a collider without a body, so the hit has no rigidbody and its transform is
    // the collider's own.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &near_->GetTransform());
    // From beyond the near box the far body is the nearest solid hit; it reports its body.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 6}, {0, 0, 1}), hit));
    // The ray starts at z = 6, already past the trigger's far face at 5.5, so the next face is the
    // far box's at 7.5.
    EXPECT_EQ(&hit.collider->GetGameObject(), far_);
    EXPECT_EQ(hit.rigidbody, far_->GetComponent<engine::Rigidbody>());
    // The near face is 1.5 away, so a reach of 1.4 ends just short of it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1.4f)) << "stops at max distance";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100.0f));
}

TEST_F(RaycastTest, AColliderAloneIsHitThroughWhateverLiesInFrontOfIt) {
    Row();
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    auto& farCollider = *far_->GetComponent<engine::BoxCollider>();
    // A collider's own Raycast tests that collider alone: the near and middle boxes stand in the
    // way and are ignored. The distance is 8 - 0.5 = 7.5.
    ASSERT_TRUE(farCollider.Raycast(ray, hit, 100.0f));
    EXPECT_EQ(hit.collider, &farCollider);
    EXPECT_EQ(hit.rigidbody, far_->GetComponent<engine::Rigidbody>());
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_TRUE(middle_->GetComponent<engine::BoxCollider>()->Raycast(ray, hit, 100.0f)) << "a trigger too";
    EXPECT_FALSE(farCollider.Raycast(ray, hit, 7.0f)) << "beyond the max distance";
    EXPECT_FALSE(farCollider.Raycast(Ray({3, 0, 0}, {0, 0, 1}), hit, 100.0f));
    // There is no step between this move and the next cast, so the query itself has to pick up the
    // new transform.
    far_->GetTransform().SetPosition({3, 0, 8});
    EXPECT_TRUE(farCollider.Raycast(Ray({3, 0, 0}, {0, 0, 1}), hit, 100.0f)) << "a move by code is seen";
    // The same ray hit a moment ago, so only the deactivation can make it miss.
    far_->SetActive(false);
    EXPECT_FALSE(farCollider.Raycast(Ray({3, 0, 0}, {0, 0, 1}), hit, 100.0f));
}

TEST_F(RaycastTest, RayStartingInsideAColliderDoesNotHitIt) {
    Row();
    RaycastHit hit;
    // The ray starts at the centre of the near box, which must not count, and Ignore drops the
    // trigger in the middle. That leaves the far face at 7.5 - 2 = 5.5.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 2}, {0, 0, 1}), hit, 100.0f, Physics::ALL_LAYERS,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(&hit.collider->GetGameObject(), far_);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    // Going back from z = 8 by 0.4 ends at 7.6, before the face at 7.5, so the ray never leaves
    // the box it started in.
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, 8}, {0, 0, -1}), 0.4f).empty()) << "inside the far box only";
}

TEST_F(RaycastTest, LayerMasksAndTriggerInteractionFilterHits) {
    Row();
    // Keeps the order of the hits, so the comparisons below check the sorting as well as the
    // filtering.
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits) out.push_back(h.collider->GetGameObject().Name());
        return out;
    };
    Ray ray({0, 0, 0}, {0, 0, 1});
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(Physics::RaycastAll(ray)), (Names{"Near", "Middle", "Far"})) << "nearest first, triggers by default";
    EXPECT_EQ(names(Physics::RaycastAll(ray, 100.0f, Physics::ALL_LAYERS, QueryTriggerInteraction::Ignore)),
              (Names{"Near", "Far"}));
    EXPECT_EQ(names(Physics::RaycastAll(ray, 100.0f, 1 << 4)), Names{"Middle"});
    // Everything but layer 0. Near and Far were never given a layer and sit on that one, so only
    // the trigger on layer 4 is left.
    EXPECT_EQ(names(Physics::RaycastAll(ray, 100.0f, ~(1 << 0))), Names{"Middle"});
    // The world's setting decides for casts that don't say what to do with triggers. An explicit
    // Collide, as two checks further down, overrides it.
    World().SetQueriesHitTriggers(false);
    EXPECT_EQ(names(Physics::RaycastAll(ray)), (Names{"Near", "Far"}));
    EXPECT_EQ(names(Physics::RaycastAll(ray, 100.0f, Physics::ALL_LAYERS, QueryTriggerInteraction::Collide)),
              (Names{"Near", "Middle", "Far"}));
    // The layer is read from the object when it changes.
    near_->SetLayer(Physics::IGNORE_RAYCAST_LAYER);
    // The default mask leaves out the ignore-raycast layer, which removes Near. Middle is missing
    // too because the world still has triggers switched off for queries.
    EXPECT_EQ(names(Physics::RaycastAll(ray)), Names{"Far"});
}

TEST_F(RaycastTest, OverlapSphereFindsCollidersTouchingOrInside) {
    Row();
    // Sorted by name so that the checks don't depend on the order in which the colliders are
    // found.
    auto found = [](Vector3 center, float radius, int mask = Physics::ALL_LAYERS) {
        std::vector<std::string> out;
        for (engine::Collider* c : Physics::OverlapSphere(center, radius, mask)) out.push_back(c->GetGameObject().Name());
        std::sort(out.begin(), out.end());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(found({0, 0, 2}, 0.1f), Names{"Near"}) << "inside";
    // The centre is 1.0 from both the near box's back face at 2.5 and the middle box's front face
    // at 4.5, so a radius of 1.1 reaches both and 0.4 reaches neither.
    EXPECT_EQ(found({0, 0, 3.5f}, 1.1f), (Names{"Middle", "Near"}));
    EXPECT_EQ(found({0, 0, 3.5f}, 1.1f, 1 << 4), Names{"Middle"});
    EXPECT_TRUE(found({0, 0, 3.5f}, 0.4f).empty()) << "between the boxes";
    EXPECT_TRUE(found({0, 3, 0}, 1.0f).empty());
    // A sphere of radius zero finds nothing, even at the very centre of a box.
    EXPECT_TRUE(found({0, 0, 2}, 0.0f).empty());
}

TEST_F(RaycastTest, QueriesSeeMovesAndScalesMadeByCodeBeforeTheNextStep) {
    engine::GameObject& box = StaticBox("Box", {0, 0, 2}, {1, 1, 1});
    // Lets the world take in the first pose, so the cast below fails if it still uses that one.
    Step();
    box.GetTransform().SetPosition({0, 0, 10});
    box.GetTransform().SetLocalScale({1, 1, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    // Scaled by 4 along z, the box reaches 2 either side of its centre: 10 - 2 = 8.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    engine::Bounds bounds = box.GetComponent<engine::BoxCollider>()->GetBounds();
    EXPECT_NEAR(bounds.Size().z, 4.0f, 1e-3f);
}

TEST_F(RaycastTest, RepeatedQueriesOfABodyFollowEachMoveAndLayerChange) {
    engine::Rigidbody& body = Body("Body", {0, 0, 8});
    body.SetUseGravity(false);
    Step();
    // Returns -1 for a miss, which no real hit distance can be.
    auto distance = [](int mask = Physics::ALL_LAYERS) {
        RaycastHit hit;
        return Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f, mask) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 7.5f, 1e-3f);
    // The same cast with nothing changed in between must give the same answer.
    EXPECT_NEAR(distance(), 7.5f, 1e-3f);
    body.GetTransform().SetPosition({0, 0, 12});
    EXPECT_NEAR(distance(), 11.5f, 1e-3f);
    body.GetTransform().SetLocalScale({1, 1, 3});
    // Three times as long, the box reaches 1.5 towards the ray: 12 - 1.5 = 10.5.
    EXPECT_NEAR(distance(), 10.5f, 1e-3f);
    body.GetGameObject().SetLayer(4);
    EXPECT_LT(distance(~(1 << 4)), 0.0f) << "a layer change alone is seen";
    Step();
    body.GetTransform().SetPosition({0, 0, 6});
    // The scale of 3 still applies, so the face is at 6 - 1.5 = 4.5.
    EXPECT_NEAR(distance(), 4.5f, 1e-3f) << "a move right after a step is seen";
}

TEST_F(RaycastTest, ChildCollidersOfABodyAreHitAndMoveAsOne) {
    Floor();
    engine::GameObject& cart = engine::GameObject::Create("Cart");
    cart.GetTransform().SetPosition({0, 3, 0});
    engine::GameObject& left = engine::GameObject::Create("Left", cart.GetTransform());
    left.GetTransform().SetLocalPosition({-1, 0, 0});
    left.AddComponent<engine::BoxCollider>();
    engine::GameObject& right = engine::GameObject::Create("Right", cart.GetTransform());
    right.GetTransform().SetLocalPosition({1, 0, 0});
    // The second vector is the box's centre within its object. It lifts the top to 3 + 0.5 + 0.5 =
    // 4, while the left box's top stays at 3.5.
    auto& rightCollider = right.AddComponent<engine::BoxCollider>(Vector3{1, 1, 1}, Vector3{0, 0.5f, 0});
    // Added after the children's colliders, so the body has to gather the ones that already exist
    // below it.
    engine::Rigidbody& body = cart.AddComponent<engine::Rigidbody>();
    EXPECT_EQ(body.AttachedColliders().size(), 2u);
    EXPECT_EQ(rightCollider.AttachedRigidbody(), &body);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({1, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, &rightCollider);
    EXPECT_EQ(hit.rigidbody, &body);
    // The hit names the child's collider but the body's transform, so code that wants the child
    // must go through the collider.
    EXPECT_EQ(hit.transform, &cart.GetTransform());
    EXPECT_NEAR(hit.point.y, 4.0f, 1e-3f) << "the right box is raised by its centre";
    ASSERT_TRUE(left.GetComponent<engine::BoxCollider>()->Raycast(Ray({-1, 10, 0}, {0, -1, 0}), hit, 100.0f));
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f) << "one collider of a body, at its own place";
    EXPECT_FALSE(rightCollider.Raycast(Ray({-1, 10, 0}, {0, -1, 0}), hit, 100.0f));
    Step(120);
    // The cart fell onto the floor as one rigid piece, children and all.
    EXPECT_LT(cart.GetTransform().Position().y, 1.5f);
    EXPECT_GT(left.GetComponent<engine::BoxCollider>()->GetBounds().Min().y, -0.05f) << "rests on the floor";
    EXPECT_GT(rightCollider.GetBounds().Min().y, -0.05f);
    // The boxes sit at -1 and 1 in the cart, and their distance of 2 holds however the cart tilts
    // on landing.
    EXPECT_NEAR(Vector3::Distance(left.GetTransform().Position(), right.GetTransform().Position()), 2.0f, 1e-3f);
}

TEST_F(RaycastTest, MeshCollidersShareOneHullPerMeshAndKeepTheirOwnScale) {
    auto mesh = std::make_shared<engine::Mesh>("cube");
    std::vector<Vector3> corners;
    // The three low bits of i choose the sign on x, y and z. For i = 3 the first two are set,
    // which gives (0.5, 0.5, -0.5).
    for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    corners.push_back({0, 0, 0});    // interior: not a corner of the hull
    corners.push_back(corners[3]);   // repeated
    mesh->SetVertices(corners);
    std::shared_ptr<const engine::Mesh> shared = mesh;
    auto& small = engine::GameObject::Create("Small").AddComponent<engine::MeshCollider>(shared);
    engine::GameObject& bigObject = engine::GameObject::Create("Big");
    bigObject.GetTransform().SetPosition({0, 0, 10});
    bigObject.GetTransform().SetLocalScale({2, 2, 2});
    auto& big = bigObject.AddComponent<engine::MeshCollider>(shared);
    // Both colliders point to the same hull although one is scaled by 2, so scale must never be
    // written into the hull.
    EXPECT_EQ(small.Hull(), big.Hull());
    EXPECT_EQ(small.Hull()->PointCount(), 8);
    RaycastHit hit;
    // Starts beyond the small cube. The big one's face is at 10 - 2 * 0.5 = 9, which is 4 away,
    // less the margin.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 5}, {0, 0, 1}), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &bigObject);
    // The hull keeps Bullet's collision margin (0.04) around the points.
    EXPECT_NEAR(hit.distance, 4.0f - 0.04f, 0.01f);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 4.5f - 0.04f, 0.01f);
    // A collider given no mesh takes its renderer's.
    engine::GameObject& drawn = engine::GameObject::Create("Drawn");
    drawn.AddComponent<engine::MeshRenderer>(mesh);
    // The renderer is already on the object when the collider is added, and its mesh leads to the
    // same shared hull.
    EXPECT_EQ(drawn.AddComponent<engine::MeshCollider>().Hull(), small.Hull());
    // A changed mesh is a new hull.
    mesh->SetVertices(std::vector<Vector3>(corners.begin(), corners.begin() + 8));
    // The eight points kept are the same corners as before, so it is the change to the mesh, not a
    // different shape, that calls for a new hull.
    EXPECT_NE(World().HullFor(shared), small.Hull());
}

}  // namespace
