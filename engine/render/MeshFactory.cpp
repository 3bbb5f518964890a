/*
 * Generates meshes for basic solids and flat shapes, and builds meshes from raw triangle lists.
 * The shape functions fill a Builder, mostly by giving Grid a function from (u, v) to a position
 * and normal, and add Disc for flat caps. Finish then moves the arrays into a Mesh and turns
 * triangles to agree with the normals, so a wrong normal also means a wrong winding. FromTriangles
 * bypasses the Builder, since its input has no normals. Segment counts are raised to a workable
 * minimum before Grid divides by them.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine::MeshFactory {
namespace {

// Collects vertices and triangles; Finish() fixes the winding from the normals, so builders
// only need to get the normals right.
struct Builder {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;

    // Keeps positions and normals the same length and returns the new vertex's index. Callers may
    // pass normals of any nonzero length.
    std::uint32_t Add(Vector3 p, Vector3 n) {
        positions.push_back(p);
        normals.push_back(n.Normalized());
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners must run around the edge in order, as the quad is split along the diagonal from a to
    // c.
    void QuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the arrays out, so a Builder serves for one mesh. Vertices, normals and triangles must
    // all be set before the orientation step, which compares them.
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetTriangles(std::move(indices));
        mesh->OrientTrianglesToNormals();
        return mesh;
    }
};

// A point on a circle around the Y axis: angle 0 lies on +X and a quarter turn on +Z.
Vector3 Ring(float angle, float radius, float y) { return {std::cos(angle) * radius, y, std::sin(angle) * radius}; }

// A flat disc facing `up` (+1) or down (-1) at height y.
void Disc(Builder& b, float radius, float y, int segments, float up) {
    Vector3 normal{0.0f, up, 0.0f};
    std::uint32_t centre = b.Add({0.0f, y, 0.0f}, normal);
    std::uint32_t first = static_cast<std::uint32_t>(b.positions.size());
    // The rim's last vertex repeats the first position, so the triangle loop needs no wraparound.
    // With 3 segments there are 4 rim vertices plus the centre, and 3 triangles. Discs add their
    // own vertices rather than sharing the side's, which keeps the edge between cap and side
    // sharp.
    for (int i = 0; i <= segments; ++i) {
        b.Add(Ring(2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments), radius, y), normal);
    }
    for (int i = 0; i < segments; ++i) {
        b.Triangle(centre, first + static_cast<std::uint32_t>(i), first + static_cast<std::uint32_t>(i + 1));
    }
}

// A grid of (columns + 1) x (rows + 1) vertices from `vertex(u, v)`, u and v in [0, 1].
template <typename VertexAt>
void Grid(Builder& b, int columns, int rows, VertexAt vertex) {
    // Indices count from the vertices already present, so a builder can hold several parts.
    auto first = static_cast<std::uint32_t>(b.positions.size());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            auto [p, n] = vertex(static_cast<float>(c) / static_cast<float>(columns),
                                 static_cast<float>(r) / static_cast<float>(rows));
            b.Add(p, n);
        }
    }
    auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // With 2 columns the stride is 3; in row 0, column 1 the quad is 1, 2, 5, 4 counted
            // from first.
            std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            b.QuadIndices(a, a + 1, a + 1 + stride, a + stride);
        }
    }
}

struct PointNormal {
    Vector3 p;
    Vector3 n;
};

}  // namespace

// Each face gets four vertices of its own, 24 in total, because a shared corner could not hold
// three different face normals.
std::shared_ptr<Mesh> Cube(Vector3 size) {
    Builder b;
    Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            Vector3 n = axes[axis] * sign;
            Vector3 u = axes[(axis + 1) % 3];
            Vector3 v = axes[(axis + 2) % 3];
            auto corner = [&](float su, float sv) {
                Vector3 p = n + u * su + v * sv;
                // Here p has components of 1 or -1, so scaling by the half size gives the corner:
                // for size (2, 4, 6), (1, -1, 1) becomes (1, -2, 3).
                return b.Add(Vector3::Scale(p, h), n);
            };
            // Each corner call adds a vertex and returns its index. C++ leaves the order of these
            // calls open, but every index still stands for its own corner.
            b.QuadIndices(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
        }
    }
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    Builder b;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    // Columns run around the Y axis and rows from the bottom pole to the top. At v = 0 phi is 0
    // and the normal is (0, -1, 0); v = 0.5 is the equator. Each pole row repeats one point, so
    // one triangle of each quad there has practically no area.
    Grid(b, segments, rings, [&](float u, float v) {
        float theta = u * 2.0f * Mathf::PI;
        float phi = v * Mathf::PI;
        Vector3 n{std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta)};
        return PointNormal{n * radius, n};
    });
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    Builder b;
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    // A single row of quads makes the side. Its normals are level, so shading is smooth around the
    // axis but not across the caps.
    Grid(b, segments, 1, [&](float u, float v) {
        float a = u * 2.0f * Mathf::PI;
        return PointNormal{Ring(a, radius, Mathf::LerpUnclamped(-h, h, v)), Ring(a, 1.0f, 0.0f)};
    });
    Disc(b, radius, h, segments, 1.0f);
    Disc(b, radius, -h, segments, -1.0f);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
    Builder b;
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    // The side normal leans up by the slope of the side.
    float slope = radius / height;
    Grid(b, segments, 1, [&](float u, float v) {
        float a = u * 2.0f * Mathf::PI;
        Vector3 n = Ring(a, 1.0f, slope);
        // The apex row collapses to one point; a tiny radius keeps its normals apart.
        float r = Mathf::LerpUnclamped(radius, radius * 1e-4f, v);
        return PointNormal{Ring(a, r, Mathf::LerpUnclamped(-h, h, v)), n};
    });
    Disc(b, radius, -h, segments, -1.0f);
    return b.Finish("Cone");
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int rings) {
    Builder b;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    // Height includes both caps, so this is half the straight part: height 2 with radius 0.5 gives
    // 0.5. When the caps alone reach the height it is 0 and the shape is a sphere.
    float half = std::max(height * 0.5f - radius, 0.0f);
    // Rows: the lower cap from the pole to the equator, then the upper cap; the straight part
    // is the band between the two equator rows.
    int rows = rings * 2 + 1;
    Grid(b, segments, rows, [&](float u, float v) {
        float theta = u * 2.0f * Mathf::PI;
        // Recovers the row number from v. Rounding matters, as the division in Grid may land just
        // below a whole number and truncation would pick the row before.
        int row = static_cast<int>(std::lround(v * static_cast<float>(rows)));
        bool upper = row > rings;
        // The first upper row reuses the equator angle. With rings 2 there are rows 0 to 5 and
        // capRow runs 0, 1, 2, 2, 3, 4; rows 2 and 3 differ only in offset and bound the straight
        // band.
        int capRow = upper ? row - 1 : row;
        float phi = static_cast<float>(capRow) / static_cast<float>(rings * 2) * Mathf::PI;
        Vector3 n{std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta)};
        Vector3 offset{0.0f, upper ? half : -half, 0.0f};
        return PointNormal{n * radius + offset, n};
    });
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int segments, int sides) {
    Builder b;
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    // Here u goes around the main ring and v around the tube. At s = 0 the point is on the outer
    // rim, and a quarter turn later on top. Both directions close by repeating their first
    // vertices.
    Grid(b, segments, sides, [&](float u, float v) {
        float a = u * 2.0f * Mathf::PI;
        float s = v * 2.0f * Mathf::PI;
        Vector3 out = Ring(a, 1.0f, 0.0f);
        Vector3 n = out * std::cos(s) + Vector3::Up() * std::sin(s);
        return PointNormal{out * majorRadius + n * minorRadius, n};
    });
    return b.Finish("Torus");
}

std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions) {
    Builder b;
    subdivisions = std::max(subdivisions, 1);
    // Subtracting 0.5 centres the sheet on the origin: width 4 spans x from -2 to 2. It has one
    // layer of triangles, facing up.
    Grid(b, subdivisions, subdivisions, [&](float u, float v) {
        return PointNormal{{(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, Vector3::Up()};
    });
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> Quad(float width, float height) {
    Builder b;
    Grid(b, 1, 1, [&](float u, float v) {
        // The normal makes the front face look along Vector3::Back().
        return PointNormal{{(u - 0.5f) * width, (v - 0.5f) * height, 0.0f}, Vector3::Back()};
    });
    return b.Finish("Quad");
}

// Triangles with an index out of range are dropped, as is an incomplete tail. If none remain the
// mesh has no triangles, which Mesh::Validate reports.
std::shared_ptr<Mesh> FromTriangles(const std::vector<Vector3>& positions, const std::vector<std::uint32_t>& indices,
                                    NormalMode normals, bool orientOutwards) {
    std::vector<std::uint32_t> tris;
    tris.reserve(indices.size());
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        std::uint32_t a = indices[t];
        std::uint32_t bIndex = indices[t + 1];
        std::uint32_t c = indices[t + 2];
        if (a >= positions.size() || bIndex >= positions.size() || c >= positions.size()) continue;
        tris.insert(tris.end(), {a, bIndex, c});
    }
    if (orientOutwards && !positions.empty()) {
        Vector3 centroid;
        for (Vector3 p : positions) centroid += p;
        centroid = centroid / static_cast<float>(positions.size());
        // tris holds whole triples only, so the plain bound is enough here and below.
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            Vector3 a = positions[tris[t]];
            Vector3 face = Vector3::Cross(positions[tris[t + 1]] - a, positions[tris[t + 2]] - a);
            // A face whose normal points towards the average position is turned around. This suits
            // convex shapes, whose faces all point away from it.
            if (Vector3::Dot(face, a - centroid) < 0.0f) std::swap(tris[t + 1], tris[t + 2]);
        }
    }
    auto mesh = std::make_shared<Mesh>("Mesh");
    if (normals == NormalMode::Smooth) {
        mesh->SetVertices(positions);
        mesh->SetTriangles(std::move(tris));
        // Reads both vertices and triangles, so it must follow the two setters.
        mesh->RecalculateNormals();
        return mesh;
    }
    std::vector<Vector3> flatPositions;
    std::vector<Vector3> flatNormals;
    std::vector<std::uint32_t> flatIndices;
    flatPositions.reserve(tris.size());
    flatNormals.reserve(tris.size());
    flatIndices.reserve(tris.size());
    // Flat shading needs one normal per face, so corners are copied instead of shared: a
    // tetrahedron with 4 positions and 4 triangles becomes 12 vertices. Winding is already
    // settled, and the normal follows from it.
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        Vector3 a = positions[tris[t]];
        Vector3 n = Vector3::Cross(positions[tris[t + 1]] - a, positions[tris[t + 2]] - a).Normalized();
        for (std::size_t k = 0; k < 3; ++k) {
            flatIndices.push_back(static_cast<std::uint32_t>(flatPositions.size()));
            flatPositions.push_back(positions[tris[t + k]]);
            flatNormals.push_back(n);
        }
    }
    mesh->SetVertices(std::move(flatPositions));
    mesh->SetNormals(std::move(flatNormals));
    mesh->SetTriangles(std::move(flatIndices));
    return mesh;
}

}  // namespace engine::MeshFactory
