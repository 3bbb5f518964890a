#include "engine/render/ShadowFit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A camera 10 above the origin looking straight down, seeing about +-5.8 of a large floor.
class ShadowFitTest : public ::testing::Test {
protected:
    ShadowFitTest() {
        Matrix4x4 cameraToWorld = Matrix4x4::TRS({0, 10, 0}, Quaternion::Euler(90, 0, 0), Vector3::One());
        Matrix4x4 viewProjection = Matrix4x4::Perspective(60.0f, 1.0f, 0.3f, 40.0f) * cameraToWorld.Inverse();
        input.view = Frustum(viewProjection);
        input.viewCorners = ViewVolumeCorners(viewProjection.Inverse());
        input.receivers = Bounds({0, -0.05f, 0}, {100, 0.1f, 100});
        input.lightRotation = Quaternion::Euler(60, 0, 0);
    }

    static bool InsideClip(const Matrix4x4& m, Vector3 p) {
        Vector3 c = m.MultiplyPoint(p);
        return std::fabs(c.x) <= 1.0f && std::fabs(c.y) <= 1.0f && std::fabs(c.z) <= 1.0f;
    }

    ShadowFitInput input;
};

TEST_F(ShadowFitTest, CoversTheSeenFloorTightlyAndTheCastersAboveIt) {
    // Both throw their shadows into the seen area (the light leans towards +z by 30 degrees).
    std::vector<Bounds> casters{Bounds({2, 1, 2}, Vector3::One()), Bounds({-4, 3, 1}, Vector3::One())};
    ShadowVolume volume = FitShadowVolume(input, casters);
    ASSERT_TRUE(volume.valid);
    for (Vector3 corner : {Vector3{5.7f, 0, 5.7f}, Vector3{-5.7f, 0, 5.7f}, Vector3{5.7f, 0, -5.7f}, Vector3{-5.7f, 0, -5.7f}}) {
        EXPECT_TRUE(InsideClip(volume.lightViewProjection, corner));
    }
    // Fitted to what is seen, not to the whole floor.
    EXPECT_FALSE(InsideClip(volume.lightViewProjection, {20, 0, 0}));
    EXPECT_LT(volume.texelSize, 16.0f / 2048.0f);
    for (const Bounds& caster : casters) EXPECT_TRUE(InsideClip(volume.lightViewProjection, caster.Max()));
    // A caster far up the light's path, shadowing the middle of the view, widens the depth range.
    casters.push_back(Bounds({0, 20, -11}, Vector3::One()));
    volume = FitShadowVolume(input, casters);
    EXPECT_TRUE(InsideClip(volume.lightViewProjection, {0, 20, -11}));
}

TEST_F(ShadowFitTest, InvalidWhenTheCameraSeesNoReceiver) {
    input.receivers = Bounds({50, 0, 50}, {4, 0.1f, 4});
    EXPECT_FALSE(FitShadowVolume(input, {Bounds({50, 1, 50}, Vector3::One())}).valid);
}

}  // namespace
}  // namespace engine
