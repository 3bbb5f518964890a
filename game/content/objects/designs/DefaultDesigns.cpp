/*
 * Models the 60 default kinds and the three tutorial kinds in code and lists them in the order
 * they are handed out. Helpers make the harder meshes (tubes, pillows, gems, curved sheets) and
 * find the angles that set a part on a surface. Each design function adds such parts to the model
 * it is given, often through a PosedModel that tilts the whole. Only proportions matter, since
 * ObjectModel::Build recentres and rescales the result. The catalogue builds both lists with a hue
 * shift of 0, so the fixed-colour flags only tell under another shift.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/content/objects/designs/DesignKit.h"
#include "game/content/objects/designs/Designs.h"

namespace Designs {

namespace DefaultParts {
namespace {

// Colours shared by many kinds; they read as materials, so most are fixed.
constexpr Color WHITE{0.97f, 0.97f, 0.95f};
constexpr Color INK{0.13f, 0.12f, 0.16f};
constexpr Color STEM{0.45f, 0.28f, 0.12f};
constexpr Color LEAF{0.32f, 0.74f, 0.22f};
constexpr Color GOLD{1.0f, 0.76f, 0.16f};
constexpr Color SILVER{0.74f, 0.77f, 0.82f};
constexpr Color WOOD{0.76f, 0.5f, 0.26f};

// 1 - v^2 over v in [-1, 1]: high in the middle, zero at the edges, never negative.
float Across(float v) { return std::max(0.0f, 1.0f - v * v); }

// A unit direction at `azimuth` degrees around y (0 is +z, 90 is +x) and `elevation` above x-z.
Vector3 Dir(float azimuth, float elevation) {
    float a = Rad(azimuth);
    float e = Rad(elevation);
    // The horizontal part shrinks by the cosine of the elevation, so the length stays 1: Dir(90,
    // 0) is (1, 0, 0), and an elevation of 90 gives (0, 1, 0) whatever the azimuth.
    return {std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)};
}

// Euler angles that turn a part's +y to `up`, its +z as near `forward` as that allows.
Vector3 Aim(Vector3 up, Vector3 forward = Vector3::Forward()) {
    Vector3 y = up.Normalized();
    // Removing the share of `forward` that runs along y leaves a vector square to y, as the basis
    // needs.
    Vector3 f = forward - y * Vector3::Dot(forward, y);
    // If `forward` runs along `up`, nothing is left to normalise and another axis has to stand in.
    // The test on y.x keeps Right from being chosen when y itself points along x.
    if (f.SqrMagnitude() < 1e-6f) f = std::abs(y.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    Vector3 z = f.Normalized();
    return FromBasis(Vector3::Cross(y, z), y, z).EulerAngles();
}

// Twice the signed area of the triangle o, a, b: positive when it turns counter-clockwise, zero
// when the points are in line. For (0, 0), (1, 0), (0, 1) it gives 1.
float Cross2(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Ear clipping of a counter-clockwise simple polygon; indices into `poly`.
std::vector<std::uint32_t> Triangulate(const Outline& poly) {
    // The corners not yet cut off, in outline order. Each round removes one, so a simple outline
    // of n corners ends up as n - 2 triangles; ten corners give seven clips and one last triangle.
    std::vector<std::uint32_t> left(poly.size());
    for (std::size_t i = 0; i < poly.size(); ++i) left[i] = static_cast<std::uint32_t>(i);
    std::vector<std::uint32_t> out;
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            // Neighbours wrap round both ends; adding the size before subtracting 1 keeps the
            // unsigned index from going below zero.
            std::uint32_t ia = left[(i + left.size() - 1) % left.size()];
            std::uint32_t ib = left[i];
            std::uint32_t ic = left[(i + 1) % left.size()];
            Vector2 a = poly[ia], b = poly[ib], c = poly[ic];
            // A reflex corner lies on the wrong side of the line between its neighbours, and a
            // straight one has no area, so neither can be cut off yet. It may become an ear once
            // its neighbours are gone.
            if (Cross2(a, b, c) <= 0.0f) continue;
            // An ear may hold no other remaining corner. The tests use >= so that a corner lying
            // exactly on the triangle's edge also blocks it; cutting there would leave an outline
            // that touches itself.
            bool empty = std::none_of(left.begin(), left.end(), [&](std::uint32_t j) {
                Vector2 p = poly[j];
                return j != ia && j != ib && j != ic && Cross2(a, b, p) >= 0.0f && Cross2(b, c, p) >= 0.0f &&
                       Cross2(c, a, p) >= 0.0f;
            });
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            // Order is kept by the erase, since the next round depends on true neighbours. The
            // loop condition ends the scan here, before the shortened list is read again.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A degenerate outline: fan what is left rather than loop forever.
        if (!clipped) break;
    }
    // In the normal case three corners are left and this adds the last triangle. With fewer than
    // three input corners it adds none.
    for (std::size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
    return out;
}

// A round tube through `path` whose radius follows `radii` (one per point). Ends wider than a
// hair get flat caps.
MeshPtr Tube(const Path& path, const std::vector<float>& radii, int sides = 12) {
    MeshBuilder b;
    // Points without a radius, or radii without a point, are ignored: the shorter list sets the
    // length.
    const std::size_t n = std::min(path.size(), radii.size());
    // A single point has no direction, so the result is what an empty builder finishes to.
    if (n < 2) return b.Finish();
    // Neighbour lookups are clamped at the ends. Inner points thus take their direction from both
    // neighbours, the first and last from their only one.
    auto before = [](std::size_t i) { return i > 0 ? i - 1 : 0; };
    auto after = [n](std::size_t i) { return std::min(i + 1, n - 1); };
    std::vector<Vector3> tangents(n);
    for (std::size_t i = 0; i < n; ++i) tangents[i] = (path[after(i)] - path[before(i)]).Normalized();
    // A frame carried along the path without twisting.
    Vector3 seed = std::abs(tangents[0].y) < 0.9f ? Vector3::Up() : Vector3::Right();
    // Any vector square to the first tangent will do as a start, but the seed must not run along
    // the tangent or the cross product vanishes; hence the choice between Up and Right.
    Vector3 side = Vector3::Cross(tangents[0], seed).Normalized();
    // Each ring stores one vertex more than it has sides: the first and last share a place and
    // close the seam. A two-point tube with 14 sides has 2 rings of 15 vertices, plus 16 for each
    // cap, 62 in all.
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    for (std::size_t i = 0; i < n; ++i) {
        // Takes the previous ring's side and drops the part along the new tangent. Rings therefore
        // line up corner to corner, where a frame worked out afresh at each point could flip and
        // wring the tube.
        side = (side - tangents[i] * Vector3::Dot(side, tangents[i])).Normalized();
        Vector3 other = Vector3::Cross(tangents[i], side);
        float span = (path[after(i)] - path[before(i)]).Magnitude();
        // How fast the radius grows per unit of length. Coinciding neighbours would divide by
        // zero, so they count as no slope.
        float slope = span > 1e-6f ? (radii[after(i)] - radii[before(i)]) / span : 0.0f;
        for (int s = 0; s <= sides; ++s) {
            float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(sides);
            Vector3 out = side * std::cos(a) + other * std::sin(a);
            // On a widening tube the true normal leans back against the direction of travel, on a
            // narrowing one it leans forward. Without this tilt a tapered tube would be shaded
            // like a straight one.
            b.Vertex(path[i] + out * radii[i], (out - tangents[i] * slope).Normalized());
        }
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(sides); ++s) {
            std::uint32_t v = i * stride + s;
            // Joins side s of one ring to the same side of the next; s + 1 needs no wrap because
            // of the extra seam vertex.
            b.Quad(v, v + 1, v + stride + 1, v + stride);
        }
    }
    auto cap = [&](std::size_t i, float facing) {
        // A tip narrower than 0.001 is as good as closed and needs no cap.
        if (radii[i] < 1e-3f) return;
        Vector3 normal = tangents[i] * facing;
        std::uint32_t centre = b.Vertex(path[i], normal);
        // Read after the centre vertex is added, so it points at the first copy of the rim. The
        // rim is copied because the cap needs its own flat normals; sharing the tube's vertices
        // would smear the shading over the edge.
        std::uint32_t ring = static_cast<std::uint32_t>(b.positions.size());
        for (std::uint32_t s = 0; s <= static_cast<std::uint32_t>(sides); ++s)
            b.Vertex(b.positions[static_cast<std::uint32_t>(i) * stride + s], normal);
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(sides); ++s) b.Triangle(centre, ring + s, ring + s + 1);
    };
    cap(0, -1.0f);
    cap(n - 1, 1.0f);
    return b.Finish();
}

// An x-y outline extruded over `depth` whose sides bulge out by `bulge` and round smoothly into
// the two flat faces: a soft, toy-like slab.
MeshPtr Pillow(Outline outline, float depth, float bulge, int steps = 3) {
    MeshBuilder b;
    // The outline is taken by value since it may be reversed below; fewer than three corners
    // enclose nothing.
    if (outline.size() < 3) return b.Finish();
    // Triangulate and the outward directions both rely on counter-clockwise order, so designs may
    // list their corners either way round.
    if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    const std::size_t n = outline.size();
    const float h = depth * 0.5f;
    std::vector<Vector2> outward(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 e1 = outline[i] - outline[(i + n - 1) % n];
        Vector2 e2 = outline[(i + 1) % n] - outline[i];
        // Turning an edge (x, y) into (y, -x) gives its right-hand side, which is outside for
        // counter-clockwise order: a bottom edge running along +x gives (0, -1). The floor covers
        // repeated points, whose edge has no length.
        Vector2 n1 = Vector2{e1.y, -e1.x} / std::max(e1.Magnitude(), 1e-6f);
        Vector2 n2 = Vector2{e2.y, -e2.x} / std::max(e2.Magnitude(), 1e-6f);
        Vector2 avg = n1 + n2;
        // At a needle-sharp spike the two edge normals cancel, and the first one is used instead
        // of dividing by almost zero.
        outward[i] = avg.Magnitude() > 1e-4f ? avg / avg.Magnitude() : n1;
    }
    AppendPillowSide(b, outline, outward, depth, bulge, steps);
    // Both flat faces use the same triangles, so the slow ear search runs once per pillow.
    const std::vector<std::uint32_t> tris = Triangulate(outline);
    for (float facing : {-1.0f, 1.0f}) {
        auto start = static_cast<std::uint32_t>(b.positions.size());
        // The faces get vertices of their own with a straight normal, apart from those of the
        // rounded side.
        for (Vector2 p : outline) b.Vertex({p.x, p.y, facing * h}, {0.0f, 0.0f, facing});
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) b.Triangle(start + tris[t], start + tris[t + 1], start + tris[t + 2]);
    }
    return b.Finish();
}

// A cut gem about y from rings of `facets` corners, each (radius, y) bottom to top and turned
// half a facet from the one below; a radius of 0 is a point, the top ring gets a flat table.
MeshPtr Faceted(const std::vector<Vector2>& rings, int facets) {
    std::vector<Vector3> points;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> starts;
    const float step = 2.0f * PI / static_cast<float>(facets);
    const auto count = static_cast<std::uint32_t>(facets);
    for (std::size_t j = 0; j < rings.size(); ++j) {
        // Remembers where each ring begins, as rings differ in size: a pointed end has one vertex,
        // the others `facets`.
        starts.push_back(static_cast<std::uint32_t>(points.size()));
        if (rings[j].x <= 0.0f) {
            points.push_back({0.0f, rings[j].y, 0.0f});
            continue;
        }
        for (int i = 0; i < facets; ++i) {
            // The extra half step per ring puts each corner midway between two corners of the ring
            // below, which gives the triangular facets of a cut stone.
            float a = step * (static_cast<float>(i) + 0.5f * static_cast<float>(j));
            points.push_back({rings[j].x * std::cos(a), rings[j].y, rings[j].x * std::sin(a)});
        }
    }
    // Wraps i round the ring, and gives the same single vertex for any i on a pointed ring, so the
    // loops below need no special cases for the seam.
    auto corner = [&](std::size_t j, std::uint32_t i) { return rings[j].x <= 0.0f ? starts[j] : starts[j] + i % count; };
    for (std::size_t j = 0; j + 1 < rings.size(); ++j) {
        for (std::uint32_t i = 0; i < count; ++i) {
            // Each step round a pair of rings gives two triangles, one standing on the lower edge
            // and one hanging from the upper. A pointed ring has no edge, so its triangle is left
            // out. Five rings of ten facets starting at a point give 10 + 3 * 20 triangles, plus 8
            // for the table: 78.
            if (rings[j].x > 0.0f) indices.insert(indices.end(), {corner(j, i), corner(j + 1, i), corner(j, i + 1)});
            if (rings[j + 1].x > 0.0f) indices.insert(indices.end(), {corner(j + 1, i), corner(j + 1, i + 1), corner(j, i + 1)});
        }
    }
    // Closes the first and last ring with a flat fan unless they already end in a point.
    for (std::size_t j : {std::size_t{0}, rings.size() - 1}) {
        if (rings[j].x <= 0.0f) continue;
        for (std::uint32_t i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {corner(j, 0), corner(j, i), corner(j, i + 1)});
    }
    return mf::FromTriangles(points, indices, mf::NormalMode::Flat, true);
}

// A smooth sheet through point(u, v) over a grid of u, v in [0, 1], wound to face up
// (`facing` 1) or down (-1) so shells and leaves can close with a second sheet underneath.
template <typename PointAt>
MeshPtr Surface(int nu, int nv, float facing, PointAt point) {
    std::vector<Vector3> positions;
    for (int i = 0; i <= nu; ++i) {
        for (int j = 0; j <= nv; ++j)
            positions.push_back(point(static_cast<float>(i) / static_cast<float>(nu),
                                      static_cast<float>(j) / static_cast<float>(nv)));
    }
    std::vector<std::uint32_t> indices;
    const auto stride = static_cast<std::uint32_t>(nv + 1);
    // Picks the winding from the triangle's own direction in y, so the caller's formula may run
    // either way over the grid. This works only for sheets that do not fold over past the
    // vertical.
    auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        // Where a whole grid row falls on one point, half the triangles there have no area. They
        // have no direction to test and are dropped.
        if (face.SqrMagnitude() < 1e-12f) return;
        if (face.y * facing < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    };
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(nu); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(nv); ++j) {
            std::uint32_t a = i * stride + j;
            add(a, a + stride, a + stride + 1);
            add(a, a + stride + 1, a + 1);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetTriangles(std::move(indices));
    // The grid shares its vertices between triangles, so this gives smooth shading over the sheet.
    mesh->RecalculateNormals();
    // Points where the grid collapses (a shell's hinge) touch no triangle and get no normal.
    std::vector<Vector3> normals = mesh->Normals();
    for (Vector3& n : normals) {
        // The limit only has to part unit normals from zeroed ones. Such points take the sheet's
        // general direction, straight up or down.
        if (n.SqrMagnitude() < 0.5f) n = {0.0f, facing, 0.0f};
    }
    mesh->SetNormals(std::move(normals));
    return mesh;
}

// Points on a circle of `radius` around `centre` in the plane of unit axes `x` and `y`.
Path Arc(Vector3 centre, float radius, float fromDegrees, float toDegrees, int count, Vector3 x = Vector3::Right(),
         Vector3 y = Vector3::Forward()) {
    Path out;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 includes both end angles, so count must be at least 2. The angle
        // may also fall: 180 to 0 runs from the -x end over to +x.
        float a = Rad(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(count - 1));
        out.push_back(centre + x * (radius * std::cos(a)) + y * (radius * std::sin(a)));
    }
    return out;
}

// The count has to match the path, because Tube stops at the shorter of the two lists.
std::vector<float> Radii(std::size_t count, float radius) { return std::vector<float>(count, radius); }

// A radius per point easing from `from` to `to`.
std::vector<float> Taper(std::size_t count, float from, float to) {
    // The steps are equal: Taper(6, 0.04, 0.032) drops by 0.0016 per point. The floor of 1 in the
    // divisor lets a single point simply take `from`.
    std::vector<float> out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(count - 1, 1)));
    return out;
}

// A small part lying on a lathe surface at height y, its +y along the surface's outward normal.
Placement OnLathe(const Outline& profile, float y, float azimuth, Vector3 scale, float sink = 0.0f) {
    // Uses the same profile that shaped the lathe, so the part follows when the profile is edited.
    // A positive `sink` pulls it back along the normal, into the surface.
    SurfacePoint at = OnProfile(profile, y, azimuth);
    return {at.position - at.normal * sink, Aim(at.normal), scale};
}

Outline LeafShape(float length, float width) { return mp::LeafOutline(length, width, 20); }

// Here `base` is the stalk end and not the middle: the mesh is moved half its length along `along`
// so that it grows out of that point. The colour is added as fixed, so leaves stay as given under
// a hue shift.
void Leaf(const PosedModel& m, Vector3 base, Vector3 along, Vector3 facing, float length, float width,
          Color color = LEAF) {
    Vector3 dir = along.Normalized();
    // Leaf outlines run along y and face z: turn y to `along`, z to `facing`.
    m.Add(mp::Extrude(LeafShape(length, width), 0.035f), {base + dir * (length * 0.5f), Aim(dir, facing)}, color, true);
}

// ---- The default pack ----
// Kinds lie as they would rest on a table, flat faces up. Upright kinds lean their tops towards
// +z so that, seen from above, they show their front as well as their top.

void Apple(ObjectModel& m) {
    // Turning about x by 40 degrees leans the top towards +z and brings the model's -z side
    // upwards. Designs posed this way therefore put their front details at negative z.
    PosedModel t(m, {40.0f, 0.0f, 0.0f});
    t.Add(mp::Lathe({{0.0f, 0.08f}, {0.12f, 0.03f}, {0.26f, 0.02f}, {0.38f, 0.08f}, {0.46f, 0.2f}, {0.5f, 0.36f},
                     {0.49f, 0.52f}, {0.44f, 0.66f}, {0.34f, 0.76f}, {0.22f, 0.8f}, {0.1f, 0.77f}, {0.0f, 0.7f}}),
          {}, {0.9f, 0.12f, 0.14f});
    // Begins at 0.68, just under the 0.7 floor of the dimple, so no gap shows round the stem. The
    // radius count is one above the Bezier's last argument, as in the other designs that give both
    // as numbers.
    t.Add(Tube(Bezier({0.0f, 0.68f, 0.0f}, {0.0f, 0.86f, 0.0f}, {0.08f, 0.96f, 0.0f}, 5), Taper(6, 0.04f, 0.032f), 8), {},
          STEM, true);
    Leaf(t, {0.03f, 0.84f, 0.0f}, {1.0f, 0.35f, 0.3f}, {0.0f, 1.0f, -0.3f}, 0.34f, 0.17f);
}

// Sweeps 116 degrees of a circle of radius 0.72 in the x-z plane. The squared term lifts both ends
// by 0.2 while the middle stays at y = 0, so the fruit also curves up off the table.
void Banana(ObjectModel& m) {
    const int count = 22;
    Path path;
    std::vector<float> radii;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(count - 1);
        float a = Rad(-58.0f + 116.0f * t);
        path.push_back({0.72f * std::sin(a), 0.2f * (2.0f * t - 1.0f) * (2.0f * t - 1.0f), 0.72f * (1.0f - std::cos(a))});
        radii.push_back(0.045f + 0.115f * std::pow(Hump(t), 0.6f));
    }
    m.Add(Tube(path, radii, 14), {}, {1.0f, 0.86f, 0.2f});
    // Set on the first path point to round off the flat cap of the tube there.
    m.Add(mf::Sphere(0.04f, 10, 6), {path.front()}, {0.35f, 0.24f, 0.1f}, true);
    Vector3 end = path.back();
    Vector3 dir = (path.back() - path[count - 2]).Normalized();
    // The stalk carries on in the direction of the last path segment and starts 0.01 inside the
    // fruit, so the two join without a crack.
    m.Add(Tube({end - dir * 0.01f, end + dir * 0.1f}, {0.034f, 0.03f}, 8), {}, {0.5f, 0.52f, 0.2f}, true);
}

// Both stalks end at the same `knot`, where the leaf also starts; moving it moves the whole
// junction. Each stalk begins 0.2 from its cherry's centre, inside the 0.25 radius.
void Cherries(ObjectModel& m) {
    const Color red{0.84f, 0.06f, 0.17f};
    const Color stem{0.42f, 0.55f, 0.16f};
    const Vector3 left{-0.24f, 0.0f, -0.2f};
    const Vector3 right{0.24f, 0.0f, -0.26f};
    const Vector3 knot{0.06f, 0.16f, 0.56f};
    // Made once and added for both fruits. The model keeps a pointer to the mesh beside each
    // placement, so sharing costs nothing.
    const MeshPtr cherry = mf::Sphere(0.25f, 24, 16);
    const MeshPtr shine = mf::Sphere(0.05f, 10, 6);
    for (Vector3 c : {left, right}) {
        m.Add(cherry, {c}, red);
        m.Add(shine, {c + Vector3{-0.08f, 0.17f, 0.08f}, {}, {1.0f, 0.5f, 1.0f}}, WHITE, true);
    }
    m.Add(Tube(Bezier(left + Vector3{0.0f, 0.12f, 0.16f}, {-0.2f, 0.3f, 0.36f}, knot, 9), Radii(10, 0.03f), 8), {}, stem,
          true);
    m.Add(Tube(Bezier(right + Vector3{0.0f, 0.12f, 0.16f}, {0.2f, 0.28f, 0.3f}, knot, 9), Radii(10, 0.03f), 8), {}, stem,
          true);
    Leaf(m, knot, {0.9f, 0.1f, 0.25f}, Vector3::Up(), 0.34f, 0.16f);
}

void Carrot(ObjectModel& m) {
    // One profile serves both the body and the groove rings, which keeps the rings on the skin if
    // the shape is changed.
    const std::vector<Vector2> profile{{0.0f, 0.0f},   {0.05f, 0.08f}, {0.1f, 0.25f}, {0.15f, 0.45f}, {0.19f, 0.62f},
                                       {0.21f, 0.72f}, {0.2f, 0.78f},  {0.14f, 0.82f}, {0.0f, 0.83f}};
    // Designed upright, laid along +x with the leaves fanning out flat.
    PosedModel t(m, {0.0f, 0.0f, -90.0f});
    t.Add(mp::Lathe(profile, 24), {}, {1.0f, 0.5f, 0.08f});
    for (float y : {0.3f, 0.48f, 0.64f})
        t.Add(mf::Torus(ProfileRadius(profile, y), 0.014f, 24, 6), {{0.0f, y, 0.0f}}, {0.9f, 0.38f, 0.05f});
    const MeshPtr leaf = mp::Extrude(LeafShape(0.42f, 0.17f), 0.04f);
    // The leaves spread in the y-z plane, which becomes the table plane once the pose turns +y to
    // +x. With its centre 0.22 out and a length of 0.42, each leaf starts just inside the carrot's
    // top.
    for (float fan : {-32.0f, 0.0f, 32.0f}) {
        Vector3 dir{0.0f, std::cos(Rad(fan)), std::sin(Rad(fan))};
        t.Add(leaf, {Vector3{0.0f, 0.8f, 0.0f} + dir * 0.22f, {0.0f, 90.0f, fan}},
              LEAF, true);
    }
}

void Donut(ObjectModel& m) {
    m.Add(mf::Torus(0.3f, 0.17f, 32, 16), {}, {0.9f, 0.64f, 0.34f}, true);
    // The icing is a second ring with a slightly thicker tube, 0.178 against 0.17, squashed and
    // raised by 0.05. It covers the upper part of the dough and leaves the underside bare.
    m.Add(mf::Torus(0.3f, 0.178f, 32, 16), {{0.0f, 0.05f, 0.0f}, {}, {1.0f, 0.72f, 1.0f}}, {1.0f, 0.42f, 0.68f});
    const Color sprinkles[] = {WHITE, {1.0f, 0.9f, 0.2f}, {0.3f, 0.65f, 1.0f}, {0.4f, 0.85f, 0.4f}};
    const MeshPtr sprinkle = mf::Capsule(0.02f, 0.1f, 8, 2);
    for (int i = 0; i < 14; ++i) {
        // Even sprinkles go on an inner circle and odd ones on an outer circle, turned 9 degrees
        // further so the pattern looks less regular.
        float a = 360.0f * static_cast<float>(i) / 14.0f + (i % 2 == 0 ? 0.0f : 9.0f);
        float radius = i % 2 == 0 ? 0.24f : 0.37f;
        float d = radius - 0.3f;
        // Height of the icing at distance d from the middle of its tube: d = -0.06 gives about
        // 0.171 and d = 0.07 about 0.168. A radius further than 0.178 from 0.3 would take the root
        // of a negative number.
        float y = 0.05f + 0.72f * std::sqrt(0.178f * 0.178f - d * d);
        Vector3 p = Dir(a, 0.0f) * radius + Vector3{0.0f, y, 0.0f};
        m.Add(sprinkle, {p, {90.0f, a + 35.0f * static_cast<float>(i % 3), 0.0f}},
              sprinkles[i % 4], true);
    }
}

void Star(ObjectModel& m) { m.Add(Pillow(mp::StarOutline(5, 0.5f, 0.24f), 0.33f, 0.05f), {{}, FLAT}, {1.0f, 0.8f, 0.1f}); }

void Mushroom(ObjectModel& m) {
    PosedModel t(m, {70.0f, 0.0f, 0.0f});
    const Color cream{1.0f, 0.94f, 0.82f};
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.17f, 0.0f}, {0.2f, 0.05f}, {0.19f, 0.15f}, {0.16f, 0.3f}, {0.15f, 0.44f}, {0.0f, 0.44f}},
                    20),
          {}, cream, true);
    // The cap's underside is at 0.4 and the stalk reaches 0.44, so the stalk ends inside the cap.
    t.Add(mp::Lathe({{0.0f, 0.4f}, {0.48f, 0.4f}, {0.52f, 0.45f}, {0.51f, 0.55f}, {0.45f, 0.7f}, {0.34f, 0.82f},
                     {0.18f, 0.89f}, {0.0f, 0.91f}}),
          {}, {0.93f, 0.16f, 0.14f});
    t.Add(mf::Cylinder(0.47f, 0.02f, 32), {{0.0f, 0.395f, 0.0f}}, {0.95f, 0.82f, 0.66f}, true);
    // Spots sit on the ellipse that follows the cap.
    const float spots[][3] = {{0.0f, 78.0f, 0.11f}, {20.0f, 38.0f, 0.09f},  {95.0f, 45.0f, 0.1f},
                              {170.0f, 36.0f, 0.09f}, {245.0f, 48.0f, 0.1f}, {310.0f, 30.0f, 0.08f}};
    // A sphere of radius 0.5 is 1 across, so the scale given to it is directly its size. Many
    // designs below use this for flattened dots, seeds and eyes.
    const MeshPtr spot = mf::Sphere(0.5f, 12, 6);
    for (const auto& s : spots) {
        float e = Rad(s[1]);
        Vector3 out = Dir(s[0], 0.0f);
        // The ellipse is centred at y = 0.45 with half-axes 0.52 and 0.46, matching the cap's
        // widest radius and its top at 0.91. Changing the cap's profile means changing these
        // numbers too.
        Vector3 p = out * (0.52f * std::cos(e)) + Vector3{0.0f, 0.45f + 0.46f * std::sin(e), 0.0f};
        // An ellipse's normal divides each component by its half-axis; using the direction from
        // the centre would leave the spots slightly tipped against the cap.
        Vector3 normal = (out * (std::cos(e) / 0.52f) + Vector3::Up() * (std::sin(e) / 0.46f)).Normalized();
        t.Add(spot, {p, Aim(normal), {s[2] * 2.0f, 0.05f, s[2] * 2.0f}}, WHITE, true);
    }
}

void GiftBox(ObjectModel& m) {
    const Color box{0.2f, 0.5f, 0.96f};
    const Color ribbon{1.0f, 0.84f, 0.2f};
    m.Add(mp::RoundedBox({0.8f, 0.56f, 0.8f}, 0.05f, 2), {{0.0f, 0.28f, 0.0f}}, box);
    m.Add(mp::RoundedBox({0.88f, 0.16f, 0.88f}, 0.05f, 2), {{0.0f, 0.6f, 0.0f}}, box);
    // Each ribbon strip is 0.01 larger than the box or lid it runs over, so it stands 0.005 proud
    // on each side. Equal sizes would put two faces in the same plane and make them flicker.
    m.Add(mp::RoundedBox({0.16f, 0.57f, 0.81f}, 0.02f, 1), {{0.0f, 0.28f, 0.0f}}, ribbon);
    m.Add(mp::RoundedBox({0.81f, 0.57f, 0.16f}, 0.02f, 1), {{0.0f, 0.28f, 0.0f}}, ribbon);
    m.Add(mp::RoundedBox({0.17f, 0.17f, 0.89f}, 0.02f, 1), {{0.0f, 0.6f, 0.0f}}, ribbon);
    m.Add(mp::RoundedBox({0.89f, 0.17f, 0.17f}, 0.02f, 1), {{0.0f, 0.6f, 0.0f}}, ribbon);
    const MeshPtr loop = mf::Torus(0.13f, 0.05f, 24, 10);
    // Mirrors position and lean together, so the two loops of the bow open away from the knot.
    for (float side : {-1.0f, 1.0f})
        m.Add(loop, {{side * 0.14f, 0.78f, 0.0f}, {90.0f, 0.0f, side * -30.0f}, {1.0f, 1.0f, 0.8f}},
              ribbon);
    m.Add(mf::Sphere(0.08f, 16, 10), {{0.0f, 0.72f, 0.0f}}, ribbon);
}

void Grapes(ObjectModel& m) {
    const Color dark{0.5f, 0.2f, 0.72f};
    const Color light{0.62f, 0.3f, 0.85f};
    const float low[][2] = {{-0.3f, 0.28f}, {-0.1f, 0.3f}, {0.1f, 0.3f},  {0.3f, 0.28f}, {-0.2f, 0.1f},
                            {0.0f, 0.12f},  {0.2f, 0.1f},  {-0.1f, -0.08f}, {0.1f, -0.08f}, {0.0f, -0.26f}};
    const float high[][2] = {{-0.1f, 0.2f}, {0.1f, 0.2f}, {0.0f, 0.02f}};
    const MeshPtr grape = mf::Sphere(0.14f, 14, 9);
    int i = 0;
    // The lower layer alternates the two shades in table order. The upper three sit 0.13 higher,
    // less than a grape's width of 0.28, so they sink between the ones below.
    for (const auto& g : low) m.Add(grape, {{g[0], 0.0f, g[1]}}, (i++ % 2) == 0 ? dark : light);
    for (const auto& g : high) m.Add(grape, {{g[0], 0.13f, g[1]}}, light);
    m.Add(Tube(Bezier({0.0f, 0.12f, 0.34f}, {0.0f, 0.2f, 0.5f}, {0.08f, 0.22f, 0.58f}, 5), Radii(6, 0.035f), 8), {}, STEM,
          true);
    Leaf(m, {0.02f, 0.18f, 0.46f}, {1.0f, 0.1f, 0.2f}, Vector3::Up(), 0.36f, 0.2f);
}

void Watermelon(ObjectModel& m) {
    auto half = [](float radius) {
        Outline out;
        for (int i = 0; i <= 24; ++i) {
            // Runs from 180 to 360 degrees, the lower half of a circle, so the straight cut lies
            // on y = 0 and the rind hangs below it.
            float a = PI + PI * static_cast<float>(i) / 24.0f;
            out.push_back({radius * std::cos(a), radius * std::sin(a)});
        }
        return out;
    };
    // Inner layers stand a hair proud so the cut face shows each colour cleanly.
    m.Add(mp::Extrude(half(0.5f), 0.3f), {{}, FLAT}, {0.2f, 0.62f, 0.22f});
    // Each inner layer is smaller in radius, 0.01 thicker and moved 0.004 further past the cut.
    // Its colour thus wins on both flat faces and on the straight edge, while the rind still shows
    // round the curve.
    m.Add(mp::Extrude(half(0.45f), 0.31f), {{0.0f, 0.0f, 0.004f}, FLAT}, {0.85f, 0.95f, 0.7f}, true);
    m.Add(mp::Extrude(half(0.41f), 0.32f), {{0.0f, 0.0f, 0.008f}, FLAT}, {1.0f, 0.25f, 0.3f});
    const float seeds[][2] = {{-0.2f, -0.12f}, {0.0f, -0.2f}, {0.2f, -0.12f}, {-0.1f, -0.3f}, {0.1f, -0.3f}};
    const MeshPtr seed = mf::Sphere(0.5f, 10, 6);
    for (const auto& s : seeds) {
        // Half the flesh's thickness of 0.32 is 0.16, so the seeds straddle both faces and the
        // slice looks the same when turned over. They fan out a little with x: 12 degrees at 0.2.
        for (float face : {-1.0f, 1.0f})
            m.Add(seed, {{s[0], face * 0.16f, s[1]}, {0.0f, s[0] * 60.0f, 0.0f}, {0.06f, 0.03f, 0.1f}},
                  INK, true);
    }
}

void Key(ObjectModel& m) {
    const Color gold{1.0f, 0.78f, 0.18f};
    // Stretching y by 1.9 makes the ring about as thick as it needs to look solid beside the
    // shaft: 0.171 up and down instead of 0.09.
    m.Add(mf::Torus(0.17f, 0.09f, 32, 14), {{-0.34f, 0.0f, 0.0f}, {}, {1.0f, 1.9f, 1.0f}}, gold);
    // The shaft starts at x = -0.17, inside the ring's tube, which spans -0.26 to -0.08 there, so
    // its end does not stick out into the hole.
    m.Add(mp::RoundedBox({0.62f, 0.15f, 0.14f}, 0.05f, 2), {{0.14f, 0.0f, 0.0f}}, gold);
    m.Add(mp::RoundedBox({0.07f, 0.21f, 0.21f}, 0.03f, 2), {{-0.1f, 0.0f, 0.0f}}, gold);
    m.Add(mp::RoundedBox({0.09f, 0.13f, 0.2f}, 0.03f, 2), {{0.3f, 0.0f, -0.12f}}, gold);
    m.Add(mp::RoundedBox({0.09f, 0.13f, 0.15f}, 0.03f, 2), {{0.41f, 0.0f, -0.1f}}, gold);
}

void Cupcake(ObjectModel& m) {
    PosedModel t(m, {70.0f, 0.0f, 0.0f});
    const Color cup{0.3f, 0.68f, 0.96f};
    const Color frosting{1.0f, 0.55f, 0.76f};
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.29f, 0.0f}, {0.4f, 0.42f}, {0.0f, 0.42f}}, 28), {}, cup);
    // The pleats lean outwards with the cup: their centre lines run from radius 0.3 to 0.405, just
    // outside the wall that widens from 0.29 to 0.4.
    for (int i = 0; i < 14; ++i) {
        Vector3 out = Dir(360.0f * static_cast<float>(i) / 14.0f, 0.0f);
        t.Add(Tube({out * 0.3f + Vector3{0.0f, 0.0f, 0.0f}, out * 0.405f + Vector3{0.0f, 0.41f, 0.0f}}, {0.02f, 0.02f}, 6),
              {}, {0.22f, 0.56f, 0.88f});
    }
    // The frosting is two rings and a peak, each reaching into the one below, so no cake-coloured
    // gap can show between them.
    t.Add(mf::Torus(0.32f, 0.13f, 28, 12), {{0.0f, 0.48f, 0.0f}}, frosting);
    t.Add(mf::Torus(0.2f, 0.12f, 24, 12), {{0.0f, 0.64f, 0.0f}}, frosting);
    t.Add(mp::Lathe({{0.0f, 0.62f}, {0.17f, 0.7f}, {0.12f, 0.8f}, {0.05f, 0.86f}, {0.0f, 0.87f}}, 20), {}, frosting);
    t.Add(mf::Sphere(0.09f, 16, 10), {{0.0f, 0.93f, 0.0f}}, {0.9f, 0.1f, 0.15f}, true);
    t.Add(Tube(Bezier({0.0f, 0.99f, 0.0f}, {0.02f, 1.06f, 0.0f}, {0.07f, 1.1f, 0.0f}, 4), Radii(5, 0.014f), 6), {}, STEM,
          true);
}

void Lemon(ObjectModel& m) {
    PosedModel t(m, {0.0f, 0.0f, -90.0f});
    t.Add(mp::Lathe({{0.0f, -0.5f},  {0.04f, -0.47f}, {0.08f, -0.43f}, {0.18f, -0.36f}, {0.27f, -0.26f}, {0.33f, -0.13f},
                     {0.35f, 0.0f},  {0.33f, 0.13f},  {0.27f, 0.26f},  {0.18f, 0.36f},  {0.08f, 0.43f},  {0.04f, 0.47f},
                     {0.0f, 0.5f}}),
          {}, {1.0f, 0.88f, 0.14f});
    // Added to `m`, not to the posed `t`, so this position is in the final lying pose, where the
    // lemon's length runs along x.
    Leaf(m, {0.4f, 0.12f, 0.06f}, {-0.5f, 0.35f, 1.0f}, {0.2f, 1.0f, 0.0f}, 0.32f, 0.15f);
}

void Heart(ObjectModel& m) { m.Add(Pillow(mp::HeartOutline(1.0f), 0.34f, 0.05f), {{}, FLAT}, {0.95f, 0.18f, 0.32f}); }

void Teapot(ObjectModel& m) {
    PosedModel t(m, {60.0f, 0.0f, 0.0f});
    const Color body{0.2f, 0.72f, 0.74f};
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.26f, 0.0f}, {0.36f, 0.06f}, {0.42f, 0.2f}, {0.42f, 0.32f}, {0.36f, 0.45f},
                     {0.24f, 0.52f}, {0.0f, 0.52f}}),
          {}, body);
    // The band's ring radius of 0.425 is a hair more than the body's 0.42, so about half of its
    // tube shows.
    t.Add(mf::Torus(0.425f, 0.03f, 32, 8), {{0.0f, 0.26f, 0.0f}}, WHITE, true);
    t.Add(mp::Lathe({{0.0f, 0.5f}, {0.23f, 0.5f}, {0.21f, 0.56f}, {0.13f, 0.61f}, {0.0f, 0.62f}}, 24), {}, body);
    t.Add(mf::Sphere(0.065f, 14, 8), {{0.0f, 0.67f, 0.0f}}, WHITE, true);
    // The spout starts at x = 0.3, well inside the body, and narrows from 0.1 to 0.05 towards its
    // mouth.
    t.Add(Tube(Bezier({0.3f, 0.18f, 0.0f}, {0.58f, 0.2f, 0.0f}, {0.64f, 0.46f, 0.0f}, 8), Taper(9, 0.1f, 0.05f), 12), {}, body);
    // The arc goes from 80 to 280 degrees by way of 180, so it bows out to -x and both ends come
    // back to the body. Giving Up as the second axis stands it upright.
    t.Add(Tube(Arc({-0.4f, 0.28f, 0.0f}, 0.15f, 80.0f, 280.0f, 12, Vector3::Right(), Vector3::Up()), Radii(12, 0.045f), 10),
          {}, body);
}

void PizzaSlice(ObjectModel& m) {
    Outline slice{{0.0f, -0.5f}};
    Path crust;
    for (int i = 0; i <= 10; ++i) {
        float a = Rad(-22.0f + 44.0f * static_cast<float>(i) / 10.0f);
        // Point 0 is the tip; the eleven after it follow a circle of radius 0.9 around that tip,
        // as on a slice cut from a whole pizza.
        slice.push_back({0.9f * std::sin(a), -0.5f + 0.9f * std::cos(a)});
    }
    // Walks the rounded edge backwards and stops before index 0, so the tip gets no crust. Outline
    // y becomes z here, as it does for the slab laid flat.
    for (std::size_t i = slice.size() - 1; i > 0; --i) crust.push_back({slice[i].x, 0.06f, slice[i].y});
    // The slice sags from its crust to its tip.
    Vector3 tilt{FLAT.x - 8.0f, 0.0f, 0.0f};
    m.Add(mp::Extrude(slice, 0.1f), {{0.0f, 0.0f, 0.0f}, tilt}, {1.0f, 0.78f, 0.25f});
    m.Add(Tube(crust, Radii(crust.size(), 0.15f), 12), {}, {0.86f, 0.56f, 0.26f}, true);
    const float pepperoni[][2] = {{0.0f, -0.22f}, {-0.11f, 0.0f}, {0.12f, 0.04f}, {-0.02f, 0.17f}};
    for (const auto& p : pepperoni) {
        // The top of the slice rises with z at 8 degrees. At z = -0.22 the height is 0.056 - 0.031
        // = 0.025, at z = 0.17 it is 0.08; the matching turn lays each disc along the slope.
        float y = 0.056f + p[1] * std::tan(Rad(8.0f));
        m.Add(mf::Cylinder(0.075f, 0.03f, 16), {{p[0], y, p[1]}, {-8.0f, 0.0f, 0.0f}}, {0.86f, 0.2f, 0.14f}, true);
    }
}

void SoccerBall(ObjectModel& m) {
    m.Add(mf::Sphere(0.5f, 32, 20), {}, WHITE, true);
    const float g = 1.618034f;
    // The twelve corners of an icosahedron, built from the golden ratio g. They are where the
    // twelve five-sided patches of a classic football are centred.
    const Vector3 corners[] = {{0, 1, g}, {0, 1, -g}, {0, -1, g}, {0, -1, -g}, {1, g, 0}, {1, -g, 0},
                               {-1, g, 0}, {-1, -g, 0}, {g, 0, 1}, {g, 0, -1}, {-g, 0, 1}, {-g, 0, -1}};
    // Five-sided caps that follow the ball, a little proud of it even across their straight edges.
    const float reach = 0.515f;
    const float corner = Rad(19.0f);
    // The patch's profile starts inside the ball, goes out to its rim at 19 degrees and follows
    // the larger circle back to the axis. The drop of 0.03 at the rim gives the patch an edge that
    // reaches into the ball.
    std::vector<Vector2> cap{{0.0f, 0.4f}, {reach * std::sin(corner), reach * std::cos(corner) - 0.03f}};
    for (int i = 4; i >= 0; --i) {
        float a = corner * static_cast<float>(i) / 4.0f;
        cap.push_back({reach * std::sin(a), reach * std::cos(a)});
    }
    // Turning the profile with only five steps is what makes the patch a pentagon.
    const MeshPtr patch = mp::Lathe(cap, 5);
    for (Vector3 c : corners) {
        Vector3 dir = c.Normalized();
        // The profile already lies at the ball's radius, so a patch stays at the origin and only
        // needs turning.
        m.Add(patch, {{}, Aim(dir)}, INK, true);
    }
}

void Crown(ObjectModel& m) {
    PosedModel t(m, {68.0f, 0.0f, 0.0f});
    const Color gold{1.0f, 0.77f, 0.14f};
    // The profile climbs the outer wall to the rim at 0.3 and comes back down inside, which leaves
    // a wall with thickness and an open top.
    t.Add(mp::Lathe({{0.0f, 0.02f}, {0.4f, 0.0f}, {0.42f, 0.08f}, {0.44f, 0.3f}, {0.39f, 0.3f}, {0.37f, 0.08f}, {0.0f, 0.06f}}),
          {}, gold);
    // The lining is flattened to a half height of 0.216 around y = 0.16, so it domes up to about
    // 0.376, above the 0.3 rim and between the points.
    t.Add(mf::Sphere(0.36f, 24, 12), {{0.0f, 0.16f, 0.0f}, {}, {1.0f, 0.6f, 1.0f}}, {0.82f, 0.1f, 0.22f});
    const MeshPtr point = mf::Cone(0.13f, 0.34f, 16);
    const MeshPtr pearl = mf::Sphere(0.055f, 12, 8);
    const MeshPtr jewel = mf::Sphere(0.5f, 12, 8);
    for (int i = 0; i < 5; ++i) {
        float a = 72.0f * static_cast<float>(i);
        Vector3 out = Dir(a, 0.0f);
        // Aims slightly outwards: 0.18 sideways for 1 up is a lean of about 10 degrees. The
        // pearl's larger radius, 0.43 against 0.4, follows that lean.
        t.Add(point, {out * 0.4f + Vector3{0.0f, 0.45f, 0.0f}, Aim(out * 0.18f + Vector3::Up())}, gold);
        t.Add(pearl, {out * 0.43f + Vector3{0.0f, 0.64f, 0.0f}}, WHITE, true);
        // Half of the 72 degree step puts each jewel midway between two points.
        Vector3 gem = Dir(a + 36.0f, 0.0f);
        t.Add(jewel, {gem * 0.435f + Vector3{0.0f, 0.17f, 0.0f}, Aim(gem), {0.1f, 0.05f, 0.1f}},
              i % 2 == 0 ? Color{0.2f, 0.5f, 1.0f} : Color{0.9f, 0.1f, 0.25f}, true);
    }
}

void Fish(ObjectModel& m) {
    const Color body{1.0f, 0.55f, 0.12f};
    const Color fin{1.0f, 0.38f, 0.1f};
    // The scale turns the ball into a body reaching from x = -0.29 to 0.45. The tail begins at
    // -0.22 and so overlaps it.
    m.Add(mf::Sphere(0.5f, 28, 18), {{0.08f, 0.0f, 0.0f}, {}, {0.74f, 0.38f, 0.52f}}, body);
    m.Add(Pillow({{-0.22f, 0.0f}, {-0.52f, 0.28f}, {-0.46f, 0.0f}, {-0.52f, -0.28f}}, 0.12f, 0.03f), {{}, FLAT}, fin);
    m.Add(Pillow({{0.22f, 0.2f}, {-0.12f, 0.2f}, {-0.18f, 0.36f}, {0.1f, 0.33f}}, 0.08f, 0.02f), {{}, FLAT}, fin);
    m.Add(Pillow({{0.12f, -0.2f}, {-0.1f, -0.2f}, {-0.14f, -0.3f}}, 0.07f, 0.02f), {{}, FLAT}, fin);
    // Eyes and side fins are repeated on the upper and lower face, so the fish looks right
    // whichever side it lands on.
    for (float face : {-1.0f, 1.0f}) {
        m.Add(mf::Sphere(0.085f, 16, 10), {{0.3f, face * 0.13f, 0.06f}}, WHITE, true);
        m.Add(mf::Sphere(0.045f, 12, 8), {{0.32f, face * 0.19f, 0.07f}}, INK, true);
        m.Add(Pillow(LeafShape(0.22f, 0.1f), 0.03f, 0.01f), {{0.04f, face * 0.15f, -0.02f}, {90.0f, 70.0f, 0.0f}}, fin);
    }
}

void Lollipop(ObjectModel& m) {
    m.Add(mp::Lathe({{0.0f, -0.14f}, {0.3f, -0.14f}, {0.35f, -0.11f}, {0.37f, 0.0f}, {0.35f, 0.11f}, {0.3f, 0.14f}, {0.0f, 0.14f}}),
          {}, {1.0f, 0.32f, 0.62f});
    for (float face : {-1.0f, 1.0f}) {
        Path swirl;
        for (int i = 0; i < 48; ++i) {
            float t = static_cast<float>(i) / 47.0f;
            // Two and a half turns while the radius grows from 0.03 to 0.3, where the flat part of
            // the disc ends and the rounded rim begins.
            float a = t * 2.5f * 2.0f * PI;
            float r = 0.03f + 0.27f * t;
            // The path runs in the face itself, so half of the tube stands out. Flipping z along
            // with y equals turning the disc over, and the swirl winds the same way seen from
            // either side.
            swirl.push_back({r * std::cos(a), face * 0.14f, r * std::sin(a) * face});
        }
        m.Add(Tube(swirl, Radii(swirl.size(), 0.034f), 8), {}, WHITE, true);
    }
    // Starts at z = -0.3, inside the disc's radius of 0.37, so the stick looks pushed in.
    m.Add(Tube({{0.0f, 0.0f, -0.3f}, {0.0f, 0.0f, -0.7f}}, {0.05f, 0.05f}, 12), {}, WHITE, true);
}

void Pear(ObjectModel& m) {
    PosedModel t(m, {70.0f, 0.0f, 0.0f});
    t.Add(mp::Lathe({{0.0f, 0.02f}, {0.15f, 0.0f}, {0.3f, 0.05f}, {0.39f, 0.15f}, {0.41f, 0.27f}, {0.37f, 0.4f},
                     {0.28f, 0.5f}, {0.21f, 0.6f}, {0.18f, 0.7f}, {0.16f, 0.8f}, {0.11f, 0.88f}, {0.0f, 0.9f}}),
          {}, {0.68f, 0.84f, 0.2f});
    t.Add(Tube(Bezier({0.0f, 0.86f, 0.0f}, {0.0f, 0.98f, 0.0f}, {0.06f, 1.05f, 0.0f}, 5), Radii(6, 0.032f), 8), {}, STEM,
          true);
    // This leaf stays in the x-y plane and is only turned about z. The 70 degree pose then lays it
    // almost level, so it is seen from its broad side.
    t.Add(mp::Extrude(LeafShape(0.3f, 0.15f), 0.035f), {{0.14f, 0.96f, 0.0f}, {0.0f, 0.0f, -62.0f}}, LEAF, true);
}

void LightningBolt(ObjectModel& m) {
    // The notches make this outline concave, which is why Pillow needs ear clipping: a simple fan
    // would fill them in.
    m.Add(Pillow({{0.1f, 0.52f}, {-0.26f, -0.02f}, {0.0f, -0.02f}, {-0.16f, -0.52f}, {0.3f, 0.1f}, {0.04f, 0.1f}, {0.3f, 0.52f}},
                 0.35f, 0.03f),
          {{}, FLAT}, {1.0f, 0.84f, 0.08f});
}

void Book(ObjectModel& m) {
    const Color cover{0.16f, 0.55f, 0.86f};
    // The covers' outer faces lie at 0.135 + 0.03 = 0.165, which is half the spine's 0.33, so
    // spine and covers end flush.
    for (float y : {-0.135f, 0.135f}) m.Add(mp::RoundedBox({0.8f, 0.06f, 1.0f}, 0.025f, 2), {{0.0f, y, 0.0f}}, cover);
    m.Add(mp::RoundedBox({0.08f, 0.33f, 1.0f}, 0.035f, 2), {{-0.37f, 0.0f, 0.0f}}, cover);
    // The page block is 0.22 high in a gap of 0.21, so it reaches 0.005 into both covers and
    // leaves no slit. It stops 0.03 short of them at the ends, as pages do.
    m.Add(mp::RoundedBox({0.74f, 0.22f, 0.94f}, 0.01f, 1), {{0.02f, 0.0f, 0.0f}}, WHITE, true);
    m.Add(mp::RoundedBox({0.44f, 0.02f, 0.24f}, 0.01f, 1), {{0.03f, 0.17f, 0.2f}}, GOLD, true);
    // The bookmark reaches from z = -0.45 to -0.59 and so sticks out past the cover's edge at
    // -0.5.
    m.Add(mp::RoundedBox({0.1f, 0.02f, 0.14f}, 0.005f, 1), {{0.2f, 0.0f, -0.52f}}, {0.92f, 0.2f, 0.25f}, true);
}

void Cookie(ObjectModel& m) {
    m.Add(mp::Lathe({{0.0f, -0.15f}, {0.44f, -0.15f}, {0.49f, -0.11f}, {0.5f, 0.0f}, {0.49f, 0.1f}, {0.45f, 0.15f}, {0.0f, 0.17f}}),
          {}, {0.9f, 0.64f, 0.33f});
    const float chips[][3] = {{0.0f, 0.0f, 0.09f},  {0.24f, 0.12f, 0.08f}, {-0.22f, 0.18f, 0.08f}, {0.1f, -0.26f, 0.09f},
                              {-0.2f, -0.16f, 0.07f}, {0.3f, -0.14f, 0.07f}, {-0.04f, 0.3f, 0.07f}, {0.16f, 0.3f, 0.06f}};
    const MeshPtr chip = mf::Sphere(0.5f, 12, 8);
    for (const auto& c : chips) {
        float r = std::sqrt(c[0] * c[0] + c[1] * c[1]);
        // Follows the slightly domed top, 0.17 in the middle and 0.15 at radius 0.45. The chip at
        // (0.24, 0.12) has r of about 0.268 and sits at about 0.158.
        float y = 0.15f + 0.02f * (1.0f - r / 0.45f);
        m.Add(chip, {{c[0], y, c[1]}, {0.0f, c[0] * 200.0f, 0.0f}, {c[2] * 2.0f, 0.08f, c[2] * 1.6f}},
              {0.36f, 0.2f, 0.1f}, true);
    }
    for (int i = 0; i < 5; ++i) {
        // Chips on the rim sit at radius 0.485, just within the edge at 0.5, and face outwards.
        // The 20 degree start keeps the ring off the axes.
        Vector3 out = Dir(72.0f * static_cast<float>(i) + 20.0f, 0.0f);
        m.Add(chip, {out * 0.485f, Aim(out), {0.12f, 0.06f, 0.1f}}, {0.36f, 0.2f, 0.1f}, true);
    }
}

void RubberDuck(ObjectModel& m) {
    PosedModel t(m, {55.0f, 0.0f, 0.0f});
    const Color yellow{1.0f, 0.86f, 0.1f};
    const Color beak{1.0f, 0.5f, 0.08f};
    t.Add(mf::Sphere(0.5f, 28, 18), {{0.0f, 0.26f, 0.0f}, {}, {0.86f, 0.54f, 0.66f}}, yellow);
    t.Add(mf::Cone(0.14f, 0.28f, 16), {{-0.4f, 0.38f, 0.0f}, {0.0f, 0.0f, 55.0f}}, yellow);
    t.Add(mf::Sphere(0.23f, 24, 16), {{0.2f, 0.62f, 0.0f}}, yellow);
    // The beak is two flattened balls; the lower one is smaller and set further back, so the upper
    // overhangs it.
    t.Add(mf::Sphere(0.5f, 16, 10), {{0.43f, 0.58f, 0.0f}, {0.0f, 0.0f, -8.0f}, {0.2f, 0.07f, 0.18f}}, beak, true);
    t.Add(mf::Sphere(0.5f, 16, 10), {{0.4f, 0.54f, 0.0f}, {0.0f, 0.0f, -8.0f}, {0.15f, 0.05f, 0.14f}}, beak, true);
    // Eyes, their glints and the wings come in pairs mirrored in z, since the duck looks along +x.
    // Each glint is moved out from its eye's centre, otherwise it would be hidden inside.
    for (float side : {-1.0f, 1.0f}) {
        t.Add(mf::Sphere(0.045f, 12, 8), {{0.34f, 0.7f, side * 0.12f}}, INK, true);
        t.Add(mf::Sphere(0.016f, 8, 4), {{0.37f, 0.72f, side * 0.135f}}, WHITE, true);
        t.Add(mf::Sphere(0.5f, 16, 10), {{-0.06f, 0.32f, side * 0.3f}, {0.0f, 0.0f, 12.0f}, {0.34f, 0.16f, 0.1f}}, yellow);
    }
}

void AlarmClock(ObjectModel& m) {
    const Color red{0.93f, 0.2f, 0.2f};
    m.Add(mp::Lathe({{0.0f, -0.15f}, {0.33f, -0.15f}, {0.39f, -0.1f}, {0.4f, 0.0f}, {0.39f, 0.1f}, {0.35f, 0.15f}, {0.0f, 0.15f}}),
          {}, red);
    m.Add(mf::Cylinder(0.31f, 0.02f, 32), {{0.0f, 0.152f, 0.0f}}, WHITE, true);
    m.Add(mf::Torus(0.32f, 0.025f, 32, 8), {{0.0f, 0.155f, 0.0f}}, SILVER, true);
    const MeshPtr hourTick = mf::Cube({0.02f, 0.02f, 0.06f});
    const MeshPtr minuteTick = mf::Cube({0.02f, 0.02f, 0.03f});
    for (int i = 0; i < 12; ++i) {
        float a = 30.0f * static_cast<float>(i);
        Vector3 out = Dir(a, 0.0f);
        // Every third mark, at 0, 90, 180 and 270 degrees, is the longer one. Turning by the same
        // angle that places it points its long side away from the centre.
        m.Add(i % 3 == 0 ? hourTick : minuteTick, {out * 0.26f + Vector3{0.0f, 0.17f, 0.0f}, {0.0f, a, 0.0f}}, INK, true);
    }
    // Centre 0.09 and length 0.2 make this hand run from -0.01 to 0.19, so it turns about the
    // middle rather than its own centre.
    m.Add(mf::Cube({0.035f, 0.02f, 0.2f}), {{0.0f, 0.18f, 0.09f}}, INK, true);
    // The shorter hand points at 120 degrees, the mark with i = 4, while the long one points at
    // the first mark: four o'clock. It lies 0.005 higher so the two do not merge where they cross.
    m.Add(mf::Cube({0.04f, 0.02f, 0.14f}), {Dir(120.0f, 0.0f) * 0.06f + Vector3{0.0f, 0.185f, 0.0f}, {0.0f, 120.0f, 0.0f}},
          INK, true);
    m.Add(mf::Cylinder(0.03f, 0.03f, 12), {{0.0f, 0.19f, 0.0f}}, INK, true);
    for (float side : {-1.0f, 1.0f}) {
        // Bells stand out at the upper left and right, raised by 12 degrees; the feet use the same
        // trick around 180 degrees and point 20 degrees down.
        Vector3 out = Dir(side * 38.0f, 12.0f);
        m.Add(mp::Lathe({{0.0f, 0.0f}, {0.17f, 0.0f}, {0.15f, 0.07f}, {0.09f, 0.13f}, {0.0f, 0.15f}}, 20),
              {out * 0.37f, Aim(out)}, SILVER, true);
        Vector3 foot = Dir(180.0f + side * 40.0f, -20.0f);
        m.Add(mf::Sphere(0.06f, 12, 8), {foot * 0.38f}, INK, true);
    }
    m.Add(mf::Cube({0.05f, 0.06f, 0.12f}), {{0.0f, 0.1f, 0.42f}}, SILVER, true);
}

void Bottle(ObjectModel& m) {
    PosedModel t(m, {0.0f, 0.0f, -90.0f});
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.2f, 0.0f}, {0.24f, 0.04f}, {0.25f, 0.1f}, {0.25f, 0.48f}, {0.22f, 0.57f}, {0.13f, 0.66f},
                     {0.09f, 0.72f}, {0.09f, 0.86f}, {0.0f, 0.86f}}),
          {}, {0.18f, 0.7f, 0.36f});
    t.Add(mf::Torus(0.095f, 0.025f, 20, 8), {{0.0f, 0.84f, 0.0f}}, {0.18f, 0.7f, 0.36f});
    t.Add(mf::Cylinder(0.11f, 0.08f, 20), {{0.0f, 0.89f, 0.0f}}, {0.95f, 0.2f, 0.2f}, true);
    // Label and stripe are thin sleeves at 0.256 and 0.258 around a body of 0.25. Each must stay
    // wider than the one below it, or it would vanish inside.
    t.Add(mf::Cylinder(0.256f, 0.24f, 32), {{0.0f, 0.27f, 0.0f}}, {1.0f, 0.95f, 0.8f}, true);
    t.Add(mf::Cylinder(0.258f, 0.05f, 32), {{0.0f, 0.27f, 0.0f}}, {0.95f, 0.2f, 0.2f}, true);
}

void IceCream(ObjectModel& m) {
    const Color cone{0.92f, 0.66f, 0.34f};
    const Color scoop{1.0f, 0.52f, 0.68f};
    PosedModel t(m, {90.0f, 0.0f, 0.0f});
    // The pose lays the cone along +z with its tip at the start. The wall is straight up to y =
    // 0.62, which the spirals below count on.
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.27f, 0.62f}, {0.31f, 0.64f}, {0.31f, 0.7f}, {0.0f, 0.7f}}, 24), {}, cone, true);
    // A waffle of crossing spirals a hair above the cone.
    for (int i = 0; i < 6; ++i) {
        for (float turn : {-1.0f, 1.0f}) {
            Path line;
            for (int k = 0; k < 10; ++k) {
                float y = 0.08f + 0.54f * static_cast<float>(k) / 9.0f;
                // The cone's own radius at height y plus 0.008. At the rim this gives 0.278 for a
                // wall of 0.27; with a tube of 0.013 the lines stay partly sunk in.
                float r = 0.27f * y / 0.62f + 0.008f;
                // Six starting angles in two turning directions give twelve lines. Each winds
                // about 59 degrees over its 0.54 of height, and the opposite turns make the
                // crossing pattern.
                float a = Rad(60.0f * static_cast<float>(i) + turn * 110.0f * y);
                line.push_back({r * std::cos(a), y, r * std::sin(a)});
            }
            t.Add(Tube(line, Radii(line.size(), 0.013f), 5), {}, {0.78f, 0.5f, 0.22f}, true);
        }
    }
    // The ball's lowest point, 0.54, is well below the rim at 0.7, so the scoop sits in the cone.
    // The ring after it covers the seam.
    t.Add(mf::Sphere(0.34f, 28, 18), {{0.0f, 0.88f, 0.0f}}, scoop);
    t.Add(mf::Torus(0.28f, 0.07f, 28, 10), {{0.0f, 0.72f, 0.0f}}, scoop);
}

void Anchor(ObjectModel& m) {
    const Color navy{0.26f, 0.42f, 0.78f};
    // Drawn straight in the x-z plane, so it already lies flat and needs no pose.
    m.Add(Tube({{0.0f, 0.0f, -0.42f}, {0.0f, 0.0f, 0.3f}}, {0.075f, 0.075f}, 14), {}, navy);
    m.Add(Tube({{-0.25f, 0.0f, 0.18f}, {0.25f, 0.0f, 0.18f}}, {0.06f, 0.06f}, 12), {}, navy);
    for (float side : {-1.0f, 1.0f}) m.Add(mf::Sphere(0.08f, 14, 8), {{side * 0.26f, 0.0f, 0.18f}}, navy);
    // The ring leans so it reads as a ring from above yet keeps the anchor chunky.
    m.Add(mf::Torus(0.14f, 0.05f, 24, 10), {{0.0f, 0.0f, 0.43f}, {0.0f, 0.0f, 60.0f}}, navy);
    // Runs from 198 to 342 degrees through 270, the lowest point in z, where it meets the shank's
    // lower end.
    Path arms = Arc({0.0f, 0.0f, -0.05f}, 0.4f, 198.0f, 342.0f, 16, Vector3::Right(), Vector3::Forward());
    m.Add(Tube(arms, Radii(arms.size(), 0.07f), 12), {}, navy);
    for (std::size_t end : {std::size_t{0}, arms.size() - 1}) {
        // The neighbour one step in from the tip, needed to get the direction in which the arm
        // ends. At index 0 that is the point after it, at the far end the one before.
        std::size_t inner = end == 0 ? 1 : end - 1;
        Vector3 dir = (arms[end] - arms[inner]).Normalized();
        // Aiming with Up as forward turns the cone's z upwards, so the 0.55 scale flattens the
        // fluke in height and not across the arm.
        m.Add(mf::Cone(0.13f, 0.22f, 16), {arms[end] + dir * 0.06f, Aim(dir, Vector3::Up()), {1.0f, 1.0f, 0.55f}}, navy);
    }
}

void CrescentMoon(ObjectModel& m) {
    // An outer circle cut by an offset inner circle through the same two tips.
    Outline moon;
    for (int i = 0; i <= 24; ++i) {
        // The outer edge, 25 points from 70 to 290 degrees by way of 180, so the moon's open side
        // faces +x.
        float a = Rad(70.0f + 220.0f * static_cast<float>(i) / 24.0f);
        moon.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    const Vector2 centre{0.3f, 0.0f};
    const Vector2 tip = moon.back();
    // Taking the radius from the tip makes the inner circle pass through both tips, which mirror
    // each other in y. It comes to about 0.487.
    const float r = (tip - centre).Magnitude();
    // The full turn added here makes the angle fall from about 255 to 105 degrees, through 180.
    // Without it the arc would run from -105 to 105 and bulge out to the right instead of cutting
    // in.
    const float from = std::atan2(tip.y - centre.y, tip.x - centre.x) + 2.0f * PI;
    const float to = std::atan2(moon.front().y - centre.y, moon.front().x - centre.x);
    // Leaves out both ends, because the tips are already in the outline and repeated corners have
    // edges without length.
    for (int i = 1; i < 20; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / 20.0f;
        moon.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    m.Add(Pillow(moon, 0.32f, 0.04f), {{}, FLAT}, {1.0f, 0.88f, 0.4f});
    m.Add(Tube(Arc({-0.3f, 0.175f, 0.02f}, 0.06f, 200.0f, 340.0f, 8), Radii(8, 0.014f), 6), {}, INK, true);
    m.Add(mf::Sphere(0.5f, 12, 8), {{-0.36f, 0.165f, -0.1f}, {}, {0.09f, 0.02f, 0.06f}}, {1.0f, 0.6f, 0.55f}, true);
}

void Strawberry(ObjectModel& m) {
    const std::vector<Vector2> profile{{0.0f, 0.0f},  {0.08f, 0.05f}, {0.2f, 0.18f},  {0.32f, 0.38f}, {0.4f, 0.58f},
                                       {0.41f, 0.7f}, {0.36f, 0.8f},  {0.24f, 0.86f}, {0.0f, 0.88f}};
    PosedModel t(m, {85.0f, 0.0f, 0.0f});
    t.Add(mp::Lathe(profile, 28), {}, {0.92f, 0.12f, 0.18f});
    const MeshPtr seed = mf::Sphere(0.5f, 6, 4);
    for (int row = 0; row < 4; ++row) {
        // Rows at 0.16, 0.32, 0.48 and 0.64 with seven seeds each. Odd rows are turned by half a
        // step, about 26 degrees, so seeds sit over gaps.
        float y = 0.16f + 0.16f * static_cast<float>(row);
        for (int i = 0; i < 7; ++i) {
            float a = (360.0f / 7.0f) * (static_cast<float>(i) + 0.5f * static_cast<float>(row % 2));
            t.Add(seed, OnLathe(profile, y, a, {0.035f, 0.02f, 0.05f}), {1.0f, 0.9f, 0.4f}, true);
        }
    }
    // The star lies square to the axis at 0.87, just under the fruit's top at 0.88, so its centre
    // is fixed in the skin.
    t.Add(Pillow(mp::StarOutline(6, 0.32f, 0.1f), 0.04f, 0.01f), {{0.0f, 0.87f, 0.0f}, {-90.0f, 0.0f, 0.0f}}, LEAF, true);
    t.Add(Tube({{0.0f, 0.86f, 0.0f}, {0.0f, 0.98f, 0.02f}}, {0.035f, 0.03f}, 8), {}, {0.3f, 0.6f, 0.2f}, true);
}

void Mug(ObjectModel& m) {
    PosedModel t(m, {50.0f, 0.0f, 0.0f});
    const Color body{0.3f, 0.66f, 1.0f};
    // The profile goes up the outside at 0.33, over the rim and down the inside at 0.29 to a floor
    // at 0.12, so the mug is truly hollow.
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.3f, 0.0f}, {0.33f, 0.03f}, {0.33f, 0.62f}, {0.29f, 0.62f}, {0.29f, 0.12f}, {0.0f, 0.12f}}),
          {}, body);
    // The drink is 0.005 wider than the hollow so that no ring of daylight shows at its edge.
    t.Add(mf::Cylinder(0.295f, 0.02f, 32), {{0.0f, 0.5f, 0.0f}}, {0.42f, 0.24f, 0.12f}, true);
    // The ring is stood on edge by the turn about x. The stretch of 1.15 is applied before that,
    // along z, and so ends up as extra height.
    t.Add(mf::Torus(0.16f, 0.05f, 24, 12), {{0.35f, 0.32f, 0.0f}, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.15f}}, body);
    // Sits just outside the wall on the -z side, the one the 50 degree tilt brings upwards.
    t.Add(Pillow(mp::HeartOutline(0.24f, 32), 0.03f, 0.008f), {{0.0f, 0.33f, -0.335f}}, WHITE, true);
}

void Bell(ObjectModel& m) {
    const Color gold{1.0f, 0.78f, 0.2f};
    PosedModel t(m, {80.0f, 0.0f, 0.0f});
    // The underside starts at 0.08 on the axis, above the lip at 0.0, so the opening is a shallow
    // hollow with the clapper in it.
    t.Add(mp::Lathe({{0.0f, 0.08f}, {0.42f, 0.05f}, {0.47f, 0.0f}, {0.5f, 0.03f}, {0.46f, 0.1f}, {0.38f, 0.2f}, {0.32f, 0.35f},
                     {0.3f, 0.5f}, {0.28f, 0.62f}, {0.2f, 0.72f}, {0.0f, 0.75f}}),
          {}, gold);
    t.Add(mf::Sphere(0.1f, 16, 10), {{0.0f, 0.02f, 0.0f}}, {0.85f, 0.58f, 0.1f});
    t.Add(mf::Torus(0.08f, 0.03f, 16, 8), {{0.0f, 0.8f, 0.0f}, {90.0f, 0.0f, 0.0f}}, gold);
    t.Add(mf::Torus(0.305f, 0.03f, 32, 8), {{0.0f, 0.42f, 0.0f}}, {0.9f, 0.62f, 0.12f});
}

void LeafKind(ObjectModel& m) {
    const Color leaf{0.3f, 0.76f, 0.24f};
    const Color vein{0.55f, 0.88f, 0.4f};
    auto width = [](float u) { return 0.34f * std::pow(Hump(std::pow(u, 0.8f)), 0.85f); };
    // Bends the leaf both ways: the ends rise by 0.22 and the side edges by 0.12 over the middle.
    // Rib, veins and both sheets all use this function and so stay together.
    auto middle = [](float u, float v) { return 0.22f * (2.0f * u - 1.0f) * (2.0f * u - 1.0f) + 0.12f * v * v; };
    // Falls to zero at v = -1 and 1, so the upper and lower sheets meet along the side edges and
    // the leaf looks closed.
    auto thickness = [](float u, float v) { return 0.06f * Across(v) * std::sqrt(Hump(u)); };
    for (float facing : {1.0f, -1.0f}) {
        m.Add(Surface(24, 10, facing,
                      [&](float u, float s) {
                          float v = 2.0f * s - 1.0f;
                          // The same middle surface is moved up for one sheet and down for the
                          // other, each by half the thickness.
                          float y = middle(u, v) + facing * 0.5f * thickness(u, v);
                          return Vector3{v * width(u), y, u - 0.5f};
                      }),
              {}, leaf);
    }
    Path rib;
    for (int i = 0; i <= 12; ++i) {
        float u = 0.02f + 0.9f * static_cast<float>(i) / 12.0f;
        // The rib follows the upper sheet along v = 0, so half of its tube stands out.
        rib.push_back({0.0f, middle(u, 0.0f) + 0.5f * thickness(u, 0.0f), u - 0.5f});
    }
    m.Add(Tube(rib, Taper(rib.size(), 0.022f, 0.008f), 6), {}, vein);
    for (float u : {0.3f, 0.5f, 0.7f}) {
        for (float side : {-1.0f, 1.0f}) {
            Path vein2;
            for (int k = 0; k <= 4; ++k) {
                float v = side * 0.7f * static_cast<float>(k) / 4.0f;
                // Moving u forwards with distance from the rib slants the veins towards the tip.
                // They stop at 70 percent of the half width, and the extra 0.004 in height keeps
                // these very thin tubes visible.
                float uu = u + 0.12f * std::abs(v);
                vein2.push_back({v * width(uu), middle(uu, v) + 0.5f * thickness(uu, v) + 0.004f, uu - 0.5f});
            }
            m.Add(Tube(vein2, Taper(vein2.size(), 0.012f, 0.005f), 5), {}, vein);
        }
    }
    // Starts at z = -0.48, inside the blade's end at -0.5, at about the height the middle surface
    // has there.
    m.Add(Tube(Bezier({0.0f, 0.2f, -0.48f}, {0.0f, 0.22f, -0.6f}, {0.0f, 0.3f, -0.66f}, 5), Radii(6, 0.022f), 8), {}, leaf);
}

void Burger(ObjectModel& m) {
    PosedModel t(m, {65.0f, 0.0f, 0.0f});
    const Color bun{0.93f, 0.62f, 0.28f};
    // The layers are stacked by hand: bun to 0.14, patty to 0.28, then cheese, lettuce, tomato and
    // the top bun from 0.38. Thickening one means moving all those above it.
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.4f, 0.0f}, {0.46f, 0.04f}, {0.47f, 0.1f}, {0.44f, 0.14f}, {0.0f, 0.14f}}), {}, bun, true);
    t.Add(mp::Lathe({{0.0f, 0.14f}, {0.46f, 0.14f}, {0.49f, 0.18f}, {0.49f, 0.24f}, {0.46f, 0.28f}, {0.0f, 0.28f}}), {},
          {0.45f, 0.24f, 0.12f}, true);
    // Turned by 45 degrees, the square slice reaches about 0.54 at its corners against the patty's
    // 0.49, so the corners peep out.
    t.Add(mp::RoundedBox({0.76f, 0.035f, 0.76f}, 0.015f, 1), {{0.0f, 0.295f, 0.0f}, {0.0f, 45.0f, 0.0f}}, {1.0f, 0.8f, 0.15f},
          true);
    Outline lettuce;
    for (int i = 0; i < 60; ++i) {
        float a = 2.0f * PI * static_cast<float>(i) / 60.0f;
        // Twelve waves over 60 points leave five points per wave, about the least that still reads
        // as a ripple.
        float r = 0.5f + 0.035f * std::sin(12.0f * a);
        lettuce.push_back({r * std::cos(a), r * std::sin(a)});
    }
    t.Add(Pillow(lettuce, 0.035f, 0.01f, 1), {{0.0f, 0.325f, 0.0f}, FLAT}, {0.35f, 0.8f, 0.25f});
    t.Add(mf::Cylinder(0.43f, 0.05f, 32), {{0.0f, 0.36f, 0.0f}}, {0.93f, 0.22f, 0.18f}, true);
    const std::vector<Vector2> top{{0.0f, 0.38f}, {0.46f, 0.38f}, {0.49f, 0.42f}, {0.48f, 0.5f},
                                   {0.42f, 0.62f}, {0.3f, 0.7f},  {0.15f, 0.74f}, {0.0f, 0.75f}};
    t.Add(mp::Lathe(top), {}, bun, true);
    const float seeds[][2] = {{0.0f, 0.7f}, {60.0f, 0.56f}, {130.0f, 0.63f}, {200.0f, 0.54f}, {250.0f, 0.68f},
                              {310.0f, 0.58f}, {20.0f, 0.52f}, {160.0f, 0.72f}, {100.0f, 0.5f}};
    const MeshPtr sesame = mf::Sphere(0.5f, 8, 6);
    // Each entry is an azimuth and a height on the top bun's profile; heights must stay within
    // 0.38 and 0.75. OnLathe works out the radius and the tilt.
    for (const auto& s : seeds)
        t.Add(sesame, OnLathe(top, s[1], s[0], {0.05f, 0.025f, 0.08f}), {1.0f, 0.97f, 0.85f}, true);
}

void Umbrella(ObjectModel& m) {
    PosedModel t(m, {88.0f, 0.0f, 0.0f});
    const Color main{0.95f, 0.25f, 0.32f};
    const Color light{1.0f, 0.95f, 0.88f};
    constexpr int PANELS = 8;
    // One scalloped panel between two ribs; s runs from the tip to the rim.
    auto panel = [](int k, float lift) {
        // The returned function is used after the outer one has ended, so it holds its own copies
        // of k and lift.
        return [k, lift](float s, float f) {
            float a = Rad(360.0f / static_cast<float>(PANELS) * (static_cast<float>(k) + f));
            // Zero on both ribs and 1 halfway between them. Neighbouring panels therefore meet
            // exactly along their shared rib, whatever the sag in between.
            float dip = std::sin(PI * f);
            // The rim is drawn in by up to 7 percent between ribs, to 0.465 from 0.5, which gives
            // the scalloped edge. The factor s * s keeps the cloth near the tip round.
            float r = 0.5f * s * (1.0f - 0.07f * dip * s * s);
            float y = 0.34f * (1.0f - s * s) + 0.025f * dip * s + lift;
            return Vector3{r * std::sin(a), y, r * std::cos(a)};
        };
    };
    for (int k = 0; k < PANELS; ++k) {
        Color c = k % 2 == 0 ? main : light;
        t.Add(Surface(8, 6, 1.0f, panel(k, 0.0f)), {}, c, k % 2 != 0);
        // A second sheet 0.012 lower faces down, because a single one would show nothing, or wrong
        // shading, from below.
        t.Add(Surface(8, 6, -1.0f, panel(k, -0.012f)), {}, c, k % 2 != 0);
    }
    t.Add(mf::Sphere(0.035f, 10, 6), {{0.0f, 0.36f, 0.0f}}, SILVER, true);
    t.Add(Tube({{0.0f, 0.36f, 0.0f}, {0.0f, -0.34f, 0.0f}}, {0.022f, 0.022f}, 8), {}, SILVER, true);
    Path hook{{0.0f, -0.3f, 0.0f}};
    // The half circle starts straight below the shaft at (0, -0.4), passes its lowest point at
    // -0.5 and comes up at x = 0.2. The point added afterwards lengthens the hook's end a little.
    for (Vector3 p : Arc({0.1f, -0.4f, 0.0f}, 0.1f, 180.0f, 360.0f, 10, Vector3::Right(), Vector3::Up())) hook.push_back(p);
    hook.push_back({0.2f, -0.36f, 0.0f});
    t.Add(Tube(hook, Radii(hook.size(), 0.04f), 10), {}, WOOD, true);
}

void Diamond(ObjectModel& m) {
    // Turned about x so the stone lies on its side: its point looks to -z and its flat table to
    // +z, which shows the familiar outline from above.
    m.Add(Faceted({{0.0f, -0.5f}, {0.5f, 0.0f}, {0.5f, 0.05f}, {0.42f, 0.15f}, {0.3f, 0.22f}}, 10),
          {{}, {90.0f, 0.0f, 0.0f}}, {0.35f, 0.85f, 1.0f});
}

void Hammer(ObjectModel& m) {
    m.Add(mp::RoundedBox({0.13f, 0.13f, 0.74f}, 0.05f, 2), {{-0.08f, 0.0f, -0.36f}}, WOOD, true);
    // The grip is wider than the handle, 0.16 against 0.13, and reaches 0.03 past its end, so the
    // wood does not poke through.
    m.Add(mp::RoundedBox({0.16f, 0.16f, 0.28f}, 0.06f, 2), {{-0.08f, 0.0f, -0.62f}}, {0.92f, 0.2f, 0.2f});
    m.Add(Pillow(mp::RoundedRectOutline(0.46f, 0.24f, 0.05f), 0.24f, 0.02f), {{-0.14f, 0.0f, 0.06f}, FLAT}, SILVER, true);
    m.Add(mf::Cylinder(0.15f, 0.1f, 20), {{-0.4f, 0.0f, 0.06f}, {0.0f, 0.0f, 90.0f}}, SILVER, true);
    // The claw's straight edge at x = 0.06 lies inside the head, which ends at about 0.09.
    m.Add(Pillow({{0.06f, 0.17f}, {0.22f, 0.15f}, {0.34f, 0.08f}, {0.41f, -0.04f}, {0.33f, 0.0f}, {0.22f, 0.02f}, {0.06f, -0.05f}},
                 0.2f, 0.02f),
          {{0.0f, 0.0f, 0.0f}, FLAT}, SILVER, true);
}

void WrappedCandy(ObjectModel& m) {
    const Color candy{0.62f, 0.3f, 0.92f};
    const Color stripe{1.0f, 0.88f, 0.25f};
    m.Add(mf::Sphere(0.5f, 28, 18), {{}, {}, {0.6f, 0.42f, 0.42f}}, candy);
    for (float x : {-0.14f, 0.0f, 0.14f}) {
        // Radius of the body's cross-section at x, from half-axes of 0.3 and 0.21: at 0.14 it is
        // about 0.186. The floor at zero protects the root if a stripe is moved beyond the end.
        float r = 0.21f * std::sqrt(std::max(0.0f, 1.0f - (x / 0.3f) * (x / 0.3f)));
        m.Add(mf::Torus(r, 0.03f, 28, 8), {{x, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}}, stripe, true);
    }
    for (float side : {-1.0f, 1.0f}) {
        m.Add(mf::Sphere(0.07f, 14, 8), {{side * 0.3f, 0.0f, 0.0f}}, candy);
        // Turning by side * 90 points both cones inwards, with their wide ends out like twisted
        // paper. The x scale of 0.5 becomes height after the turn, so the ends lie flatter.
        m.Add(mf::Cone(0.22f, 0.26f, 20), {{side * 0.43f, 0.0f, 0.0f}, {0.0f, 0.0f, side * 90.0f}, {0.5f, 1.0f, 1.0f}}, candy);
    }
}

void Cactus(ObjectModel& m) {
    PosedModel t(m, {80.0f, 0.0f, 0.0f});
    const Color green{0.3f, 0.7f, 0.32f};
    const Color pot{0.86f, 0.45f, 0.24f};
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.21f, 0.0f}, {0.26f, 0.27f}, {0.31f, 0.28f}, {0.31f, 0.37f}, {0.0f, 0.37f}}), {}, pot);
    t.Add(mf::Cylinder(0.27f, 0.02f, 28), {{0.0f, 0.37f, 0.0f}}, {0.4f, 0.26f, 0.14f}, true);
    t.Add(mf::Capsule(0.14f, 0.68f, 20, 6), {{0.0f, 0.66f, 0.0f}}, green);
    // Both arms start 0.05 from the axis, deep inside the trunk of radius 0.14, and leave it at
    // different heights.
    Path right = Bezier({0.05f, 0.56f, 0.0f}, {0.28f, 0.56f, 0.0f}, {0.28f, 0.8f, 0.0f}, 7);
    Path left = Bezier({-0.05f, 0.66f, 0.0f}, {-0.25f, 0.66f, 0.0f}, {-0.25f, 0.86f, 0.0f}, 7);
    t.Add(Tube(right, Radii(right.size(), 0.075f), 14), {}, green);
    t.Add(Tube(left, Radii(left.size(), 0.07f), 14), {}, green);
    // A ball of the arm's own radius on its last point turns the flat tube end into a round tip;
    // change the two radii together.
    t.Add(mf::Sphere(0.075f, 14, 8), {right.back()}, green);
    t.Add(mf::Sphere(0.07f, 14, 8), {left.back()}, green);
    t.Add(Pillow(mp::StarOutline(5, 0.1f, 0.05f), 0.04f, 0.01f), {{0.0f, 1.0f, 0.0f}, FLAT}, {1.0f, 0.45f, 0.7f}, true);
}

void Medal(ObjectModel& m) {
    const Color ribbon{0.2f, 0.45f, 0.95f};
    m.Add(mp::Lathe({{0.0f, -0.13f}, {0.3f, -0.13f}, {0.34f, -0.09f}, {0.35f, 0.0f}, {0.34f, 0.09f}, {0.3f, 0.13f}, {0.0f, 0.13f}}),
          {{0.0f, 0.0f, -0.2f}}, GOLD, true);
    // Rim, star and their heights are repeated on both faces, so the medal has no blank back.
    for (float face : {-1.0f, 1.0f}) {
        m.Add(mf::Torus(0.27f, 0.022f, 32, 6), {{0.0f, face * 0.13f, -0.2f}}, {0.95f, 0.62f, 0.1f}, true);
        m.Add(Pillow(mp::StarOutline(5, 0.19f, 0.085f), 0.06f, 0.012f), {{0.0f, face * 0.14f, -0.2f}, FLAT}, {1.0f, 0.88f, 0.4f},
              true);
    }
    // The two ribbon ends are mirrored: 0.13 to either side and swung 20 degrees apart, with a
    // colour each.
    for (float side : {-1.0f, 1.0f})
        m.Add(mp::RoundedBox({0.16f, 0.05f, 0.44f}, 0.02f, 1), {{side * 0.13f, 0.02f, 0.3f}, {4.0f, side * 20.0f, 0.0f}},
              side < 0.0f ? ribbon : Color{0.95f, 0.25f, 0.3f});
}

void Egg(ObjectModel& m) {
    PosedModel t(m, {75.0f, 0.0f, 0.0f});
    const Color cup{1.0f, 0.5f, 0.7f};
    const std::vector<Vector2> profile{{0.0f, 0.0f},  {0.26f, 0.0f},  {0.27f, 0.04f}, {0.12f, 0.1f},  {0.1f, 0.2f},
                                       {0.2f, 0.28f}, {0.3f, 0.38f}, {0.32f, 0.46f}, {0.0f, 0.46f}};
    t.Add(mp::Lathe(profile, 28), {}, cup);
    const MeshPtr dot = mf::Sphere(0.5f, 10, 6);
    // Six dots at the height where the cup's profile has a radius of 0.3, turned to its slope by
    // OnLathe.
    for (int i = 0; i < 6; ++i)
        t.Add(dot, OnLathe(profile, 0.38f, 60.0f * static_cast<float>(i), {0.08f, 0.02f, 0.08f}), WHITE,
              true);
    // The egg starts at 0.3 and the cup is closed at 0.46, so its lower part is hidden and it
    // seems to sit in the cup.
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.15f, 0.03f}, {0.24f, 0.12f}, {0.28f, 0.26f}, {0.27f, 0.4f}, {0.22f, 0.52f},
                     {0.13f, 0.6f}, {0.0f, 0.63f}}),
          {{0.0f, 0.3f, 0.0f}}, {1.0f, 0.96f, 0.88f}, true);
}

void Rocket(ObjectModel& m) {
    const Color red{0.95f, 0.24f, 0.24f};
    PosedModel t(m, {90.0f, 0.0f, 0.0f});
    t.Add(mp::Lathe({{0.0f, 0.08f}, {0.17f, 0.08f}, {0.21f, 0.2f}, {0.22f, 0.42f}, {0.2f, 0.58f}, {0.0f, 0.58f}}), {}, WHITE, true);
    // This profile does not begin on the axis: the open lower end has the same radius and height,
    // 0.2 at 0.58, as the top of the body it stands on.
    t.Add(mp::Lathe({{0.2f, 0.58f}, {0.16f, 0.7f}, {0.09f, 0.8f}, {0.0f, 0.85f}}, 28), {}, red);
    // The window is on the -z side, which faces straight up once the rocket is laid down.
    t.Add(mf::Cylinder(0.085f, 0.03f, 20), {{0.0f, 0.42f, -0.215f}, {-90.0f, 0.0f, 0.0f}}, {0.35f, 0.75f, 1.0f}, true);
    t.Add(mf::Torus(0.085f, 0.022f, 20, 8), {{0.0f, 0.42f, -0.22f}, {90.0f, 0.0f, 0.0f}}, SILVER, true);
    const Outline fin{{0.0f, 0.36f}, {0.2f, 0.06f}, {0.2f, -0.12f}, {0.0f, 0.0f}};
    const MeshPtr finMesh = Pillow(fin, 0.06f, 0.015f);
    for (int i = 0; i < 4; ++i) {
        // Starting at 45 degrees puts the fins at 135 and 225 on either side of the window at 180,
        // instead of one running through it.
        float a = 45.0f + 90.0f * static_cast<float>(i);
        Vector3 out = Dir(a, 0.0f);
        // The fin is drawn along +x, and a turn of a - 90 brings that direction round to `out`.
        // Its root at radius 0.17 is sunk into the body.
        t.Add(finMesh, {out * 0.17f + Vector3{0.0f, 0.12f, 0.0f}, {0.0f, a - 90.0f, 0.0f}}, red);
    }
    t.Add(mf::Cylinder(0.12f, 0.08f, 20), {{0.0f, 0.05f, 0.0f}}, SILVER, true);
    t.Add(mp::Lathe({{0.0f, -0.2f}, {0.06f, -0.12f}, {0.1f, -0.02f}, {0.08f, 0.02f}, {0.0f, 0.03f}}, 16), {}, {1.0f, 0.6f, 0.1f},
          true);
}

void CheeseWedge(ObjectModel& m) {
    const Color cheese{1.0f, 0.82f, 0.22f};
    const Color hole{0.93f, 0.64f, 0.12f};
    // The outline's tip is at x = -0.5 and the back is flat at x = 0.45. With a thickness of 0.4
    // the top is at y = 0.2, the height used for the holes there.
    m.Add(mp::Extrude({{-0.5f, 0.0f}, {0.45f, -0.32f}, {0.45f, 0.32f}}, 0.4f), {{}, FLAT}, cheese);
    const MeshPtr dent = mf::Sphere(0.5f, 12, 6);
    const float top[][3] = {{0.1f, 0.05f, 0.08f}, {0.28f, -0.12f, 0.06f}, {0.28f, 0.16f, 0.05f}, {-0.14f, -0.02f, 0.05f}};
    for (const auto& h : top)
        m.Add(dent, {{h[0], 0.2f, h[1]}, {}, {h[2] * 2.0f, 0.02f, h[2] * 2.0f}}, hole, true);
    const float back[][3] = {{0.0f, 0.05f, 0.07f}, {-0.1f, -0.2f, 0.05f}, {0.08f, 0.18f, 0.05f}};
    // Here the table holds height, z and radius. The discs are thin along x because they lie on
    // the back face.
    for (const auto& h : back)
        m.Add(dent, {{0.45f, h[0], h[1]}, {}, {0.02f, h[2] * 2.0f, h[2] * 2.0f}}, hole, true);
    // The two slanted sides face out along their normals.
    for (float side : {-1.0f, 1.0f}) {
        Vector3 normal = Vector3{-0.32f, 0.0f, side * -0.95f}.Normalized() * -1.0f;
        Vector3 p{-0.05f, -0.05f, side * 0.16f};
        m.Add(dent, {p, Aim(normal), {0.12f, 0.02f, 0.1f}}, hole, true);
    }
}

void Padlock(ObjectModel& m) {
    m.Add(mp::RoundedBox({0.7f, 0.32f, 0.56f}, 0.08f, 3), {{0.0f, 0.0f, -0.12f}}, GOLD);
    // Both legs start at z = 0, inside the body that reaches to 0.16, so the bow looks locked in.
    // The arc between them runs from 180 down to 0 degrees to join left to right.
    Path shackle{{-0.2f, 0.0f, 0.0f}};
    for (Vector3 p : Arc({0.0f, 0.0f, 0.2f}, 0.2f, 180.0f, 0.0f, 14)) shackle.push_back(p);
    shackle.push_back({0.2f, 0.0f, 0.0f});
    m.Add(Tube(shackle, Radii(shackle.size(), 0.065f), 12), {}, SILVER, true);
    // A keyhole on either face, at half the body's thickness of 0.32.
    for (float face : {-1.0f, 1.0f}) {
        m.Add(mf::Cylinder(0.065f, 0.02f, 16), {{0.0f, face * 0.16f, -0.08f}}, INK, true);
        m.Add(mf::Cube({0.05f, 0.02f, 0.12f}), {{0.0f, face * 0.16f, -0.15f}}, INK, true);
    }
}

void Daisy(ObjectModel& m) {
    const MeshPtr petal = mf::Sphere(0.5f, 12, 8);
    const MeshPtr sepal = mf::Sphere(0.5f, 10, 6);
    for (int i = 0; i < 12; ++i) {
        // Each petal is tipped by -38 degrees before it is swung round, which lifts its outer end;
        // the flower becomes a shallow bowl. The five green leaves below are tipped by only 10.
        float a = 30.0f * static_cast<float>(i);
        Vector3 out = Dir(a, 0.0f);
        // skip
        m.Add(petal, {out * 0.29f + Vector3{0.0f, 0.11f, 0.0f}, {-38.0f, a, 0.0f}, {0.15f, 0.05f, 0.38f}}, WHITE,
              true);
    }
    for (int i = 0; i < 5; ++i) {
        float a = 72.0f * static_cast<float>(i) + 15.0f;
        m.Add(sepal, {Dir(a, 0.0f) * 0.22f, {-10.0f, a, 0.0f}, {0.12f, 0.04f, 0.3f}}, LEAF, true);
    }
    m.Add(mf::Sphere(0.5f, 24, 14), {{0.0f, 0.15f, 0.0f}, {}, {0.3f, 0.24f, 0.3f}}, {1.0f, 0.78f, 0.1f});
}

void TopHat(ObjectModel& m) {
    PosedModel t(m, {70.0f, 0.0f, 0.0f});
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.47f, 0.0f}, {0.5f, 0.04f}, {0.46f, 0.06f}, {0.31f, 0.05f}, {0.3f, 0.1f}, {0.3f, 0.6f},
                     {0.32f, 0.66f}, {0.0f, 0.66f}}),
          {}, {0.16f, 0.15f, 0.2f}, true);
    // The band is a sleeve of 0.307 round a crown of 0.3, and the buckle at z = -0.31 sits on the
    // side the tilt turns upwards.
    t.Add(mf::Cylinder(0.307f, 0.11f, 32), {{0.0f, 0.15f, 0.0f}}, {0.9f, 0.2f, 0.26f});
    t.Add(mp::RoundedBox({0.1f, 0.13f, 0.04f}, 0.015f, 1), {{0.0f, 0.15f, -0.31f}}, GOLD, true);
}

void Balloon(ObjectModel& m) {
    const Color red{0.95f, 0.2f, 0.3f};
    PosedModel t(m, {85.0f, 0.0f, 0.0f});
    const std::vector<Vector2> profile{{0.0f, 0.02f}, {0.08f, 0.04f}, {0.2f, 0.12f},  {0.3f, 0.26f}, {0.34f, 0.42f},
                                       {0.33f, 0.56f}, {0.27f, 0.68f}, {0.15f, 0.76f}, {0.0f, 0.78f}};
    t.Add(mp::Lathe(profile), {}, red);
    t.Add(mf::Cone(0.06f, 0.07f, 12), {{0.0f, 0.0f, 0.0f}}, red);
    // The shine faces up once the balloon lies down.
    t.Add(mf::Sphere(0.5f, 12, 8), OnLathe(profile, 0.54f, 204.0f, {0.08f, 0.03f, 0.17f}, 0.01f), WHITE, true);
    Path string;
    for (int i = 0; i < 14; ++i) {
        float t2 = static_cast<float>(i) / 13.0f;
        // One and a half sine waves, 0.05 to either side, while the string drops from -0.02 to
        // -0.36. It starts at x = 0, under the knot.
        string.push_back({0.05f * std::sin(t2 * 3.0f * PI), -0.02f - 0.34f * t2, 0.0f});
    }
    t.Add(Tube(string, Radii(string.size(), 0.012f), 6), {}, WHITE, true);
}

void Hourglass(ObjectModel& m) {
    PosedModel t(m, {0.0f, 0.0f, 90.0f});
    for (float y : {-0.43f, 0.43f}) t.Add(mf::Cylinder(0.34f, 0.07f, 28), {{0.0f, y, 0.0f}}, WOOD, true);
    // Three posts 120 degrees apart at radius 0.28: just outside the glass, which is 0.27 at its
    // widest, and inside the plates of 0.34.
    for (float a : {0.0f, 120.0f, 240.0f}) {
        Vector3 post{0.28f * std::cos(Rad(a)), 0.0f, 0.28f * std::sin(Rad(a))};
        t.Add(Tube({post - Vector3{0.0f, 0.4f, 0.0f}, post + Vector3{0.0f, 0.4f, 0.0f}}, {0.035f, 0.035f}, 10), {}, WOOD, true);
    }
    // The two bulbs are mirror images that are both open at the neck, radius 0.05 at y = 0, and
    // meet there. Moving that point in one profile means moving it in the other.
    t.Add(mp::Lathe({{0.0f, -0.39f}, {0.22f, -0.38f}, {0.27f, -0.3f}, {0.26f, -0.18f}, {0.14f, -0.07f}, {0.05f, 0.0f}}, 24), {},
          {1.0f, 0.72f, 0.25f});
    t.Add(mp::Lathe({{0.05f, 0.0f}, {0.14f, 0.07f}, {0.26f, 0.18f}, {0.27f, 0.3f}, {0.22f, 0.38f}, {0.0f, 0.39f}}, 24), {},
          {0.72f, 0.9f, 1.0f}, true);
}

void PineTree(ObjectModel& m) {
    const Color green{0.16f, 0.6f, 0.3f};
    PosedModel t(m, {90.0f, 0.0f, 0.0f});
    t.Add(mf::Cylinder(0.09f, 0.22f, 14), {{0.0f, 0.1f, 0.0f}}, STEM, true);
    // Three cones shrink from 0.44 to 0.25 in radius as they climb in steps of 0.22. Each step is
    // less than a cone's height, so the tiers overlap.
    t.Add(mf::Cone(0.44f, 0.42f, 28), {{0.0f, 0.4f, 0.0f}}, green);
    t.Add(mf::Cone(0.35f, 0.38f, 28), {{0.0f, 0.62f, 0.0f}}, green);
    t.Add(mf::Cone(0.25f, 0.34f, 24), {{0.0f, 0.84f, 0.0f}}, green);
}

void Cloud(ObjectModel& m) {
    const Color cloud{0.62f, 0.8f, 1.0f};
    const float puffs[][4] = {{0.0f, 0.06f, 0.3f, 0.0f}, {-0.3f, -0.04f, 0.22f, 0.0f}, {0.3f, -0.02f, 0.24f, 0.0f},
                              {-0.14f, 0.2f, 0.2f, 0.0f}, {0.14f, 0.2f, 0.2f, 0.0f}};
    // The first three numbers are x, z and radius. Flattening to 0.72 in y keeps the puffs low
    // while their outline from above stays round.
    for (const auto& p : puffs) m.Add(mf::Sphere(p[2], 20, 14), {{p[0], 0.0f, p[1]}, {}, {1.0f, 0.72f, 1.0f}}, cloud);
    // A placement scales before it turns, so the 0.72 acts on the capsule's own length, which then
    // lies along x. It fills the hollows along the cloud's lower edge.
    m.Add(mf::Capsule(0.16f, 0.92f, 20, 6), {{0.0f, 0.0f, -0.1f}, {0.0f, 0.0f, 90.0f}, {1.0f, 0.72f, 1.0f}}, cloud);
}

void GemRing(ObjectModel& m) {
    m.Add(mf::Torus(0.3f, 0.075f, 32, 12), {{}, {}, {1.0f, 1.3f, 1.0f}}, GOLD, true);
    m.Add(mf::Cylinder(0.1f, 0.1f, 16), {{0.0f, 0.0f, 0.38f}, {90.0f, 0.0f, 0.0f}}, GOLD, true);
    // The same quarter turn as the diamond's: the gem's point looks back into the setting and its
    // flat table away from the ring.
    m.Add(Faceted({{0.0f, -0.2f}, {0.2f, 0.0f}, {0.2f, 0.03f}, {0.13f, 0.1f}}, 8), {{0.0f, 0.0f, 0.5f}, {90.0f, 0.0f, 0.0f}},
          {1.0f, 0.32f, 0.62f});
}

void Pencil(ObjectModel& m) {
    // The turn about y lays the hexagonal bar along x, and the 30 degrees roll it. The tip cone
    // has six sides as well, with its own 30 degree turn, so that facets continue into the point.
    m.Add(mp::Extrude(mp::CircleOutline(0.19f, 6), 0.62f), {{0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 30.0f}}, {1.0f, 0.78f, 0.1f});
    m.Add(mf::Cone(0.19f, 0.26f, 6), {{0.44f, 0.0f, 0.0f}, {30.0f, 0.0f, -90.0f}}, {0.96f, 0.8f, 0.58f}, true);
    m.Add(mf::Cone(0.058f, 0.08f, 12), {{0.538f, 0.0f, 0.0f}, {0.0f, 0.0f, -90.0f}}, INK, true);
    m.Add(mf::Cylinder(0.185f, 0.1f, 20), {{-0.36f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}}, SILVER, true);
    // Drawn upwards and turned by 90 degrees, so the rubber grows towards -x from the metal
    // sleeve.
    m.Add(mp::Lathe({{0.0f, 0.0f}, {0.17f, 0.0f}, {0.17f, 0.08f}, {0.14f, 0.13f}, {0.0f, 0.14f}}, 20),
          {{-0.41f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}}, {1.0f, 0.55f, 0.62f}, true);
}

void ScallopShell(ObjectModel& m) {
    const Color shell{1.0f, 0.56f, 0.5f};
    const int ribs = 9;
    const float spread = 62.0f;
    auto point = [&](float u, float s, float facing) {
        float v = 2.0f * s - 1.0f;
        // The fan opens 62 degrees to either side of +z. At u = 0 the reach is zero and a whole
        // grid row falls on the hinge, the case Surface handles specially.
        float a = Rad(spread * v);
        // Swings between 0 and 1 nine times across the shell. It drives both the ridges on the
        // dome and the 4 percent waves in the outer edge.
        float rib = 0.5f + 0.5f * std::cos(2.0f * PI * static_cast<float>(ribs) * s);
        float reach = 0.62f * u * (1.0f + 0.04f * rib * u);
        float y = 0.0f;
        if (facing > 0.0f) {
            float dome = 0.32f * std::pow(Hump(std::min(1.0f, 0.25f + 0.75f * u)), 0.6f) * std::pow(Across(v), 0.45f);
            // Ridges fade out at the hinge, at the outer edge and at both sides, so the upper
            // sheet still meets the flat lower one there.
            float ridge = 0.045f * rib * std::sqrt(u) * (1.0f - std::pow(u, 6.0f)) * std::pow(Across(v), 0.3f);
            y = dome + ridge;
        }
        return Vector3{reach * std::sin(a), y, reach * std::cos(a) - 0.3f};
    };
    // The grid is 45 wide, five cells for each of the nine ribs. More ribs need a wider grid, or
    // they will blur.
    m.Add(Surface(18, 45, 1.0f, [&](float u, float s) { return point(u, s, 1.0f); }), {}, shell);
    m.Add(Surface(18, 45, -1.0f, [&](float u, float s) { return point(u, s, -1.0f); }), {}, {0.98f, 0.72f, 0.62f});
    m.Add(Pillow({{-0.2f, -0.34f}, {0.2f, -0.34f}, {0.1f, -0.22f}, {-0.1f, -0.22f}}, 0.08f, 0.02f),
          {{0.0f, 0.04f, 0.0f}, FLAT}, shell);
}

void Dice(ObjectModel& m) {
    m.Add(mp::RoundedBox({0.8f, 0.8f, 0.8f}, 0.14f, 3), {}, {0.93f, 0.2f, 0.22f});
    // A face is its outward direction plus the two axes u and v that span it; pip positions are
    // measured along those.
    struct Face {
        Vector3 normal;
        Vector3 u;
        Vector3 v;
        int pips;
    };
    // Opposite faces add up to seven, as on a real die: 5 and 2, 3 and 4, 1 and 6.
    const Face faces[] = {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 5},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 2},
                          {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 3},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 4},
                          {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 6}};
    // Pip spots per face value, in steps of a third of the face from its centre.
    const std::array<std::vector<Vector2>, 7> layouts{{{},
                                                       {{0, 0}},
                                                       {{-1, -1}, {1, 1}},
                                                       {{-1, -1}, {0, 0}, {1, 1}},
                                                       {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}},
                                                       {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}, {0, 0}},
                                                       {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, 0}, {1, 0}}}};
    const float step = 0.21f;
    const MeshPtr pip = mf::Sphere(0.5f, 10, 6);
    for (const Face& f : faces) {
        // The single pip is drawn larger, 0.2 against 0.13.
        float size = f.pips == 1 ? 0.2f : 0.13f;
        // The pip count is the index into the table, which is why its first entry is empty. An
        // entry of (1, 1) lies 0.21 along both axes, on a face 0.4 from the centre; the thin pip
        // is half sunk in.
        for (Vector2 s : layouts[static_cast<std::size_t>(f.pips)])
            m.Add(pip, {f.normal * 0.4f + f.u * (s.x * step) + f.v * (s.y * step), Aim(f.normal), {size, 0.04f, size}},
                  WHITE, true);
    }
}

void LightBulb(ObjectModel& m) {
    PosedModel t(m, {0.0f, 0.0f, -90.0f});
    // A neck flaring into a round globe.
    std::vector<Vector2> glass{{0.12f, 0.0f}, {0.13f, 0.08f}};
    for (int i = 0; i <= 10; ++i) {
        // Follows a circle of radius 0.36 around y = 0.48 from -55 degrees, where it is about 0.21
        // wide, to the top at 90. The neck's two points lead into it.
        float a = Rad(-55.0f + 145.0f * static_cast<float>(i) / 10.0f);
        glass.push_back({0.36f * std::cos(a), 0.48f + 0.36f * std::sin(a)});
    }
    // The cosine of 90 degrees is not exactly zero in floats, so the last point is put on the axis
    // by hand to close the globe.
    glass.back().x = 0.0f;
    t.Add(mp::Lathe(glass), {}, {1.0f, 0.9f, 0.3f});
    // With this pose the -x side, azimuth 270, faces up. At 294 the shine is 24 degrees off the
    // top, as if lit from one side; the balloon uses the same offset from its own upper side.
    t.Add(mf::Sphere(0.5f, 12, 8), OnLathe(glass, 0.52f, 294.0f, {0.09f, 0.03f, 0.18f}, 0.01f), WHITE, true);
    t.Add(mf::Cylinder(0.125f, 0.2f, 20), {{0.0f, -0.08f, 0.0f}}, SILVER, true);
    const MeshPtr thread = mf::Torus(0.125f, 0.025f, 20, 6);
    for (float y : {-0.02f, -0.08f, -0.14f}) t.Add(thread, {{0.0f, y, 0.0f}}, SILVER, true);
    t.Add(mp::Lathe({{0.09f, -0.18f}, {0.07f, -0.22f}, {0.03f, -0.24f}, {0.0f, -0.24f}}, 16), {}, INK, true);
}

void Magnet(ObjectModel& m) {
    Path u{{-0.28f, 0.0f, -0.2f}, {-0.28f, 0.0f, 0.06f}};
    // Stops 4 degrees short at each end, since at 180 and 0 the arc would repeat the legs' end
    // points.
    for (Vector3 p : Arc({0.0f, 0.0f, 0.06f}, 0.28f, 176.0f, 4.0f, 16)) u.push_back(p);
    u.insert(u.end(), {{0.28f, 0.0f, 0.06f}, {0.28f, 0.0f, -0.2f}});
    m.Add(Tube(u, Radii(u.size(), 0.15f), 18), {{}, {}, {1.0f, 1.0f, 1.0f}}, {0.93f, 0.15f, 0.2f});
    // The silver ends have the bend's radius of 0.15 and begin exactly where it stops, at z =
    // -0.2, so the two read as one bar.
    for (float side : {-1.0f, 1.0f})
        m.Add(Tube({{side * 0.28f, 0.0f, -0.2f}, {side * 0.28f, 0.0f, -0.42f}}, {0.15f, 0.15f}, 18), {}, SILVER, true);
}

void Sun(ObjectModel& m) {
    m.Add(Pillow(mp::StarOutline(10, 0.5f, 0.34f), 0.2f, 0.03f), {{}, FLAT}, {1.0f, 0.55f, 0.1f});
    // The disc is 0.3 thick against the rays' 0.2 and so stands 0.05 above them on either side.
    // The face sits at y = 0.16, just over the disc's 0.15.
    m.Add(Pillow(mp::CircleOutline(0.32f, 32), 0.3f, 0.03f), {{}, FLAT}, {1.0f, 0.84f, 0.15f});
    for (float side : {-1.0f, 1.0f})
        m.Add(mf::Sphere(0.5f, 12, 8), {{side * 0.1f, 0.16f, 0.06f}, {}, {0.06f, 0.03f, 0.09f}}, INK, true);
    // From 215 to 325 degrees the arc passes 270, towards -z, which curves the mouth into a smile
    // below the eyes.
    m.Add(Tube(Arc({0.0f, 0.16f, 0.0f}, 0.13f, 215.0f, 325.0f, 9), Radii(9, 0.018f), 6), {}, INK, true);
}

void Trophy(ObjectModel& m) {
    PosedModel t(m, {75.0f, 0.0f, 0.0f});
    const Color gold{1.0f, 0.77f, 0.15f};
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.07f}, {0.24f, 0.09f}, {0.2f, 0.13f}, {0.0f, 0.13f}}, 28), {}, WOOD, true);
    // Stem and cup are one profile: up the outside to the rim at 0.84, then back down inside to
    // 0.56, which leaves an open bowl.
    t.Add(mp::Lathe({{0.0f, 0.12f}, {0.06f, 0.12f}, {0.05f, 0.22f}, {0.07f, 0.3f}, {0.14f, 0.38f}, {0.26f, 0.46f}, {0.34f, 0.58f},
                     {0.38f, 0.72f}, {0.39f, 0.84f}, {0.35f, 0.84f}, {0.33f, 0.73f}, {0.28f, 0.62f}, {0.0f, 0.56f}}),
          {}, gold);
    for (float side : {-1.0f, 1.0f}) {
        // Flipping the x axis by `side` mirrors the arc, so one range of angles bows outwards on
        // both sides. The ends come back to about 0.34 from the axis, into the cup's wall.
        Path handle = Arc({side * 0.36f, 0.64f, 0.0f}, 0.14f, 100.0f, -100.0f, 12, Vector3::Right() * side, Vector3::Up());
        t.Add(Tube(handle, Radii(handle.size(), 0.04f), 10), {}, gold);
    }
    // Between heights 0.58 and 0.72 the wall widens from 0.34 to 0.38, a slope of about 16
    // degrees, which the star copies. The wall is at about 0.357 there, so 0.362 is just outside
    // it.
    t.Add(Pillow(mp::StarOutline(5, 0.1f, 0.045f), 0.03f, 0.008f), {{0.0f, 0.64f, -0.362f}, {-16.0f, 0.0f, 0.0f}},
          {1.0f, 0.95f, 0.6f}, true);
}

void Candle(ObjectModel& m) {
    PosedModel t(m, {75.0f, 0.0f, 0.0f});
    const Color wax{1.0f, 0.45f, 0.55f};
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.36f, 0.0f}, {0.4f, 0.04f}, {0.38f, 0.07f}, {0.0f, 0.06f}}), {}, GOLD, true);
    t.Add(mf::Torus(0.08f, 0.03f, 16, 8), {{0.44f, 0.04f, 0.0f}, {90.0f, 0.0f, 0.0f}}, GOLD, true);
    t.Add(mp::Lathe({{0.0f, 0.06f}, {0.16f, 0.06f}, {0.16f, 0.52f}, {0.14f, 0.56f}, {0.0f, 0.56f}}, 24), {}, wax);
    const MeshPtr drip = mf::Capsule(0.035f, 0.16f, 10, 3);
    // The drips are centred at radius 0.155, a little inside the wax at 0.16, so only their outer
    // half shows.
    for (float a : {30.0f, 150.0f, 260.0f})
        t.Add(drip, {Dir(a, 0.0f) * 0.155f + Vector3{0.0f, 0.48f, 0.0f}}, wax);
    t.Add(mf::Cylinder(0.015f, 0.05f, 8), {{0.0f, 0.58f, 0.0f}}, INK, true);
    t.Add(mp::Lathe({{0.0f, 0.58f}, {0.06f, 0.63f}, {0.075f, 0.69f}, {0.05f, 0.77f}, {0.0f, 0.85f}}, 16), {}, {1.0f, 0.55f, 0.1f},
          true);
    // The inner flame is pushed towards -z, the upper side, until it just breaks through the outer
    // one; centred, it would be hidden inside.
    t.Add(mp::Lathe({{0.0f, 0.6f}, {0.035f, 0.64f}, {0.04f, 0.68f}, {0.025f, 0.73f}, {0.0f, 0.77f}}, 12),
          {{0.0f, 0.0f, -0.035f}}, {1.0f, 0.92f, 0.35f}, true);
}

// ---- The tutorial ----

void TutorialHeart(ObjectModel& m) { m.Add(Pillow(mp::HeartOutline(1.0f), 0.42f, 0.07f, 4), {{}, FLAT}, {0.95f, 0.14f, 0.24f}); }

// Thicker than the default star and with shallower notches, 0.28 against 0.24 for the inner
// radius, which gives a chunkier shape.
void TutorialStar(ObjectModel& m) {
    m.Add(Pillow(mp::StarOutline(5, 0.5f, 0.28f), 0.4f, 0.06f, 4), {{}, FLAT}, {1.0f, 0.82f, 0.08f});
}

// Unlike the default diamond it is not turned: its point looks down and its table up, and the
// lower part is shallower, 0.3 instead of 0.5.
void TutorialGem(ObjectModel& m) {
    m.Add(Faceted({{0.0f, -0.3f}, {0.5f, 0.0f}, {0.5f, 0.07f}, {0.42f, 0.15f}, {0.3f, 0.22f}}, 10), {}, {0.16f, 0.45f, 1.0f});
}

}  // namespace
}  // namespace DefaultParts

// The list is made on the first call and must not change afterwards, because the catalogue's
// default pack points at its entries. The order here is the order in which kinds are made and
// numbered, and each id becomes the `shape` of its kind.
const std::vector<KindDesign>& Default() {
    using namespace DefaultParts;
    // The first ten are what a new player meets first: the clearest, most different shapes.
    // After them, neighbours differ in outline and colour (no two round red kinds side by side).
    static const std::vector<KindDesign> designs{
        {"default/apple", "Apple", Apple},
        {"default/banana", "Banana", Banana},
        {"default/cherries", "Cherries", Cherries},
        {"default/carrot", "Carrot", Carrot},
        {"default/donut", "Donut", Donut},
        {"default/star", "Star", Star},
        {"default/mushroom", "Mushroom", Mushroom},
        {"default/gift_box", "Gift Box", GiftBox},
        {"default/grapes", "Grapes", Grapes},
        {"default/watermelon_slice", "Watermelon", Watermelon},
        {"default/key", "Key", Key},
        {"default/cupcake", "Cupcake", Cupcake},
        {"default/lemon", "Lemon", Lemon},
        {"default/heart", "Heart", Heart},
        {"default/teapot", "Teapot", Teapot},
        {"default/pizza_slice", "Pizza Slice", PizzaSlice},
        {"default/soccer_ball", "Soccer Ball", SoccerBall},
        {"default/crown", "Crown", Crown},
        {"default/fish", "Fish", Fish},
        {"default/lollipop", "Lollipop", Lollipop},
        {"default/pear", "Pear", Pear},
        {"default/lightning_bolt", "Lightning Bolt", LightningBolt},
        {"default/book", "Book", Book},
        {"default/cookie", "Cookie", Cookie},
        {"default/rubber_duck", "Rubber Duck", RubberDuck},
        {"default/alarm_clock", "Alarm Clock", AlarmClock},
        {"default/bottle", "Bottle", Bottle},
        {"default/ice_cream_cone", "Ice Cream", IceCream},
        {"default/anchor", "Anchor", Anchor},
        {"default/crescent_moon", "Crescent Moon", CrescentMoon},
        {"default/strawberry", "Strawberry", Strawberry},
        {"default/mug", "Mug", Mug},
        {"default/bell", "Bell", Bell},
        {"default/leaf", "Leaf", LeafKind},
        {"default/burger", "Burger", Burger},
        {"default/umbrella", "Umbrella", Umbrella},
        {"default/diamond", "Diamond", Diamond},
        {"default/hammer", "Hammer", Hammer},
        {"default/wrapped_candy", "Wrapped Candy", WrappedCandy},
        {"default/cactus", "Cactus", Cactus},
        {"default/medal", "Medal", Medal},
        {"default/egg", "Egg", Egg},
        {"default/rocket", "Rocket", Rocket},
        {"default/cheese_wedge", "Cheese Wedge", CheeseWedge},
        {"default/padlock", "Padlock", Padlock},
        {"default/daisy", "Daisy", Daisy},
        {"default/top_hat", "Top Hat", TopHat},
        {"default/balloon", "Balloon", Balloon},
        {"default/hourglass", "Hourglass", Hourglass},
        {"default/pine_tree", "Pine Tree", PineTree},
        {"default/cloud", "Cloud", Cloud},
        {"default/gem_ring", "Gem Ring", GemRing},
        {"default/pencil", "Pencil", Pencil},
        {"default/scallop_shell", "Scallop Shell", ScallopShell},
        {"default/dice", "Dice", Dice},
        {"default/light_bulb", "Light Bulb", LightBulb},
        {"default/magnet", "Magnet", Magnet},
        {"default/sun", "Sun", Sun},
        {"default/trophy", "Trophy", Trophy},
        {"default/candle", "Candle", Candle},
    };
    return designs;
}

// The size is part of the type, so adding a tutorial kind means changing it in the declaration as
// well. MakeTutorialKinds reads the entries in this order.
const std::array<KindDesign, 3>& Tutorial() {
    using namespace DefaultParts;
    static const std::array<KindDesign, 3> designs{{
        {"tutorial/heart", "Heart", TutorialHeart},
        {"tutorial/star", "Star", TutorialStar},
        {"tutorial/gem", "Gem", TutorialGem},
    }};
    return designs;
}

}  // namespace Designs
