/*
 * Implements the shared toolkit of the food designs and gathers their six themes into one list.
 * Placing helpers turn directions into rotations and add ready-made parts, path helpers produce
 * point lists, and mesh makers turn those into tubes and lumpy balls. Tube and Wound both rest on
 * FramesAlong, which gives each path point a tangent and a normal. Tube and Lumpy hand
 * PartDetail::Make a function that builds the mesh for a given fineness, so the geometry itself
 * lives in TubeMesh and LumpyMesh. FoodThemes builds its list once and then returns the same one.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Mesh.h"
#include "game/content/objects/PartDetail.h"
#include "game/content/objects/designs/Designs.h"
#include "game/content/objects/designs/FoodThemeParts.h"

namespace Designs {

namespace FoodParts {
namespace {

// Smooth, repeatable bumps over the unit sphere; equal directions give equal heights, so the
// sphere's seam and poles stay closed.
float Bump(Vector3 d, float seed) {
    // The three terms can add up to at most 1 + 0.5 + 0.35 = 1.85 either way. LumpyMesh multiplies
    // this by its bumpiness, so a bumpiness below about 0.54 is sure to keep each radius positive.
    return std::sin(3.3f * d.x + seed) * std::cos(2.9f * d.y + 1.3f * seed) +
           0.5f * std::sin(4.7f * d.z - 2.3f * d.x + 0.7f * seed) + 0.35f * std::cos(6.1f * d.y + 3.7f * d.z + seed);
}

// Two lists parallel to the path: entry i belongs to point i. The third axis is left to the users,
// who take it as the cross product of tangent and normal.
struct PathFrames {
    std::vector<Vector3> tangents;
    std::vector<Vector3> normals;
};

// Each point's frame is the previous one carried along, so tubes along the path never twist.
PathFrames FramesAlong(const Path& path) {
    const std::size_t n = path.size();
    PathFrames frames{std::vector<Vector3>(n), std::vector<Vector3>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        // An inner point takes its direction from its two neighbours, which rounds off corners,
        // and an end point from its single one. If those points coincide there is no direction,
        // and up stands in for it.
        Vector3 t = path[std::min(i + 1, n - 1)] - path[i > 0 ? i - 1 : 0];
        frames.tangents[i] = t.SqrMagnitude() > 1e-12f ? t.Normalized() : Vector3::Up();
    }
    if (n == 0) return frames;
    frames.normals[0] = Perpendicular(frames.tangents[0], Vector3::Forward());
    for (std::size_t i = 1; i < n; ++i) {
        Vector3 prev = frames.normals[i - 1];
        // Removes the part of the previous normal that runs along the new tangent. With normal (0,
        // 1, 0) and tangent (0.6, 0.8, 0) the dot is 0.8, leaving (-0.48, 0.36, 0), which
        // normalizes to (-0.8, 0.6, 0). When the path turns straight into the old normal nothing
        // is left, so a fresh perpendicular is taken. Each entry needs the one before it, hence
        // the order of the loop.
        Vector3 carried = prev - frames.tangents[i] * Vector3::Dot(prev, frames.tangents[i]);
        frames.normals[i] = carried.SqrMagnitude() > 1e-10f ? carried.Normalized()
                                                            : Perpendicular(frames.tangents[i], Vector3::Forward());
    }
    return frames;
}

}  // namespace

// Zero degrees is +z and 90 is +x, so Around(90, 0.42, 0.38) gives (0.42, 0.38, 0). Arc counts
// from +x towards +z instead; the same angle means a different direction there.
Vector3 Around(float degrees, float radius, float y) {
    float a = degrees * DEG2RAD;
    return {radius * std::sin(a), y, radius * std::cos(a)};
}

Quaternion FromAxes(Vector3 up, Vector3 forward) {
    Vector3 y = up.Normalized();
    // Up is kept exactly and forward gives way: only its part at right angles to up is used. If
    // forward is zero or parallel to up, a perpendicular is picked instead. The cross product must
    // stay y then z to yield x with the right sign.
    Vector3 z = forward - y * Vector3::Dot(forward, y);
    z = z.SqrMagnitude() > 1e-10f ? z.Normalized() : Perpendicular(y, Vector3::Forward());
    return FromBasis(Vector3::Cross(y, z), y, z);
}

Placement Turned(Vector3 position, Quaternion turn, Vector3 scale) { return {position, turn.EulerAngles(), scale}; }

Pose Lying() { return {FromAxes(Vector3::Right(), Vector3::Up())}; }

void AddEllipsoid(const PosedModel& model, Vector3 centre, Vector3 radii, Color color, bool fixedColor, int segments,
                  int rings) {
    // A sphere of radius 1 makes the placement's scale equal to the radii.
    model.Add(mf::Sphere(1.0f, segments, rings), {centre, Vector3::Zero(), radii}, color, fixedColor);
}

void AddLeaf(const PosedModel& model, Vector3 base, Vector3 direction, float length, float width, Color color,
             Vector3 facing, bool fixedColor) {
    Vector3 d = direction.Normalized();
    // A zero facing means the caller gave none, and the turn then comes from the direction alone.
    // The leaf is centred half its length along the direction, which puts the stalk end on the
    // base. Thickness is 14 percent of the width but at least 0.02, so a leaf 0.1 wide gets 0.02
    // rather than 0.014.
    Quaternion turn = facing.SqrMagnitude() > 1e-10f ? FromAxes(d, facing) : Quaternion::Euler(AimY(d));
    model.Add(ModelParts::Extrude(ModelParts::LeafOutline(length, width, 14), std::max(0.02f, width * 0.14f)),
              Turned(base + d * (length * 0.5f), turn), color, fixedColor);
}

void AddBeadEye(const PosedModel& model, Vector3 position, float radius, Vector3 facing) {
    Vector3 f = facing.Normalized();
    model.Add(mf::Sphere(radius, 12, 8), {position}, INK, true);
    Vector3 side = Perpendicular(f, Vector3::Forward());
    Vector3 up = Vector3::Cross(f, side).Normalized();
    // The highlight's centre is about 0.86 radii from the eye's centre and its own radius is 0.32,
    // so it breaks through the dark surface towards the facing side.
    Vector3 glint = position + f * (radius * 0.75f) + (up - side) * (radius * 0.3f);
    model.Add(mf::Sphere(radius * 0.32f, 6, 4), {glint}, Color::White(), true);
}

namespace {

MeshPtr TubeMesh(const Path& path, const std::vector<float>& radii, int sides) {
    MeshBuilder b;
    // Fewer than two points, no radii or under three sides cannot form a tube, and the result is a
    // mesh with nothing added to it.
    if (path.size() < 2 || radii.empty() || sides < 3) return b.Finish();
    const std::size_t n = path.size();
    auto radiusAt = [&radii](std::size_t i) {
        return radii.size() == 1 ? radii[0] : radii[std::min(i, radii.size() - 1)];
    };
    const PathFrames frames = FramesAlong(path);
    const std::vector<Vector3>& tangents = frames.tangents;
    const std::vector<Vector3>& normals = frames.normals;
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 side = Vector3::Cross(tangents[i], normals[i]);
        // Each ring has sides + 1 vertices, the last repeating the position of the first. With 12
        // sides the stride is 13, and vertex s of ring i has index 13 * i + s. The quads below
        // count on the rings coming first in the builder, so the caps must be added after them.
        for (int s = 0; s <= sides; ++s) {
            float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(sides);
            Vector3 out = normals[i] * std::cos(a) + side * std::sin(a);
            b.Vertex(path[i] + out * radiusAt(i), out);
        }
    }
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(sides); ++s) {
            std::uint32_t a = i * stride + s;
            b.Quad(a, a + stride, a + stride + 1, a + 1);
        }
    }
    // Flat caps, each a fan around the end point.
    for (std::size_t end : {std::size_t{0}, n - 1}) {
        Vector3 facing = end == 0 ? -tangents[0] : tangents[n - 1];
        std::uint32_t centre = b.Vertex(path[end], facing);
        auto first = static_cast<std::uint32_t>(b.positions.size());
        // The caps repeat the end rings' positions because they need normals along the path;
        // sharing the ring vertices, whose normals point sideways, would shade the flat ends as if
        // rounded.
        for (std::uint32_t s = 0; s < stride; ++s) b.Vertex(b.positions[end * stride + s], facing);
        for (std::uint32_t s = 0; s + 1 < stride; ++s) b.Triangle(centre, first + s, first + s + 1);
    }
    return b.Finish();
}

MeshPtr LumpyMesh(float bumpiness, float seed, int segments, int rings) {
    auto sphere = engine::MeshFactory::Sphere(0.5f, segments, rings);
    std::vector<Vector3> positions = sphere->Vertices();
    for (Vector3& p : positions) {
        Vector3 d = p.Normalized();
        // Each vertex moves along its own direction, so the sphere's triangle list still fits.
        // Just positions and triangles are carried over, so normals are computed from the moved
        // shape, and that has to come before the triangles are oriented by them.
        p = d * (0.5f * (1.0f + bumpiness * Bump(d, seed)));
    }
    auto mesh = std::make_shared<engine::Mesh>("Lumpy");
    mesh->SetVertices(std::move(positions));
    mesh->SetTriangles(sphere->Triangles());
    mesh->RecalculateNormals();
    mesh->OrientTrianglesToNormals();
    return mesh;
}

}  // namespace

MeshPtr Tube(const Path& path, const std::vector<float>& radii, int sides) {
    float reach = 0.0f;
    for (float r : radii) reach = std::max(reach, std::abs(r));
    // The path and radii are captured by value, so the function does not depend on the caller's
    // vectors staying alive. Points and radii are thinned with the same indices: if points 0, 2
    // and 5 are kept, so are radii 0, 2 and 5. A single radius is passed on whole, and the
    // thickest one guides the number of sides.
    return PartDetail::Make([=](const PartDetail::Fineness& f) {
        Path keptPath;
        std::vector<float> keptRadii;
        for (std::size_t i : f.KeptPoints(path)) {
            keptPath.push_back(path[i]);
            if (radii.size() > 1) keptRadii.push_back(radii[std::min(i, radii.size() - 1)]);
        }
        if (radii.size() <= 1) keptRadii = radii;
        return TubeMesh(keptPath, keptRadii, f.Turn(reach, sides, PartDetail::MIN_TUBE_SIDES));
    });
}

Path Resample(const Path& path, int count) {
    if (path.size() < 2 || count < 2) return path;
    // Holds the distance travelled up to each point. For lengths 0, 1 and 3 and a count of 4, the
    // targets are 0, 1, 2 and 3; target 2 falls in the second segment at t = (2 - 1) / 2 = 0.5.
    // Targets only grow, so the segment index never has to go back. The tiny minimum span avoids
    // dividing by zero at repeated points.
    std::vector<float> lengths{0.0f};
    for (std::size_t i = 1; i < path.size(); ++i) lengths.push_back(lengths.back() + Vector3::Distance(path[i - 1], path[i]));
    Path out;
    std::size_t segment = 1;
    for (int i = 0; i < count; ++i) {
        float at = lengths.back() * static_cast<float>(i) / static_cast<float>(count - 1);
        while (segment + 1 < path.size() && lengths[segment] < at) ++segment;
        float span = std::max(lengths[segment] - lengths[segment - 1], 1e-7f);
        float t = std::clamp((at - lengths[segment - 1]) / span, 0.0f, 1.0f);
        out.push_back(Vector3::LerpUnclamped(path[segment - 1], path[segment], t));
    }
    return out;
}

Path Wound(const Path& path, float radius, float turns, float phase) {
    const PathFrames frames = FramesAlong(path);
    Path out;
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Progress is counted in points, not in length, so the winding is even only on an evenly
        // spaced path; Resample provides one. The path also needs enough points per turn: 41
        // points and 5 turns give 8 steps a turn, 45 degrees each.
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        float a = phase * DEG2RAD + 2.0f * PI * turns * t;
        Vector3 b = Vector3::Cross(frames.tangents[i], frames.normals[i]);
        out.push_back(path[i] + (frames.normals[i] * std::cos(a) + b * std::sin(a)) * radius);
    }
    return out;
}

// Both ends are included, so the result has steps + 1 points: -10 to 190 degrees in 50 steps gives
// 51 points, 4 degrees apart. Steps is a divisor and must be at least 1.
Path Arc(Vector3 centre, float radius, float fromDegrees, float toDegrees, int steps, bool upright) {
    Path out;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) * DEG2RAD;
        Vector3 offset = upright ? Vector3{std::cos(a), std::sin(a), 0.0f} : Vector3{std::cos(a), 0.0f, std::sin(a)};
        out.push_back(centre + offset * radius);
    }
    return out;
}

MeshPtr Lumpy(float bumpiness, float seed, int segments, int rings) {
    float reach = 0.5f * (1.0f + std::abs(bumpiness));
    return PartDetail::Make([=](const PartDetail::Fineness& f) {
        int turn = f.Turn(reach, segments, PartDetail::MIN_TURN);
        // The ring count is worked out from the turn count just chosen, so that line has to come
        // first.
        int ringsNow = PartDetail::Fineness::Scaled(rings, segments, turn, PartDetail::MIN_RINGS);
        return LumpyMesh(bumpiness, seed, turn, ringsNow);
    });
}

Outline SectorOutline(float radius, float fromDegrees, float toDegrees, int steps) {
    // The centre comes first, followed by steps + 1 arc points. Taco relies on this order when it
    // erases the first entry.
    Outline out{{0.0f, 0.0f}};
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) * DEG2RAD;
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

Outline RoundedPolygon(const Outline& corners, float radius, int cornerSteps) {
    Outline out;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 corner = corners[i];
        Vector2 toPrev = corners[(i + n - 1) % n] - corner;
        Vector2 toNext = corners[(i + 1) % n] - corner;
        // Never cut more than a third of either edge, so neighbouring corners do not overlap.
        float prevLength = std::max(toPrev.Magnitude(), 1e-6f);
        float nextLength = std::max(toNext.Magnitude(), 1e-6f);
        // The cut is the radius or a third of the edge, whichever is smaller: an edge of 0.3 with
        // radius 0.12 is cut at 0.1. The points between follow a quadratic curve that starts and
        // ends on the edges and is pulled towards the corner without reaching it. A corner yields
        // cornerSteps + 1 points, so a triangle with 5 steps has 18.
        Vector2 from = corner + toPrev * (std::min(radius, prevLength / 3.0f) / prevLength);
        Vector2 to = corner + toNext * (std::min(radius, nextLength / 3.0f) / nextLength);
        for (int s = 0; s <= cornerSteps; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(cornerSteps);
            float u = 1.0f - t;
            out.push_back(from * (u * u) + corner * (2.0f * u * t) + to * (t * t));
        }
    }
    return out;
}

Outline ScaledOutline(Outline outline, float sx, float sy) {
    // The outline arrives as a copy, so the caller's points keep their values and one outline can
    // be scaled several ways.
    for (Vector2& p : outline) p = {p.x * sx, p.y * sy};
    return outline;
}

}  // namespace FoodParts

const std::vector<ThemeDesign>& FoodThemes() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<ThemeDesign> themes{
        FoodParts::FruitTheme(),  FoodParts::VegetablesTheme(), FoodParts::SweetsTheme(),
        FoodParts::BakeryTheme(), FoodParts::DrinksTheme(),     FoodParts::SnacksTheme(),
    };
    return themes;
}

}  // namespace Designs
