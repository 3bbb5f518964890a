/*
 * Checks the meshes the factory builds and the rules a mesh must meet: indices in range, one
 * normal per vertex, and triangles wound so that the cross product of their edges points to the
 * visible side. Closed shapes are judged from the origin inside them, open and ring shapes by
 * their own normals. Hand-made triangles then test the repair of winding and the reports of
 * Validate.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MeshFactory.h"

namespace engine {
namespace {

// Every triangle of a closed shape around the origin faces away from it.
void ExpectOutwardWinding(const Mesh& mesh, const std::string& name) {
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    int inward = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        // A triangle of almost no area has no dependable direction, so it is not judged.
        if (face.SqrMagnitude() < 1e-12f) continue;
        Vector3 centre = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
        // The centre serves as the outward direction, which works only if the origin lies inside
        // and every face looks away from it.
        if (Vector3::Dot(face, centre) <= 0.0f) ++inward;
    }
    EXPECT_EQ(inward, 0) << name;
}

TEST(MeshTest, PrimitivesAreValidClosedAndWoundOutwards) {
    struct Case {
        std::string name;
        std::function<std::shared_ptr<Mesh>()> make;
        // This is the full size, not the half extents. The capsule's height of 2 includes its
        // round ends, and its radius 0.5 gives a width of 1.
        Vector3 size;
    };
    const std::vector<Case> cases = {
        {"cube", [] { return MeshFactory::Cube(); }, {1, 1, 1}},
        {"sphere", [] { return MeshFactory::Sphere(); }, {1, 1, 1}},
        {"cylinder", [] { return MeshFactory::Cylinder(); }, {1, 1, 1}},
        {"cone", [] { return MeshFactory::Cone(); }, {1, 1, 1}},
        {"capsule", [] { return MeshFactory::Capsule(0.5f, 2.0f); }, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        auto mesh = c.make();
        std::string problem;
        EXPECT_TRUE(mesh->Validate(problem)) << c.name << ": " << problem;
        ExpectOutwardWinding(*mesh, c.name);
        Vector3 size = mesh->GetBounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.name;
        EXPECT_NEAR(size.z, c.size.z, 1e-3f) << c.name;
    }
}

TEST(MeshTest, OpenAndRingShapesFaceTheirNormals) {
    // The inner side of a torus faces its own axis, so a test from the origin would reject it. The
    // normal at each triangle's first corner is the reference instead.
    for (const auto& mesh : {MeshFactory::Torus(), MeshFactory::Plane(4, 4, 3), MeshFactory::Quad()}) {
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& t = mesh->Triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            EXPECT_GT(Vector3::Dot(face, n[t[i]]), 0.0f) << mesh->Name() << " triangle " << i / 3;
        }
    }
    EXPECT_EQ(MeshFactory::Plane()->Normals().front(), Vector3::Up());
    EXPECT_EQ(MeshFactory::Quad()->Normals().front(), Vector3::Back());
}

TEST(MeshTest, TrianglesWithMixedWindingAreTurnedOutwardsForConvexShapes) {
    // A tetrahedron whose faces come in both windings.
    std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The first two faces point inwards and the last two outwards: 0, 1, 2 has the cross product
    // (0, 0, 1), towards the inside, while 0, 3, 2 has (-1, 0, 0).
    std::vector<std::uint32_t> faces{0, 1, 2, 0, 3, 1, 0, 3, 2, 1, 2, 3};
    auto flat = MeshFactory::FromTriangles(points, faces, MeshFactory::NormalMode::Flat, true);
    // Flat shading needs a separate normal for each face, so corners are not shared: 4 faces * 3
    // corners. Smooth shading keeps the 4 points.
    EXPECT_EQ(flat->VertexCount(), 12);
    // The mean of the four corners lies inside the shape. The origin would not do, as it is itself
    // a corner.
    Vector3 centroid{0.25f, 0.25f, 0.25f};
    for (int i = 0; i < flat->VertexCount(); ++i) {
        Vector3 n = flat->Normals()[static_cast<std::size_t>(i)];
        EXPECT_GT(Vector3::Dot(n, flat->Vertices()[static_cast<std::size_t>(i)] - centroid), 0.0f);
        EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-5f);
    }
    auto smooth = MeshFactory::FromTriangles(points, faces, MeshFactory::NormalMode::Smooth, true);
    EXPECT_EQ(smooth->VertexCount(), 4);
    for (int i = 0; i < 4; ++i) {
        Vector3 n = smooth->Normals()[static_cast<std::size_t>(i)];
        EXPECT_GT(Vector3::Dot(n, points[static_cast<std::size_t>(i)] - centroid), 0.0f);
    }
    // Out-of-range indices are dropped rather than drawn.
    auto dropped = MeshFactory::FromTriangles(points, {0, 1, 9}, MeshFactory::NormalMode::Smooth);
    EXPECT_EQ(dropped->TriangleCount(), 0);
}

TEST(MeshTest, ValidateNamesTheProblem) {
    Mesh mesh("Broken");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
    mesh.SetTriangles({0, 1, 3});
    std::string problem;
    EXPECT_FALSE(mesh.Validate(problem));
    EXPECT_NE(problem.find("out of range"), std::string::npos);
    mesh.SetTriangles({0, 1, 2});
    // One normal for three vertices is also invalid. RecalculateNormals replaces it with a
    // matching set.
    mesh.SetNormals({Vector3::Up()});
    EXPECT_FALSE(mesh.Validate(problem));
    mesh.RecalculateNormals();
    EXPECT_TRUE(mesh.Validate(problem));
    std::uint32_t before = mesh.Version();
    mesh.SetColors({Color::White(), Color::White(), Color::White()});
    // The version rises when the data is set, so a user of the mesh can tell that it changed.
    EXPECT_GT(mesh.Version(), before);
}

}  // namespace
}  // namespace engine
