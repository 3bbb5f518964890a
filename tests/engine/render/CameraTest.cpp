/*
 * Checks the conversions between world, screen and viewport space, and the rays through screen
 * points, with one camera 15 units up that looks straight down on a 1080 by 1920 screen. Ground
 * level is thus at depth 15, so most expected values can be worked out by hand. The fixture's
 * tests run once in perspective and once in orthographic projection, chosen by a bool parameter.
 * They compare a conversion with hand figures, with its inverse or with a newly made camera. The
 * last test builds its own harness and checks how the main camera is picked.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// The tolerance holds for each axis alone. For screen points it therefore covers pixels in x and y
// but depth in z.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::TestWithParam<bool> {
protected:
    CameraTest() {
        Screen::SetSize(1080, 1920);
        GameObject& object = GameObject::Create("Camera");
        // Straight down over the origin: screen right is +x, screen up is +z.
        object.GetTransform().SetPosition({0.0f, 15.0f, 0.0f});
        object.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        camera = &object.AddComponent<Camera>();
        camera->orthographic = GetParam();
        camera->orthographicSize = 8.0f;
    }

    // Members are built before the constructor body runs, so the harness already exists when that
    // body sizes the screen and creates the camera object.
    HeadlessHarness harness;
    Camera* camera = nullptr;
};

TEST_P(CameraTest, ScreenToWorldAndBackAtSeveralDepths) {
    for (float depth : {0.5f, 3.0f, 15.0f, 40.0f}) {
        for (Vector3 screen : {Vector3{0, 0, depth}, Vector3{1080, 1920, depth}, Vector3{217, 1500, depth}}) {
            Vector3 world = camera->ScreenToWorldPoint(screen);
            // The slack grows with depth beyond 1: 0.002 at depth 0.5, but 0.08 at depth 40.
            ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-3f * std::max(1.0f, depth));
            // The depth is the distance below the camera along its forward axis.
            EXPECT_NEAR(world.y, 15.0f - depth, 1e-3f);
        }
    }
}

TEST_P(CameraTest, ScreenAxesFollowTheTopDownView) {
    Vector3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    ExpectNear(centre, {540.0f, 960.0f, 15.0f}, 1e-2f);
    Vector3 corner = camera->ScreenToWorldPoint({1080.0f, 1920.0f, 15.0f});
    EXPECT_GT(corner.x, 0.0f);
    EXPECT_GT(corner.z, 0.0f);
    // A tall screen sees more depth than width.
    EXPECT_NEAR(corner.z / corner.x, 1920.0f / 1080.0f, 1e-3f);
    // An orthographic size is half the view height at any depth, so 8. In perspective the half
    // height grows with depth: 15 * tan(30) is about 8.66, which relies on the camera's default
    // field of view being 60 degrees.
    float expectedHalfDepth = GetParam() ? 8.0f : 15.0f * std::tan(30.0f * Mathf::DEG2RAD);
    EXPECT_NEAR(corner.z, expectedHalfDepth, 1e-3f);
}

TEST_P(CameraTest, ViewportAndScreenAgreeOverTheCameraRectangle) {
    // The rectangle is in fractions of the screen: x 0.25 * 1080 = 270, y 0.5 * 1920 = 960, width
    // 540 and height 0.25 * 1920 = 480.
    camera->rect = Rect(0.25f, 0.5f, 0.5f, 0.25f);
    EXPECT_EQ(camera->PixelRect(), Rect(270.0f, 960.0f, 540.0f, 480.0f));
    ExpectNear(camera->ViewportToScreenPoint({0.0f, 0.0f, 7.0f}), {270.0f, 960.0f, 7.0f}, 1e-3f);
    ExpectNear(camera->ViewportToScreenPoint({1.0f, 1.0f, 7.0f}), {810.0f, 1440.0f, 7.0f}, 1e-3f);
    // Viewport coordinates are relative to the rectangle: (540 - 270) / 540 and (1200 - 960) / 480
    // are both 0.5. Depth passes through unchanged.
    ExpectNear(camera->ScreenToViewportPoint({540.0f, 1200.0f, 2.0f}), {0.5f, 0.5f, 2.0f}, 1e-5f);
    Vector3 world{1.5f, 2.0f, -0.75f};
    ExpectNear(camera->ScreenToViewportPoint(camera->WorldToScreenPoint(world)), camera->WorldToViewportPoint(world),
               1e-4f);
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f);
    EXPECT_NEAR(camera->Aspect(), 540.0f / 480.0f, 1e-5f);
}

TEST_P(CameraTest, RayThroughAScreenPointMeetsTheWorldPointsUnderIt) {
    Vector3 screen{300.0f, 1700.0f, 0.0f};
    Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(ray.origin.y, 15.0f - camera->nearClipPlane, 1e-4f);
    for (float depth : {2.0f, 15.0f, 20.0f}) {
        Vector3 target = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
        // In perspective, depth is not the distance along a slanted ray, so the target is
        // projected onto the unit direction. A target off the ray would differ from the point
        // found there.
        float along = Vector3::Dot(target - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), target, 1e-3f);
    }
}

TEST_P(CameraTest, TargetTextureSetsThePixelRectAndAspect) {
    camera->targetTexture = std::make_shared<RenderTexture>(300, 200);
    EXPECT_EQ(camera->PixelRect(), Rect(0.0f, 0.0f, 300.0f, 200.0f));
    EXPECT_NEAR(camera->Aspect(), 1.5f, 1e-6f);
    ExpectNear(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}), {150.0f, 100.0f, 15.0f}, 1e-2f);
}

TEST_P(CameraTest, ProjectionsFollowEveryChangeOfTheCameraAndTheScreen) {
    // A camera made afresh from the same settings has nothing remembered to go stale.
    auto expectLikeFresh = [this](const char* change) {
        GameObject& object = GameObject::Create("Fresh");
        object.GetTransform().SetPosition(camera->GetTransform().Position());
        object.GetTransform().SetRotation(camera->GetTransform().Rotation());
        Camera& fresh = object.AddComponent<Camera>();
        // The camera's rect and target texture are not copied, so this comparison holds only while
        // both keep their defaults.
        fresh.orthographic = camera->orthographic;
        fresh.orthographicSize = camera->orthographicSize;
        fresh.fieldOfView = camera->fieldOfView;
        fresh.nearClipPlane = camera->nearClipPlane;
        fresh.farClipPlane = camera->farClipPlane;
        for (Vector3 point : {Vector3{2.0f, 0.0f, 3.0f}, Vector3{-4.0f, 1.0f, -6.0f}}) {
            SCOPED_TRACE(change);
            ExpectNear(camera->WorldToScreenPoint(point), fresh.WorldToScreenPoint(point), 1e-3f);
        }
        Destroy(object);
    };
    // Projecting once before any change gives the camera a chance to remember its matrices. The
    // changes below add up; none is undone.
    const Vector3 before = camera->WorldToScreenPoint({2.0f, 0.0f, 3.0f});
    camera->GetTransform().SetPosition({1.0f, 15.0f, 0.0f});
    expectLikeFresh("moved");
    // The camera moved from x 0 to 1, so the point at x 2 is now one unit to its right instead of
    // two.
    EXPECT_LT(camera->WorldToScreenPoint({2.0f, 0.0f, 3.0f}).x, before.x);
    camera->GetTransform().SetEulerAngles({90.0f, 90.0f, 0.0f});
    expectLikeFresh("turned");
    // Both zoom settings change because each projection uses only one of them.
    camera->fieldOfView = 30.0f;
    camera->orthographicSize = 4.0f;
    expectLikeFresh("zoomed");
    camera->farClipPlane = 20.0f;
    camera->nearClipPlane = 1.0f;
    expectLikeFresh("clip planes");
    Screen::SetSize(1080, 1080);
    expectLikeFresh("square screen");
}

INSTANTIATE_TEST_SUITE_P(Projection, CameraTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Orthographic" : "Perspective";
                         });

TEST(CameraMainTest, IsTheFirstEnabledCameraOnAnActiveTaggedObject) {
    HeadlessHarness harness;
    EXPECT_EQ(Camera::Main(), nullptr);
    // Each of the first three cameras fails one condition: no tag, disabled component, inactive
    // object. They stay in the scene, so the final lookup must also pass over them.
    GameObject& untagged = GameObject::Create("Untagged");
    untagged.AddComponent<Camera>();
    GameObject& off = GameObject::Create("Off");
    off.SetTag("MainCamera");
    off.AddComponent<Camera>().SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetTag("MainCamera");
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& main = GameObject::Create("Main");
    main.SetTag("MainCamera");
    Camera& camera = main.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
}

}  // namespace
}  // namespace engine
