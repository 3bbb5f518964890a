/*
 * Checks the geometry helpers that object designs are built from: aiming and basis turns, nested
 * part frames, tubes, paths, outlines, profiles and pillow sides. Results are compared with a
 * second route to the same answer, such as direct quaternion maths or a mesh assembled without the
 * helper, or with counts and coordinates worked out from the input. The tests share no state, only
 * a tolerance and two comparison helpers, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/content/objects/ObjectKind.h"
#include "game/content/objects/designs/DesignKit.h"

namespace {

using namespace Designs;

constexpr float EPS = 1e-4f;

// The tolerance bounds each axis by itself, not the distance between the points. A tolerance of
// zero demands equal components.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = EPS) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Vertex order and triangle indices must match, not just the outline of the shape. The size check
// comes first because the loop indexes both lists; a failed ASSERT leaves this helper only, and
// the calling test goes on.
void ExpectSameMesh(const engine::Mesh& a, const engine::Mesh& b, float tolerance) {
    ASSERT_EQ(a.Vertices().size(), b.Vertices().size());
    ASSERT_EQ(a.Triangles(), b.Triangles());
    for (std::size_t i = 0; i < a.Vertices().size(); ++i) ExpectNear(a.Vertices()[i], b.Vertices()[i], tolerance);
}

TEST(DesignKitTest, AimsTurnPlusYOntoTheDirection) {
    // Straight up and straight down are the cases where yaw is undetermined, and (0, 0, -2) has
    // length 2, so the aim must not depend on the input being a unit vector.
    const std::vector<Vector3> directions{{1.0f, 0.0f, 0.0f},  {0.0f, -1.0f, 0.0f}, {0.3f, 0.4f, -0.8f},
                                          {-0.6f, 0.1f, 0.2f}, {0.0f, 0.0f, -2.0f}, {0.0f, 1.0f, 0.0f}};
    for (Vector3 d : directions) {
        ExpectNear(Quaternion::Euler(AimY(d)) * Vector3::Up(), d.Normalized());
        // Aimed by pitch and yaw alone, the part's own x stays level.
        EXPECT_NEAR((Quaternion::Euler(AimY(d)) * Vector3::Right()).y, 0.0f, EPS);
    }
    const Vector3 y = Vector3{0.2f, 0.9f, -0.3f}.Normalized();
    const Vector3 z = Perpendicular(y, Vector3::Right());
    // The operand order matters: y cross z gives x in a proper basis. Swapped, the three axes
    // would form a mirrored frame, which no rotation can reproduce.
    const Vector3 x = Vector3::Cross(y, z);
    const Quaternion turn = FromBasis(x, y, z);
    ExpectNear(turn * Vector3::Right(), x);
    ExpectNear(turn * Vector3::Up(), y);
    ExpectNear(turn * Vector3::Forward(), z);
}

TEST(DesignKitTest, PosedModelTurnsPartsAndNestsFrames) {
    const MeshPtr box = mf::Cube({0.4f, 0.2f, 0.1f});
    const Vector3 pose{30.0f, -50.0f, 10.0f};
    const Vector3 offset{0.2f, -0.1f, 0.3f};
    const Placement part{{0.5f, 0.1f, -0.2f}, {0.0f, 40.0f, 15.0f}, {1.0f, 2.0f, 1.0f}};
    const Quaternion turn = Quaternion::Euler(pose);

    ObjectModel posed;
    PosedModel(posed, pose, offset).Add(box, part, Color::White());
    ObjectModel direct;
    // The expected placement is composed by hand. The position is turned by the pose and then
    // shifted, the part's own rotation is applied before the pose, and the scale stays as it was
    // because it acts along the part's own axes. The detour through Euler angles costs some
    // rounding, hence EPS.
    direct.Add(box, {offset + turn * part.position, (turn * Quaternion::Euler(part.rotation)).EulerAngles(), part.scale},
               Color::White());
    ExpectSameMesh(*posed.Build("posed").mesh, *direct.Build("direct").mesh, EPS);

    // A bare model is a posed model without a pose: parts go in exactly as given.
    ObjectModel bare;
    PosedModel(bare).Add(box, part, Color::White());
    ObjectModel plain;
    plain.Add(box, part, Color::White());
    ExpectSameMesh(*bare.Build("bare").mesh, *plain.Build("plain").mesh, 0.0f);

    ObjectModel frames;
    const PosedModel parent(frames, pose, offset);
    const PosedModel child(parent, {0.0f, 0.0f, 90.0f}, {0.1f, 0.2f, 0.0f});
    const Vector3 point{0.3f, -0.2f, 0.4f};
    // The child's offset and rotation are given in the parent's frame, so a point goes through the
    // child's turn, then the child's offset, and only then through the parent. Turn includes the
    // offset as well as the rotation.
    ExpectNear(child.Turn(point), parent.Turn(Vector3{0.1f, 0.2f, 0.0f} + Quaternion::Euler({0.0f, 0.0f, 90.0f}) * point));
}

TEST(DesignKitTest, TubeRingsFollowThePathAndEaseTheirRadius) {
    const Path path{{0.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.3f, 0.8f, 0.1f}, {0.6f, 0.8f, 0.4f}};
    constexpr int SIDES = 9;
    const MeshPtr tube = Tube(path, 0.1f, 0.04f, SIDES);
    // A ring per point and a fan cap at each end, around its own centre.
    ASSERT_EQ(tube->Vertices().size(), path.size() * SIDES + 2 * (SIDES + 1));
    // With 4 points and 9 sides there are 3 bands of 18 triangles and 2 caps of 9, so 72 triangles
    // or 216 indices. The vertices are 36 on the rings and 20 on the caps, 56 in total.
    EXPECT_EQ(tube->Triangles().size(), 3 * (2 * SIDES * (path.size() - 1) + 2 * SIDES));
    // Ring vertices come first, path point by path point: indices 0 to 8 surround the first point
    // and 27 to 35 the last. The cap vertices follow them.
    for (int s = 0; s < SIDES; ++s) {
        EXPECT_NEAR(Vector3::Distance(tube->Vertices()[static_cast<std::size_t>(s)], path.front()), 0.1f, EPS);
        EXPECT_NEAR(Vector3::Distance(tube->Vertices()[(path.size() - 1) * SIDES + static_cast<std::size_t>(s)], path.back()),
                    0.04f, EPS);
    }
    // Where two paths join they repeat a point; the tube is the same as without the repeat.
    const Path joined{path[0], path[1], path[1], path[2], path[3], path[3]};
    // A repeated point makes a segment of length zero, which has no direction. The zero tolerance
    // shows that such points leave no trace in the rings or in the easing of the radius.
    ExpectSameMesh(*Tube(joined, 0.1f, 0.04f, SIDES), *tube, 0.0f);
}

TEST(DesignKitTest, PathsRunFromTheirFirstPointToTheirLast) {
    const Vector3 a{0.1f, 0.2f, 0.0f};
    const Vector3 control{0.5f, 0.9f, 0.2f};
    const Vector3 b{1.0f, 0.0f, -0.4f};
    const Path curve = Bezier(a, control, b, 6);
    // The count passed in is the number of steps, so there is one point more than that; the arc
    // below follows the same rule.
    ASSERT_EQ(curve.size(), 7u);
    ExpectNear(curve.front(), a);
    ExpectNear(curve.back(), b);

    const Vector3 centre{0.0f, 0.3f, 0.0f};
    const Path arc = ArcPath(centre, 0.5f, Vector3::Right(), Vector3::Up(), 0.0f, 90.0f, 5);
    ASSERT_EQ(arc.size(), 6u);
    ExpectNear(arc.front(), centre + Vector3::Right() * 0.5f);
    ExpectNear(arc.back(), centre + Vector3::Up() * 0.5f);
    for (Vector3 p : arc) EXPECT_NEAR(Vector3::Distance(p, centre), 0.5f, EPS);

    // A smooth curve passes through every point it was given.
    const Path points{{0.0f, 0.0f, 0.0f}, {0.4f, 0.2f, 0.0f}, {0.5f, 0.7f, 0.3f}, {0.1f, 0.9f, 0.5f}};
    const Path smooth = Smooth(points, 4);
    // Four steps for each of the 3 spans plus the final point make 13, which puts given point i at
    // index 4 * i.
    ASSERT_EQ(smooth.size(), (points.size() - 1) * 4 + 1);
    for (std::size_t i = 0; i < points.size(); ++i) ExpectNear(smooth[i * 4], points[i]);
}

TEST(DesignKitTest, OutlinesAndProfiles) {
    const Outline square{{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 2.0f}, {0.0f, 2.0f}};
    // The sign tells the winding: positive for counter-clockwise, negative for the same points
    // reversed.
    EXPECT_NEAR(SignedArea(square), 4.0f, EPS);
    EXPECT_NEAR(SignedArea(Outline(square.rbegin(), square.rend())), -4.0f, EPS);

    // Points on the axis stand once; the left side comes back down in mirror order.
    const Outline whole = Mirrored({{0.0f, -1.0f}, {0.5f, -0.5f}, {0.4f, 0.6f}, {0.0f, 1.0f}});
    ASSERT_EQ(whole.size(), 6u);
    // The two points off the axis are mirrored last to first, so index 4 comes from (0.4, 0.6) and
    // index 5 from (0.5, -0.5).
    EXPECT_FLOAT_EQ(whole[4].x, -0.4f);
    EXPECT_FLOAT_EQ(whole[5].x, -0.5f);
    EXPECT_GT(SignedArea(whole), 0.0f);

    const Outline dome = DomeProfile(0.4f, 0.3f, 0.1f, 6);
    ASSERT_EQ(dome.size(), 7u);
    EXPECT_FLOAT_EQ(dome.front().x, 0.4f);
    EXPECT_FLOAT_EQ(dome.front().y, 0.1f);
    // EXPECT_FLOAT_EQ allows only a few rounding units, which next to zero is practically nothing.
    // A rounded cosine of 90 degrees, about -4e-8, would fail, so the tip has to lie on the axis
    // itself.
    EXPECT_FLOAT_EQ(dome.back().x, 0.0f);
    EXPECT_NEAR(dome.back().y, 0.4f, EPS);

    const Outline cone{{0.4f, 0.0f}, {0.2f, 1.0f}, {0.2f, 1.5f}};
    // Height 0.5 is halfway between radii 0.4 and 0.2, giving 0.3. Height 1.2 lies on the straight
    // part, and 2.0 is above the top at 1.5, where the radius is zero.
    EXPECT_NEAR(ProfileRadius(cone, 0.5f), 0.3f, EPS);
    EXPECT_NEAR(ProfileRadius(cone, 1.2f), 0.2f, EPS);
    EXPECT_EQ(ProfileRadius(cone, 2.0f), 0.0f);
    // On the straight upper part the surface faces straight out.
    const SurfacePoint side = OnProfile(cone, 1.25f, 90.0f);
    ExpectNear(side.position, {0.2f, 1.25f, 0.0f});
    ExpectNear(side.normal, Vector3::Right());
}

TEST(DesignKitTest, PillowSideBulgesOutBetweenItsFaces) {
    const Outline square{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<Vector2> outward;
    // Each corner's outward direction is its own position scaled to length 1, which works because
    // the square surrounds the origin and no corner lies on it.
    for (Vector2 p : square) outward.push_back(p * (1.0f / p.Magnitude()));
    MeshBuilder side;
    constexpr int STEPS = 3;
    AppendPillowSide(side, square, outward, 0.2f, 0.05f, STEPS);
    // Two halves of 3 steps give 7 rows of 4 points, 28 in total. The 6 bands between them hold 4
    // quads of 6 indices each, 144 indices.
    ASSERT_EQ(side.positions.size(), square.size() * (2 * STEPS + 1));
    EXPECT_EQ(side.indices.size(), 6 * square.size() * 2 * STEPS);
    for (std::size_t i = 0; i < square.size(); ++i) {
        // The rim starts on one face, swells out by the bulge halfway and ends on the other face.
        const Vector3 bottom = side.positions[i];
        // Rows are stored one after another, so the middle row starts at index 12 and the top row
        // at 24.
        const Vector3 middle = side.positions[STEPS * square.size() + i];
        const Vector3 top = side.positions[2 * STEPS * square.size() + i];
        EXPECT_NEAR(bottom.z, -0.1f, EPS);
        EXPECT_NEAR(top.z, 0.1f, EPS);
        // A corner lies 0.707 from the axis and should reach 0.757 here. This is the widest point
        // of the swell, so the normal has no z part.
        EXPECT_NEAR(Vector2(middle.x, middle.y).Magnitude(), square[i].Magnitude() + 0.05f, EPS);
        EXPECT_NEAR(side.normals[STEPS * square.size() + i].z, 0.0f, EPS);
    }
}

}  // namespace
