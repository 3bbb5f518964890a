/*
 * Builds a root, middle and leaf hierarchy and checks that the matrix the cache returns for the
 * leaf maps points to the same world positions as the leaf's own transform. It then moves the root
 * to show that the cache answers from remembered parents until Clear is called, so a caller that
 * moves objects must clear it before reading again.
 */
#include "engine/render/WorldMatrixCache.h"

#include <gtest/gtest.h>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

TEST(WorldMatrixCacheTest, ChildMatricesAgreeWithTheTransformsWorldPose) {
    HeadlessHarness harness;
    GameObject& root = GameObject::Create("Root");
    root.GetTransform().SetPosition({1, 2, 3});
    root.GetTransform().SetEulerAngles({0, 90, 0});
    root.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& middle = GameObject::Create("Middle", root.GetTransform());
    middle.GetTransform().SetLocalPosition({0, 1, 0});
    middle.GetTransform().SetLocalEulerAngles({30, 0, 0});
    GameObject& leaf = GameObject::Create("Leaf", middle.GetTransform());
    leaf.GetTransform().SetLocalPosition({0.5f, 0, 1});
    WorldMatrixCache cache;
    // The second pass asks again with the parents already stored, so a freshly built matrix and
    // one built from remembered parents are both compared.
    for (int pass = 0; pass < 2; ++pass) {
        Matrix4x4 world = cache.Get(leaf.GetTransform());
        for (Vector3 p : {Vector3::Zero(), Vector3{1, 0, 0}, Vector3{0.2f, -0.4f, 0.9f}}) {
            Vector3 expected = leaf.GetTransform().TransformPoint(p);
            Vector3 actual = world.MultiplyPoint3x4(p);
            EXPECT_NEAR(actual.x, expected.x, 1e-4f);
            EXPECT_NEAR(actual.y, expected.y, 1e-4f);
            EXPECT_NEAR(actual.z, expected.z, 1e-4f);
        }
    }
    // Within a frame the parents are remembered; a new frame sees moves.
    root.GetTransform().SetPosition({10, 0, 0});
    // The root's x went from 1 to 10, but its remembered matrix still says 1, so the cached leaf
    // lies 9 short of the real one.
    EXPECT_NEAR(cache.Get(leaf.GetTransform()).GetPosition().x, leaf.GetTransform().Position().x - 9.0f, 1e-4f);
    cache.Clear();
    EXPECT_NEAR(cache.Get(leaf.GetTransform()).GetPosition().x, leaf.GetTransform().Position().x, 1e-4f);
}

}  // namespace
}  // namespace engine
