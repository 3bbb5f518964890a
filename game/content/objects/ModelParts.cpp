/*
 * Builds part meshes by collecting vertices, normals and triangle indices in a MeshBuilder, whose
 * Finish turns them into an engine mesh. The outline functions only return points in order around
 * a shape; Extrude cuts such a polygon into triangles for its two faces and adds a wall for each
 * edge. Lathe and RoundedBox instead pass PartDetail a function that builds the mesh for a given
 * fineness, so their segment counts can differ from the ones asked for. Vertices are duplicated
 * wherever two surfaces must meet in a sharp edge.
 */
#include "game/content/objects/ModelParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "game/content/objects/PartDetail.h"

namespace ModelParts {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float PI = 3.14159265f;
// Profile corners sharper than this keep a crease instead of a smoothed normal.
constexpr float CREASE_COS = 0.77f;
// Rounded edges narrower than this many pixels are drawn square.
constexpr float BEVEL_PIXELS = 2.0f;

// Twice the signed area of triangle o, a, b, positive when b lies left of the line from o to a.
// For (0,0), (1,0), (0,1) it is 1; swapping the last two gives -1.
float Cross2(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching a
// candidate ear also blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross2(a, b, p) >= 0.0f && Cross2(b, c, p) >= 0.0f && Cross2(c, a, p) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon; indices into `poly`.
std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& poly) {
    // The corners not yet cut off, as indices into `poly`, so erasing one leaves the triangles
    // already written valid.
    std::vector<std::uint32_t> remaining(poly.size());
    for (std::size_t i = 0; i < poly.size(); ++i) remaining[i] = static_cast<std::uint32_t>(i);
    std::vector<std::uint32_t> out;
    std::size_t guard = 0;
    // Each pass cuts one corner or ends the loop: five points take two cuts and leave one last
    // triangle for the fan below.
    while (remaining.size() > 3 && guard < poly.size() * poly.size()) {
        ++guard;
        bool clipped = false;
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            // Adding the size before subtracting 1 keeps the unsigned index from wrapping: corner
            // 0 of 5 gets neighbour 4.
            std::uint32_t ia = remaining[(i + remaining.size() - 1) % remaining.size()];
            std::uint32_t ib = remaining[i];
            std::uint32_t ic = remaining[(i + 1) % remaining.size()];
            Vector2 a = poly[ia], b = poly[ib], c = poly[ic];
            // A reflex or straight corner cannot be an ear of a counter-clockwise polygon.
            if (Cross2(a, b, c) <= 0.0f) continue;
            bool empty = std::none_of(remaining.begin(), remaining.end(), [&](std::uint32_t j) {
                return j != ia && j != ib && j != ic && InTriangle(poly[j], a, b, c);
            });
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // A degenerate outline: fan what is left rather than loop forever.
        if (!clipped) break;
    }
    // Usually three corners remain and this writes one triangle; with fewer than three it writes
    // none.
    for (std::size_t i = 1; i + 1 < remaining.size(); ++i) out.insert(out.end(), {remaining[0], remaining[i], remaining[i + 1]});
    return out;
}

// The segment's direction turned a quarter clockwise, which points away from the axis when the
// profile climbs: (1,0) to (1,2) gives (1,0). A segment of no length has no direction and gets the
// outward normal.
Vector2 ProfileNormal(Vector2 from, Vector2 to) {
    float dr = to.x - from.x;
    float dy = to.y - from.y;
    float len = std::sqrt(dr * dr + dy * dy);
    if (len < 1e-7f) return {1.0f, 0.0f};
    return {dy / len, -dr / len};
}

}  // namespace

std::uint32_t MeshBuilder::Vertex(Vector3 position, Vector3 normal) {
    positions.push_back(position);
    normals.push_back(normal);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

// The corners must follow one another around the quad, since it is split along the diagonal from a
// to c.
void MeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

// Gives the arrays away to the mesh, so it must be the builder's last call. Orientation comes last
// because it needs both normals and triangles in place.
std::shared_ptr<engine::Mesh> MeshBuilder::Finish() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(indices));
    mesh->OrientTrianglesToNormals();
    return mesh;
}

// Shoelace sum over the edges, the last point joining back to the first. A counter-clockwise unit
// square sums to 2 and returns 1; an empty outline returns 0.
float SignedArea(const std::vector<Vector2>& outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

namespace {

std::shared_ptr<engine::Mesh> LatheMesh(const std::vector<Vector2>& profile, int segments) {
    MeshBuilder b;
    // Too few points or segments to enclose anything yields an empty mesh, not null.
    if (profile.size() < 2 || segments < 3) return b.Finish();
    const std::size_t n = profile.size();
    std::vector<Vector2> segNormals;
    for (std::size_t i = 0; i + 1 < n; ++i) segNormals.push_back(ProfileNormal(profile[i], profile[i + 1]));
    auto blend = [](Vector2 a, Vector2 b2) {
        Vector2 s{a.x + b2.x, a.y + b2.y};
        float len = std::sqrt(s.x * s.x + s.y * s.y);
        // Opposite normals cancel out and leave nothing to normalise, so the first one is kept.
        return len < 1e-6f ? a : Vector2{s.x / len, s.y / len};
    };
    // Each profile segment gets its own two rings, so creases stay sharp.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Vector2 nLow = segNormals[i];
        Vector2 nHigh = segNormals[i];
        // Neighbouring segments are smoothed when they bend by less than about 40 degrees: a 30
        // degree bend has cosine 0.87 and blends, a square corner has 0 and stays sharp. Both
        // segments blend the same pair in the same order, so their normals agree at the shared
        // point.
        if (i > 0 && segNormals[i - 1].x * nLow.x + segNormals[i - 1].y * nLow.y > CREASE_COS) nLow = blend(segNormals[i - 1], nLow);
        if (i + 2 < n && segNormals[i + 1].x * nHigh.x + segNormals[i + 1].y * nHigh.y > CREASE_COS) nHigh = blend(nHigh, segNormals[i + 1]);
        std::uint32_t start = static_cast<std::uint32_t>(b.positions.size());
        // One step more than there are segments: the last pair of vertices repeats the first
        // position, so the quads below need no wrap-around.
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
            float c = std::cos(a), sn = std::sin(a);
            b.Vertex({profile[i].x * c, profile[i].y, profile[i].x * sn}, Vector3{nLow.x * c, nLow.y, nLow.x * sn}.Normalized());
            b.Vertex({profile[i + 1].x * c, profile[i + 1].y, profile[i + 1].x * sn},
                     Vector3{nHigh.x * c, nHigh.y, nHigh.x * sn}.Normalized());
        }
        for (int s = 0; s < segments; ++s) {
            // Vertices alternate between the lower and upper ring, so v and v + 1 are one column
            // and v + 2 and v + 3 the next.
            std::uint32_t v = start + static_cast<std::uint32_t>(s) * 2;
            b.Quad(v, v + 2, v + 3, v + 1);
        }
    }
    auto cap = [&](Vector2 p, float ny) {
        if (p.x <= 1e-6f) return;
        // The cap has its own centre and rim with vertical normals, which keeps its edge with the
        // side sharp.
        std::uint32_t centre = b.Vertex({0.0f, p.y, 0.0f}, {0.0f, ny, 0.0f});
        std::uint32_t first = static_cast<std::uint32_t>(b.positions.size());
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
            b.Vertex({p.x * std::cos(a), p.y, p.x * std::sin(a)}, {0.0f, ny, 0.0f});
        }
        for (int s = 0; s < segments; ++s) b.Triangle(centre, first + static_cast<std::uint32_t>(s), first + static_cast<std::uint32_t>(s) + 1);
    };
    // The first point is taken as the bottom and the last as the top; the side normals rely on the
    // same order.
    cap(profile.front(), -1.0f);
    cap(profile.back(), 1.0f);
    return b.Finish();
}

}  // namespace

std::shared_ptr<engine::Mesh> Extrude(const std::vector<Vector2>& outline, float depth) {
    MeshBuilder b;
    if (outline.size() < 3) return b.Finish();
    std::vector<Vector2> poly = outline;
    // Both the ear test and the wall normals below assume a counter-clockwise outline.
    if (SignedArea(poly) < 0.0f) std::reverse(poly.begin(), poly.end());
    const float hz = depth * 0.5f;
    std::vector<std::uint32_t> tris = Triangulate(poly);
    // Both faces use the same triangles, so one of them starts out wound the wrong way until
    // Finish turns it.
    for (float side : {-1.0f, 1.0f}) {
        std::uint32_t start = static_cast<std::uint32_t>(b.positions.size());
        for (Vector2 p : poly) b.Vertex({p.x, p.y, side * hz}, {0.0f, 0.0f, side});
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) b.Triangle(start + tris[t], start + tris[t + 1], start + tris[t + 2]);
    }
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vector2 p = poly[i];
        Vector2 q = poly[(i + 1) % poly.size()];
        Vector2 e{q.x - p.x, q.y - p.y};
        float len = std::sqrt(e.x * e.x + e.y * e.y);
        // A repeated point makes an edge of no length, which would divide by zero and needs no
        // wall.
        if (len < 1e-7f) continue;
        // The edge direction turned a quarter clockwise points out of the shape: a bottom edge
        // running towards +x gets (0, -1, 0).
        Vector3 n{e.y / len, -e.x / len, 0.0f};
        // Four new vertices per wall, shared with no neighbour, keep each wall flat shaded.
        std::uint32_t a = b.Vertex({p.x, p.y, -hz}, n);
        std::uint32_t c = b.Vertex({q.x, q.y, -hz}, n);
        std::uint32_t d = b.Vertex({q.x, q.y, hz}, n);
        std::uint32_t f = b.Vertex({p.x, p.y, hz}, n);
        b.Quad(a, c, d, f);
    }
    return b.Finish();
}

namespace {

std::shared_ptr<engine::Mesh> RoundedBoxMesh(Vector3 size, float radius, int cornerSegments) {
    MeshBuilder b;
    const Vector3 h = size * 0.5f;
    // A larger radius would turn the inner box used by `place` inside out.
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    const int cs = std::max(1, cornerSegments);
    // Grid lines along one axis: dense over the rounded strips, none needed between them.
    auto axis = [&](float half) {
        std::vector<float> values;
        // Cosine steps run from the outer side to where the flat part begins, and the next loop
        // mirrors them. With half 0.5, r 0.1 and two steps the lines are -0.5, -0.471, -0.4, 0.4,
        // 0.471 and 0.5.
        for (int k = 0; k <= cs; ++k) values.push_back(-(half - r) - r * std::cos(0.5f * PI * static_cast<float>(k) / static_cast<float>(cs)));
        for (int k = cs; k >= 0; --k) values.push_back((half - r) + r * std::cos(0.5f * PI * static_cast<float>(k) / static_cast<float>(cs)));
        return values;
    };
    const std::vector<float> ax = axis(h.x), ay = axis(h.y), az = axis(h.z);
    auto place = [&](Vector3 p) {
        // q is the nearest point of the box shrunk by r, and the vertex is set at distance r from
        // it. With half sizes 0.5 and r 0.1, (0.5, 0, 0) stays put, while the corner (0.5, 0.5,
        // 0.5) moves in to about 0.458 on each axis.
        Vector3 q{std::clamp(p.x, -(h.x - r), h.x - r), std::clamp(p.y, -(h.y - r), h.y - r), std::clamp(p.z, -(h.z - r), h.z - r)};
        Vector3 d = p - q;
        float len = d.Magnitude();
        if (len < 1e-7f || r <= 0.0f) {
            // Without an offset there is no direction to use, so the normal comes from the sides
            // the point lies on.
            Vector3 n{p.x >= h.x ? 1.0f : p.x <= -h.x ? -1.0f : 0.0f, p.y >= h.y ? 1.0f : p.y <= -h.y ? -1.0f : 0.0f,
                      p.z >= h.z ? 1.0f : p.z <= -h.z ? -1.0f : 0.0f};
            b.Vertex(p, n.Normalized());
            return;
        }
        b.Vertex(q + d * (r / len), d / len);
    };
    // Six faces, each a grid over the two other axes.
    struct Face {
        int axisIndex;
        float sign;
    };
    for (Face face : {Face{0, 1.0f}, Face{0, -1.0f}, Face{1, 1.0f}, Face{1, -1.0f}, Face{2, 1.0f}, Face{2, -1.0f}}) {
        // u and v are the grid lines of the two axes the face spans: y and z for an x face, x and
        // z for a y face, x and y for a z face. The position set below must use the same pairing.
        const std::vector<float>& u = face.axisIndex == 0 ? ay : ax;
        const std::vector<float>& v = face.axisIndex == 2 ? ay : az;
        std::uint32_t start = static_cast<std::uint32_t>(b.positions.size());
        for (float vu : u) {
            for (float vv : v) {
                Vector3 p;
                if (face.axisIndex == 0) p = {face.sign * h.x, vu, vv};
                else if (face.axisIndex == 1) p = {vu, face.sign * h.y, vv};
                else p = {vu, vv, face.sign * h.z};
                // The result depends on the point alone, so faces meeting at a border get equal
                // positions and normals there and the shading runs on across the seam.
                place(p);
            }
        }
        auto stride = static_cast<std::uint32_t>(v.size());
        for (std::uint32_t i = 0; i + 1 < u.size(); ++i) {
            for (std::uint32_t j = 0; j + 1 < v.size(); ++j) {
                // The v loop is the inner one, so a step in v is one vertex and a step in u is a
                // whole stride.
                std::uint32_t a = start + i * stride + j;
                b.Quad(a, a + stride, a + stride + 1, a + 1);
            }
        }
    }
    return b.Finish();
}

}  // namespace

std::shared_ptr<engine::Mesh> Lathe(const std::vector<Vector2>& profile, int segments) {
    float reach = 0.0f;
    // The widest radius stands for the whole shape when the segment count is chosen.
    for (Vector2 p : profile) reach = std::max(reach, std::abs(p.x));
    // The profile is captured by copy, so the builder does not depend on the caller's vector.
    return PartDetail::Make([profile, segments, reach](const PartDetail::Fineness& f) {
        return LatheMesh(profile, f.Turn(reach, segments, PartDetail::MIN_TURN));
    });
}

std::shared_ptr<engine::Mesh> RoundedBox(Vector3 size, float radius, int cornerSegments) {
    // Unless the mesh is wanted as requested, a radius of 0.02 at 50 pixels per unit covers one
    // pixel and gives the plain cube.
    return PartDetail::Make([=](const PartDetail::Fineness& f) {
        // A bevel this narrow on screen shows no highlight of its own: a plain box does.
        if (!f.AsRequested() && radius * f.pixelsPerUnit <= std::max(BEVEL_PIXELS, f.tolerance * 2.0f))
            return engine::MeshFactory::Cube(size);
        // The corners are quarter turns.
        int turn = f.Turn(radius, 4 * cornerSegments, 4);
        // Turn works on a full circle, so four segments per corner go in as 16 and the result is
        // brought back to a count per corner.
        int quarter = PartDetail::Fineness::Scaled(cornerSegments, 4 * cornerSegments, turn, 1);
        return RoundedBoxMesh(size, radius, quarter);
    });
}

// Counter-clockwise from (radius, 0). The first point is not repeated at the end, since Extrude
// closes the outline itself.
std::vector<Vector2> CircleOutline(float radius, int segments) {
    std::vector<Vector2> out;
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

std::vector<Vector2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> out;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and places tips and notches alternately: five points make ten corners,
        // 36 degrees apart.
        float a = PI * 0.5f + PI * static_cast<float>(i) / static_cast<float>(points);
        float rad = i % 2 == 0 ? outerRadius : innerRadius;
        out.push_back({rad * std::cos(a), rad * std::sin(a)});
    }
    return out;
}

std::vector<Vector2> HeartOutline(float size, int segments) {
    std::vector<Vector2> out;
    // The classic heart curve spans about 34 x 29; scale it to `size` across.
    const float k = size / 34.0f;
    for (int i = 0; i < segments; ++i) {
        float t = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
        float x = 16.0f * std::pow(std::sin(t), 3.0f);
        float y = 13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) - 2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
        // Before scaling, y runs from -17 at the lower tip to about 12 at the lobes, so adding 2.5
        // centres the shape. The points run clockwise, which Extrude reverses.
        out.push_back({x * k, (y + 2.5f) * k});
    }
    // The cusp at the top repeats a point; drop near-duplicates so clipping stays clean.
    out.erase(std::unique(out.begin(), out.end(), [](Vector2 a, Vector2 c) {
                  return std::abs(a.x - c.x) < 1e-5f && std::abs(a.y - c.y) < 1e-5f;
              }), out.end());
    return out;
}

std::vector<Vector2> RoundedRectOutline(float width, float height, float radius, int cornerSegments) {
    const float hw = width * 0.5f, hh = height * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    std::vector<Vector2> out;
    // Corner centres run counter-clockwise from the upper right, matching the quarter turns below;
    // another order would make the outline cross itself.
    const Vector2 centres[4] = {{hw - r, hh - r}, {-(hw - r), hh - r}, {-(hw - r), -(hh - r)}, {hw - r, -(hh - r)}};
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k <= cornerSegments; ++k) {
            // Corner c sweeps from c to c + 1 quarter turns, and the straight sides arise between
            // one corner's last point and the next one's first. cornerSegments must be at least 1
            // because it divides here.
            float a = 0.5f * PI * (static_cast<float>(c) + static_cast<float>(k) / static_cast<float>(cornerSegments));
            out.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
        }
    }
    return out;
}

std::vector<Vector2> LeafOutline(float length, float width, int segments) {
    std::vector<Vector2> out;
    const float hl = length * 0.5f;
    for (int i = 0; i < segments; ++i) {
        float t = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
        float y = hl * std::cos(t);
        // sin^1.5 gives pointed tips instead of an ellipse's round ends.
        float s = std::sin(t);
        // The power is taken of the absolute value, as a negative base with a fractional exponent
        // gives NaN, and the sign is put back separately. At width 1 and s 0.5, x is about 0.18,
        // where an ellipse would have 0.25.
        float x = 0.5f * width * (s >= 0.0f ? 1.0f : -1.0f) * std::pow(std::abs(s), 1.5f);
        out.push_back({x, y});
    }
    return out;
}

}  // namespace ModelParts
