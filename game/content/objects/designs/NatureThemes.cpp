/*
 * Builds the meshes and placement helpers the nature themes share, and gathers those themes into
 * one list. The solids follow one pattern: points are laid down ring by ring, an index helper
 * wraps around the ring so that its seam needs no duplicate points, and mf::FromTriangles turns
 * the result into a mesh, smooth for tubes and flat for the faceted and lumpy solids. Tube hands
 * PartDetail::Make a recipe so that its side count can follow the fineness, while Faceted and
 * Lumpy build at once. The theme list is the one piece of lasting state.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/content/objects/PartDetail.h"
#include "game/content/objects/designs/Designs.h"
#include "game/content/objects/designs/NatureThemeParts.h"

namespace Designs {

namespace NatureParts {
namespace {

// Smooth, repeatable bumps over the unit sphere; sines keep equal directions equal, so the
// seam and poles of the grid stay closed.
float Bump(Vector3 d, float seed) {
    // The three terms can reach 1, 0.6 and 0.4, so the result stays within -2 to 2. The seed only
    // shifts the phases, which moves the bumps without changing that range.
    return std::sin(3.1f * d.x + seed) * std::cos(2.7f * d.y + 1.7f * seed) +
           0.6f * std::sin(4.3f * d.z - 2.1f * d.x + 0.5f * seed) + 0.4f * std::cos(5.2f * d.y + 3.3f * d.z + seed);
}

MeshPtr TubeMesh(const Path& controlPath, const std::vector<float>& controlRadii, int sides) {
    // Surplus points or radii at the end of the longer list are ignored. Fewer than two pairs, or
    // fewer than three sides, give an empty mesh.
    const std::size_t controls = std::min(controlPath.size(), controlRadii.size());
    if (controls < 2 || sides < 3) return mf::FromTriangles({}, {}, mf::NormalMode::Smooth);
    // A Catmull-Rom pass through the control points keeps bends round without many of them.
    constexpr int STEPS = 3;
    const auto end = controlPath.begin() + static_cast<std::ptrdiff_t>(controls);
    const Path path = Smooth(Path(controlPath.begin(), end), STEPS);
    std::vector<float> radii;
    // The radii are interpolated linearly in the same STEPS per span as the path, because radii[i]
    // is read for every smoothed point. Four control points make 3 * 3 + 1 = 10 entries, and the
    // last control radius has to be appended separately.
    for (std::size_t i = 0; i + 1 < controls; ++i) {
        for (int k = 0; k < STEPS; ++k) {
            float t = static_cast<float>(k) / STEPS;
            radii.push_back(controlRadii[i] + (controlRadii[i + 1] - controlRadii[i]) * t);
        }
    }
    radii.push_back(controlRadii[controls - 1]);
    const std::size_t n = path.size();
    // The direction comes from both neighbours of a point, or from the point and its single
    // neighbour at either end of the path.
    auto tangent = [&](std::size_t i) {
        Vector3 ahead = path[std::min(i + 1, n - 1)];
        Vector3 behind = path[i == 0 ? 0 : i - 1];
        return (ahead - behind).Normalized();
    };
    std::vector<Vector3> points;
    std::vector<Vector3> centres;
    // Frames are carried along the path so the rings do not twist.
    Vector3 normal = Perpendicular(tangent(0), Vector3::Forward());
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 t = tangent(i);
        // Taking out the part along the new tangent turns the previous ring's normal just enough
        // to stay square to the path. Computing a fresh normal for each ring could make it jump
        // around the axis and twist the tube.
        normal = (normal - t * Vector3::Dot(normal, t)).Normalized();
        Vector3 binormal = Vector3::Cross(t, normal);
        for (int s = 0; s < sides; ++s) {
            float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(sides);
            points.push_back(path[i] + (normal * std::cos(a) + binormal * std::sin(a)) * radii[i]);
            centres.push_back(path[i]);
        }
    }
    // The two cap tips follow the n * sides ring points: `start` closes the first ring and `start
    // + 1` the last. Each tip lies 0.8 radii beyond its ring, which with smooth normals reads as a
    // rounded end.
    const auto start = static_cast<std::uint32_t>(points.size());
    points.push_back(path[0] - tangent(0) * (radii[0] * 0.8f));
    centres.push_back(path[0]);
    points.push_back(path[n - 1] + tangent(n - 1) * (radii[n - 1] * 0.8f));
    centres.push_back(path[n - 1]);
    std::vector<std::uint32_t> indices;
    auto at = [sides](std::size_t ring, int s) {
        return static_cast<std::uint32_t>(ring * static_cast<std::size_t>(sides) + static_cast<std::size_t>(s % sides));
    };
    // Each triangle faces away from the axis point its first corner was built around.
    auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        Vector3 face = Vector3::Cross(points[b] - points[a], points[c] - points[a]);
        Vector3 outward = (points[a] + points[b] + points[c]) * (1.0f / 3.0f) - centres[a];
        // The swap lets callers pass corners in either order. The caps depend on it, since both
        // ends are listed in the same order although they face opposite ways.
        if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (int s = 0; s < sides; ++s) {
            triangle(at(i, s), at(i, s + 1), at(i + 1, s + 1));
            triangle(at(i, s), at(i + 1, s + 1), at(i + 1, s));
        }
    }
    for (int s = 0; s < sides; ++s) {
        triangle(at(0, s), at(0, s + 1), start);
        triangle(at(n - 1, s), at(n - 1, s + 1), start + 1);
    }
    return mf::FromTriangles(points, indices, mf::NormalMode::Smooth);
}

}  // namespace

void AddBeadEye(const PosedModel& model, Vector3 position, float radius) {
    model.Add(mf::Sphere(radius, 10, 7), {position}, INK, true);
}

MeshPtr Tube(const Path& controlPath, const std::vector<float>& controlRadii, int sides) {
    float reach = 0.0f;
    // The thickest radius stands for the whole tube when the side count is chosen, so all rings
    // get the same number of sides and can be joined point to point.
    for (float r : controlRadii) reach = std::max(reach, std::abs(r));
    // The recipe captures copies of the path and radii, so it does not depend on the caller's
    // arguments staying alive.
    return PartDetail::Make([=](const PartDetail::Fineness& f) {
        return TubeMesh(controlPath, controlRadii, f.Turn(reach, sides, PartDetail::MIN_TUBE_SIDES));
    });
}

MeshPtr Faceted(const Outline& outline, const std::vector<FacetRing>& rings) {
    std::vector<Vector3> points;
    std::vector<std::uint32_t> indices;
    const std::size_t n = outline.size();
    // Each ring is either one point or n points; `starts` remembers where each begins.
    std::vector<std::uint32_t> starts;
    for (const FacetRing& ring : rings) {
        starts.push_back(static_cast<std::uint32_t>(points.size()));
        // A point ring stores one vertex instead of n. For a square outline, scales 0, 1, 0 store
        // 1 + 4 + 1 points and `starts` becomes 0, 1, 5.
        if (ring.scale <= 0.0f) {
            points.push_back({0.0f, ring.y, 0.0f});
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            Vector2 p = outline[i];
            if (ring.midpoints) {
                Vector2 q = outline[(i + 1) % n];
                p = {(p.x + q.x) * 0.5f, (p.y + q.y) * 0.5f};
            }
            points.push_back({p.x * ring.scale, ring.y, p.y * ring.scale});
        }
    }
    auto at = [&](std::size_t ring, std::size_t i) {
        return rings[ring].scale <= 0.0f ? starts[ring] : starts[ring] + static_cast<std::uint32_t>(i % n);
    };
    // Next to a point ring, `at` returns the same index for every i, so one triangle of each pair
    // collapses. Dropping it leaves a plain fan, and the side loop needs no special case for
    // points.
    auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (a != b && b != c && a != c) indices.insert(indices.end(), {a, b, c});
    };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::size_t i = 0; i < n; ++i) {
            bool lowMid = rings[r].midpoints;
            bool highMid = rings[r + 1].midpoints;
            if (lowMid == highMid) {
                triangle(at(r, i), at(r, i + 1), at(r + 1, i + 1));
                triangle(at(r, i), at(r + 1, i + 1), at(r + 1, i));
            } else if (highMid) {
                // Midpoint i sits between outline points i and i + 1.
                triangle(at(r, i), at(r, i + 1), at(r + 1, i));
                // This one stands on outline point i + 1 and fills the gap between midpoints i and
                // i + 1. The two triangles per edge alternate up and down, closing the band with
                // 2n facets.
                triangle(at(r, i + 1), at(r + 1, i + 1), at(r + 1, i));
            } else {
                triangle(at(r + 1, i), at(r + 1, i + 1), at(r, i));
                triangle(at(r + 1, i + 1), at(r, i + 1), at(r, i));
            }
        }
    }
    for (std::size_t end : {std::size_t{0}, rings.size() - 1}) {
        if (rings[end].scale <= 0.0f) continue;
        // A fan from corner 0 needs n - 2 triangles and covers the outline properly because it is
        // convex.
        for (std::size_t i = 1; i + 1 < n; ++i) triangle(at(end, 0), at(end, i), at(end, i + 1));
    }
    return mf::FromTriangles(points, indices, mf::NormalMode::Flat, true);
}

MeshPtr Lumpy(float bumpiness, float seed, bool half, int segments, int rings) {
    const int columns = std::max(segments, 3);
    const int rows = std::max(rings, 3);
    std::vector<Vector3> points;
    std::vector<std::uint32_t> indices;
    // Bump stays within 2 either way, so a bumpiness below 0.5 keeps the radius above zero. At 0.1
    // the surface lies between 0.4 and 0.6 from the centre.
    auto surface = [&](Vector3 d) { return d * (0.5f * (1.0f + bumpiness * Bump(d, seed))); };
    const int lastRing = half ? rows / 2 : rows - 1;
    points.push_back(surface(Vector3::Down()));
    for (int r = 1; r <= lastRing; ++r) {
        float phi = PI * static_cast<float>(r) / static_cast<float>(rows - 1) - PI * 0.5f;
        // An even ring count has no ring on the equator, so the last one is moved there. With six
        // rings the half has latitudes -54 and -18 degrees, then 0 in place of 18.
        if (half && r == lastRing) phi = 0.0f;
        for (int s = 0; s < columns; ++s) {
            float theta = 2.0f * PI * static_cast<float>(s) / static_cast<float>(columns);
            Vector3 d{std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta)};
            Vector3 p = surface(d);
            // The cut of a half keeps its ring on the flat face.
            if (half && r == lastRing) p.y = 0.0f;
            points.push_back(p);
        }
    }
    // Index 0 is the bottom pole, hence the 1 in front. With nine columns, ring 1 starts at index
    // 1 and ring 2 at index 10.
    auto ring = [columns](int r, int s) { return static_cast<std::uint32_t>(1 + (r - 1) * columns + (s % columns)); };
    for (int s = 0; s < columns; ++s) indices.insert(indices.end(), {0u, ring(1, s + 1), ring(1, s)});
    for (int r = 1; r < lastRing; ++r) {
        for (int s = 0; s < columns; ++s) {
            indices.insert(indices.end(), {ring(r, s), ring(r, s + 1), ring(r + 1, s + 1)});
            indices.insert(indices.end(), {ring(r, s), ring(r + 1, s + 1), ring(r + 1, s)});
        }
    }
    auto top = static_cast<std::uint32_t>(points.size());
    points.push_back(half ? Vector3::Zero() : surface(Vector3::Up()));
    for (int s = 0; s < columns; ++s) indices.insert(indices.end(), {top, ring(lastRing, s), ring(lastRing, s + 1)});
    return mf::FromTriangles(points, indices, mf::NormalMode::Flat, true);
}

SurfacePoint OnEllipsoid(Vector3 centre, Vector3 radii, float elevationDegrees, float azimuthDegrees) {
    float e = elevationDegrees / RAD2DEG;
    float a = azimuthDegrees / RAD2DEG;
    Vector3 local{radii.x * std::cos(e) * std::sin(a), radii.y * std::sin(e), radii.z * std::cos(e) * std::cos(a)};
    // Dividing by the squared radii gives the true surface normal, which on a flattened body
    // differs from the direction out of the centre. No radius may be zero. With radii 1, 0.5, 1 at
    // elevation 45 and azimuth 0, the point rises about 27 degrees from the centre while its
    // normal rises about 63.
    Vector3 normal{local.x / (radii.x * radii.x), local.y / (radii.y * radii.y), local.z / (radii.z * radii.z)};
    return {centre + local, normal.Normalized()};
}

std::vector<Vector3> SpreadDirections(int count) {
    std::vector<Vector3> directions;
    const float golden = PI * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        // Equal steps in y cut the sphere into bands of equal area, and the golden angle keeps
        // successive points from lining up. Four directions get y = -0.75, -0.25, 0.25 and 0.75,
        // so the poles themselves are not used. A count of zero or less returns an empty list.
        float y = -1.0f + 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        float a = golden * static_cast<float>(i);
        directions.push_back({r * std::cos(a), y, r * std::sin(a)});
    }
    return directions;
}

}  // namespace NatureParts

const std::vector<ThemeDesign>& NatureThemes() {
    // Built once, on the first call; later calls return a reference to the same list, which lives
    // until the program ends.
    static const std::vector<ThemeDesign> themes{NatureParts::SeaLifeTheme(), NatureParts::GardenTheme(),
                                                 NatureParts::BugsTheme(),    NatureParts::ForestTheme(),
                                                 NatureParts::FarmTheme(),    NatureParts::GemsTheme()};
    return themes;
}

}  // namespace Designs
