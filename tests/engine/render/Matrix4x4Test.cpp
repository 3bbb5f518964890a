/*
 * Checks how 4x4 matrices are composed, inverted and applied, then the bounds and frustum code
 * that takes such matrices as input. Expected values come mostly from small cases worked by hand.
 * They fix the conventions the rest relies on: the right operand acts first, the view looks along
 * +z, and depth runs from -1 at the near plane to 1 at the far plane.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/render/Bounds.h"
#include "engine/render/Frustum.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMoves) {
    Quaternion rotation = Quaternion::Euler(30.0f, 45.0f, 60.0f);
    Vector3 scale{2.0f, 0.5f, 3.0f};
    Vector3 position{1.0f, -2.0f, 5.0f};
    Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    for (Vector3 p : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0.3f, -0.7f, 2.0f}}) {
        ExpectNear(m.MultiplyPoint3x4(p), position + rotation * Vector3::Scale(scale, p));
        // A vector is scaled and rotated but not moved, so the position is absent here.
        ExpectNear(m.MultiplyVector(p), rotation * Vector3::Scale(scale, p));
    }
    ExpectNear(m.GetPosition(), position);
}

TEST(Matrix4x4Test, ProductAppliesRightOperandFirst) {
    Matrix4x4 move = Matrix4x4::Translate({1.0f, 0.0f, 0.0f});
    Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Turning +x about y by 90 degrees gives -z in the left-handed world.
    ExpectNear((move * turn).MultiplyPoint({1.0f, 0.0f, 0.0f}), {1.0f, 0.0f, -1.0f});
    // The move comes first here: x 1 becomes 2, and the turn carries (2, 0, 0) to (0, 0, -2). In
    // the other order the point turns to (0, 0, -1) and then moves to x 1.
    ExpectNear((turn * move).MultiplyPoint({1.0f, 0.0f, 0.0f}), {0.0f, 0.0f, -2.0f});
}

TEST(Matrix4x4Test, InverseUndoesTransformsAndProjections) {
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS({3, -1, 2}, Quaternion::Euler(10, 200, -35), {0.5f, 2.0f, 1.5f}),
        Matrix4x4::Perspective(60.0f, 0.5625f, 0.3f, 100.0f),
        Matrix4x4::Orthographic(-3.0f, 5.0f, -2.0f, 4.0f, -1.0f, 20.0f),
    };
    for (const Matrix4x4& m : cases) {
        Matrix4x4 product = m * m.Inverse();
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) EXPECT_NEAR(product(row, col), row == col ? 1.0f : 0.0f, 1e-4f);
        }
    }
    Matrix4x4 singular;
    EXPECT_EQ(singular.Inverse(), Matrix4x4{});
}

TEST(Matrix4x4Test, PerspectiveLooksAlongPlusZWithDepthFromMinusOneToOne) {
    float fov = 90.0f;
    Matrix4x4 p = Matrix4x4::Perspective(fov, 2.0f, 1.0f, 10.0f);
    // Depth is not linear between the planes at 1 and 10: a point at depth 4 already lands near
    // 0.67. That is why the check at depth 4 takes its expected z from the matrix itself.
    ExpectNear(p.MultiplyPoint({0.0f, 0.0f, 1.0f}), {0.0f, 0.0f, -1.0f});
    ExpectNear(p.MultiplyPoint({0.0f, 0.0f, 10.0f}), {0.0f, 0.0f, 1.0f});
    // At depth 4 a 90 degree view spans 4 up and 8 across (aspect 2).
    ExpectNear(p.MultiplyPoint({8.0f, 4.0f, 4.0f}), {1.0f, 1.0f, p.MultiplyPoint({0, 0, 4}).z});
    // The clip w holds the view depth, and MultiplyPoint divides by it. For (8, 4, 4) the clip x
    // is 8 / 2 = 4, and 4 / 4 gives 1.
    EXPECT_NEAR((p * Vector4(0.0f, 0.0f, 4.0f, 1.0f)).w, 4.0f, 1e-5f);
}

TEST(Matrix4x4Test, OrthographicMapsTheBoxToTheClipCube) {
    Matrix4x4 o = Matrix4x4::Orthographic(-3.0f, 5.0f, -2.0f, 4.0f, 1.0f, 21.0f);
    ExpectNear(o.MultiplyPoint({-3.0f, -2.0f, 1.0f}), {-1.0f, -1.0f, -1.0f});
    ExpectNear(o.MultiplyPoint({5.0f, 4.0f, 21.0f}), {1.0f, 1.0f, 1.0f});
    // The middle of the box, such as (-3 + 5) / 2 = 1 in x and (1 + 21) / 2 = 11 in z, must land
    // on the origin.
    ExpectNear(o.MultiplyPoint({1.0f, 1.0f, 11.0f}), {0.0f, 0.0f, 0.0f});
}

TEST(Matrix4x4Test, LookAtPointsForwardAtTheTargetWithUpKept) {
    // The result maps local axes to world axes and carries the eye position, so it places an
    // object rather than giving a view matrix.
    Matrix4x4 m = Matrix4x4::LookAt({0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, Vector3::Forward());
    ExpectNear(m.MultiplyVector(Vector3::Forward()), Vector3::Down());
    ExpectNear(m.MultiplyVector(Vector3::Up()), Vector3::Forward());
    ExpectNear(m.MultiplyVector(Vector3::Right()), Vector3::Right());
    ExpectNear(m.GetPosition(), {0.0f, 10.0f, 0.0f});
    // Looking straight along `up` still gives a proper basis.
    Matrix4x4 degenerate = Matrix4x4::LookAt(Vector3::Zero(), Vector3::Up(), Vector3::Up());
    ExpectNear(degenerate.MultiplyVector(Vector3::Forward()), Vector3::Up());
    // With forward parallel to up, their cross product is zero and gives no right axis. The choice
    // of axis is left open, so only its length is checked.
    EXPECT_NEAR(degenerate.MultiplyVector(Vector3::Right()).Magnitude(), 1.0f, 1e-5f);
}

TEST(Matrix4x4Test, TransformedBoundsEncloseTheRotatedBox) {
    Bounds unit({1.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    Bounds turned = unit.Transformed(Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 45, 0), Vector3::One()));
    // A box of half size 1 turned 45 degrees about y reaches cos(45) + sin(45) = 1.414 along x and
    // z, while y keeps 1.
    float half = std::sqrt(2.0f);
    ExpectNear(turned.extents, {half, 1.0f, half});
    ExpectNear(turned.center, Vector3{0, 5, 0} + Quaternion::Euler(0, 45, 0) * Vector3{1, 0, 0});
}

TEST(Matrix4x4Test, FrustumKeepsBoxesThatTouchTheViewOnly) {
    Matrix4x4 viewProjection = Matrix4x4::Perspective(60.0f, 1.0f, 0.5f, 50.0f);
    Frustum frustum(viewProjection);
    EXPECT_TRUE(frustum.Intersects(Bounds({0, 0, 10}, Vector3::One())));
    // Straddling the right edge of the view at depth 10 (half width 5.77).
    EXPECT_TRUE(frustum.Intersects(Bounds({6.2f, 0, 10}, Vector3::One())));
    // The unit boxes reach half a unit each way. At x 6.2 the near side is 5.7, inside 5.77; at x
    // 7 it is 6.5, outside even at the box's far face, where the half width is 6.06.
    EXPECT_FALSE(frustum.Intersects(Bounds({7.0f, 0, 10}, Vector3::One())));
    EXPECT_FALSE(frustum.Intersects(Bounds({0, 0, -2}, Vector3::One())));
    EXPECT_FALSE(frustum.Intersects(Bounds({0, 0, 60}, Vector3::One())));
    EXPECT_TRUE(frustum.Contains({0, 0, 1}));
    EXPECT_FALSE(frustum.Contains({0, 0, 0.1f}));
}

}  // namespace
}  // namespace engine
