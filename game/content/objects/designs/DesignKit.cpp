/*
 * Places parts and generates the geometry they are made from. The Add helpers work out a mesh and
 * a placement in the caller's frame, and PosedModel::Add carries that placement into the model's
 * frame before handing it to ObjectModel. The path functions produce point lists that Tube can
 * sweep into a mesh, and the outline functions do the same for flat shapes and lathe profiles.
 * Nothing is shared between calls except the ObjectModel being filled and the builder a caller
 * passes in.
 */
#include "game/content/objects/designs/DesignKit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "game/content/objects/PartDetail.h"

namespace Designs {

float Hump(float t) { return std::max(0.0f, std::sin(PI * t)); }

Vector3 Perpendicular(Vector3 v, Vector3 fallback) {
    // The 0.9 test takes `v` to be a unit vector. Near the y axis the cross product with up
    // shrinks to nothing, so `fallback` steps in and must not itself run along `v`.
    Vector3 other = std::abs(v.y) < 0.9f ? Vector3::Up() : fallback;
    return Vector3::Cross(other, v).Normalized();
}

Vector3 AimY(Vector3 direction) {
    Vector3 d = direction.Normalized();
    // Without a direction there is nothing to aim at, so the part stays unturned.
    if (d.SqrMagnitude() < 1e-8f) return Vector3::Zero();
    // Rounding can leave d.y a hair past 1, where acos gives NaN, hence the clamp. Aiming at +x
    // gives pitch 90 and yaw 90: +y tips to +z, then swings round to +x.
    float pitch = std::acos(std::clamp(d.y, -1.0f, 1.0f)) * RAD2DEG;
    float yaw = std::atan2(d.x, d.z) * RAD2DEG;
    return {pitch, yaw, 0.0f};
}

Quaternion FromBasis(Vector3 x, Vector3 y, Vector3 z) {
    // The rotation matrix with columns x, y, z, turned into a quaternion.
    float trace = x.x + y.y + z.z;
    // The branches choose a component of the quaternion that is well away from zero, because the
    // others are found by dividing by it. A half turn about y has trace -1, which would make this
    // root zero; it goes to the y branch instead, where s = 4 and y = 1.
    if (trace > 0.0f) {
        float s = 0.5f / std::sqrt(trace + 1.0f);
        return Quaternion{(y.z - z.y) * s, (z.x - x.z) * s, (x.y - y.x) * s, 0.25f / s}.Normalized();
    }
    if (x.x > y.y && x.x > z.z) {
        float s = 2.0f * std::sqrt(1.0f + x.x - y.y - z.z);
        return Quaternion{0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s}.Normalized();
    }
    if (y.y > z.z) {
        float s = 2.0f * std::sqrt(1.0f + y.y - x.x - z.z);
        return Quaternion{(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s}.Normalized();
    }
    float s = 2.0f * std::sqrt(1.0f + z.z - x.x - y.y);
    return Quaternion{(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s}.Normalized();
}

Pose Upright() { return {}; }

Pose TippedBack(float degrees) {
    // The right-hand turn acts first: the face goes from +z to -z, then at 90 degrees the tip
    // brings it up to +y and the top from +y to +z.
    return {Quaternion::Euler({degrees, 0.0f, 0.0f}) * Quaternion::Euler({0.0f, 180.0f, 0.0f})};
}

PosedModel::PosedModel(ObjectModel& model, Vector3 poseDegrees, Vector3 offset)
    : model_(model), pose_{Quaternion::Euler(poseDegrees)}, offset_(offset), posed_(true) {}

// The parent's frame is folded in here, so a nested frame keeps no link to its parent, though the
// ObjectModel must outlive both. An unposed parent has the identity turn and hands the offset back
// unchanged.
PosedModel::PosedModel(const PosedModel& parent, Vector3 poseDegrees, Vector3 offset)
    : model_(parent.model_),
      pose_{parent.pose_.turn * Quaternion::Euler(poseDegrees)},
      offset_(parent.Turn(offset)),
      posed_(true) {}

void PosedModel::Add(const MeshPtr& mesh, const Placement& placement, Color color, bool fixedColor) const {
    if (!posed_) {
        model_.Add(mesh, placement, color, fixedColor);
        return;
    }
    // Starts as a copy so that the scale passes through untouched.
    Placement posed = placement;
    posed.position = Turn(placement.position);
    posed.rotation = pose_.Angles(placement.rotation);
    model_.Add(mesh, posed, color, fixedColor);
}

Vector3 PosedModel::Turn(Vector3 point) const { return posed_ ? offset_ + pose_(point) : point; }

void AddRod(const PosedModel& model, Vector3 from, Vector3 to, float radius, Color color, bool fixedColor,
            int segments, AimFunction aim) {
    Vector3 axis = to - from;
    model.Add(mf::Cylinder(radius, axis.Magnitude(), segments), {(from + to) * 0.5f, aim(axis)}, color, fixedColor);
}

void AddLimb(const PosedModel& model, Vector3 from, Vector3 to, float radius, Color color, bool fixedColor,
             int segments, int rings, AimFunction aim) {
    Vector3 axis = to - from;
    // A radius is added at both ends so the centres of the round caps fall on `from` and `to`:
    // points 1 apart with radius 0.1 ask for a height of 1.2.
    model.Add(mf::Capsule(radius, axis.Magnitude() + 2.0f * radius, segments, rings), {(from + to) * 0.5f, aim(axis)},
              color, fixedColor);
}

void AddBall(const PosedModel& model, Vector3 centre, float radius, Color color, bool fixedColor, int segments) {
    // Rings follow the segments at two thirds, rounded down: 14 segments give 9 rings, and 5 would
    // give 3 but are held at 4.
    model.Add(mf::Sphere(radius, segments, std::max(4, segments * 2 / 3)), {centre}, color, fixedColor);
}

void AddEye(const PosedModel& model, Vector3 position, float radius, Vector3 facing, const EyeLook& look) {
    Vector3 f = facing.Normalized();
    model.Add(mf::Sphere(radius, look.whiteSegments, look.whiteRings), {position}, look.white, true);
    // With the default look the pupil reaches 0.5 + 0.6 = 1.1 eye radii along the facing, so it
    // shows 0.1 beyond the white.
    Vector3 pupil = position + f * (radius * look.pupilDepth);
    model.Add(mf::Sphere(radius * look.pupilSize, look.pupilSegments, look.pupilRings), {pupil}, look.pupil, true);
    // For an eye facing +z, `side` is +x and `up` is +y, which puts the glint towards -x and +y.
    Vector3 side = Perpendicular(f, look.upwardFallback);
    Vector3 up = Vector3::Cross(f, side).Normalized();
    model.Add(mf::Sphere(radius * 0.2f, 6, 4), {pupil + f * (radius * 0.5f) + (up - side) * (radius * 0.22f)},
              look.white, true);
}

namespace {

MeshPtr TubeMesh(const Path& points, float startRadius, float endRadius, int sides) {
    MeshBuilder b;
    // A zero-length step has no direction.
    Path path;
    // Points are compared with the last one kept, not the one before, so a run of tiny steps still
    // counts once it adds up to more than 1e-5.
    for (Vector3 p : points) {
        if (path.empty() || (p - path.back()).SqrMagnitude() > 1e-10f) path.push_back(p);
    }
    if (path.size() < 2 || sides < 3) return b.Finish();
    const std::size_t n = path.size();
    std::vector<float> along(n, 0.0f);
    // Distance travelled drives the radius, so uneven spacing does not bunch the taper. With
    // points at 0, 1 and 4 along and radii 0.4 to 0.2, the middle ring gets 0.4 - 0.2 * 1 / 4 =
    // 0.35.
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (path[i] - path[i - 1]).Magnitude();
    const float length = std::max(along.back(), 1e-6f);
    const auto ring = static_cast<std::uint32_t>(sides);
    std::vector<Vector3> tangents(n);
    // Parallel transport keeps the rings from twisting around bends.
    Vector3 normal = Vector3::Zero();
    for (std::size_t i = 0; i < n; ++i) {
        // Inner points take their direction from neighbour to neighbour, which tilts the ring
        // halfway into the bend; the ends have one neighbour and use that step alone.
        Vector3 t = (path[std::min(i + 1, n - 1)] - path[i == 0 ? 0 : i - 1]).Normalized();
        tangents[i] = t;
        normal = i == 0 ? Perpendicular(t, Vector3::Right()) : (normal - t * Vector3::Dot(normal, t)).Normalized();
        Vector3 binormal = Vector3::Cross(t, normal);
        float radius = startRadius + (endRadius - startRadius) * along[i] / length;
        for (int s = 0; s < sides; ++s) {
            float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(sides);
            Vector3 out = normal * std::cos(a) + binormal * std::sin(a);
            b.positions.push_back(path[i] + out * radius);
            b.normals.push_back(out);
        }
    }
    // Ring i starts at vertex i * ring, and the modulo closes the seam. With 4 sides, i = 1 and s
    // = 3 give a = 7 and c = 4, joined to 8 and 11 on the next ring.
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        for (std::uint32_t s = 0; s < ring; ++s) {
            std::uint32_t a = i * ring + s;
            std::uint32_t c = i * ring + (s + 1) % ring;
            b.indices.insert(b.indices.end(), {a, c, c + ring, a, c + ring, a + ring});
        }
    }
    // The caps repeat the rim vertices with their own normals; sharing them with the side would
    // shade the flat ends as if rounded.
    for (std::size_t end : {std::size_t{0}, n - 1}) {
        Vector3 facing = end == 0 ? -tangents[0] : tangents[n - 1];
        auto centre = static_cast<std::uint32_t>(b.positions.size());
        b.positions.push_back(path[end]);
        b.normals.push_back(facing);
        auto first = static_cast<std::uint32_t>(b.positions.size());
        for (std::uint32_t s = 0; s < ring; ++s) {
            b.positions.push_back(b.positions[static_cast<std::uint32_t>(end) * ring + s]);
            b.normals.push_back(facing);
        }
        for (std::uint32_t s = 0; s < ring; ++s)
            b.indices.insert(b.indices.end(), {centre, first + s, first + (s + 1) % ring});
    }
    return b.Finish();
}

}  // namespace

MeshPtr Tube(const Path& points, float startRadius, float endRadius, int sides) {
    float reach = std::max(std::abs(startRadius), std::abs(endRadius));
    // The recipe owns a copy of the points, so it can outlive the caller's path. A coarser remake
    // thins the path first, then picks the sides from the wider end, and the taper is measured
    // afresh along what is kept.
    return PartDetail::Make([=](const PartDetail::Fineness& f) {
        Path kept;
        for (std::size_t i : f.KeptPoints(points)) kept.push_back(points[i]);
        return TubeMesh(kept, startRadius, endRadius, f.Turn(reach, sides, PartDetail::MIN_TUBE_SIDES));
    });
}

Path ArcPath(Vector3 centre, float radius, Vector3 u, Vector3 v, float fromDegrees, float toDegrees, int steps,
             float (*radians)(float degrees)) {
    Path points;
    for (int i = 0; i <= steps; ++i) {
        // Dividing by at least 1 lets `steps` of 0 yield the single starting point instead of 0 /
        // 0.
        float t = static_cast<float>(i) / static_cast<float>(std::max(steps, 1));
        float a = radians(fromDegrees + (toDegrees - fromDegrees) * t);
        points.push_back(centre + (u * std::cos(a) + v * std::sin(a)) * radius);
    }
    return points;
}

Path Bezier(Vector3 a, Vector3 control, Vector3 b, int steps) {
    Path points;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(std::max(steps, 1));
        float s = 1.0f - t;
        // The weights sum to 1; halfway they are 1/4, 1/2 and 1/4, so the curve leans towards
        // `control` without reaching it.
        points.push_back(a * (s * s) + control * (2.0f * s * t) + b * (t * t));
    }
    return points;
}

Path Smooth(const Path& points, int steps) {
    if (points.size() < 2 || steps < 1) return points;
    Path out;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The end spans lack an outer neighbour and repeat the end point in its place.
        Vector3 p0 = points[i > 0 ? i - 1 : 0];
        Vector3 p1 = points[i];
        Vector3 p2 = points[i + 1];
        Vector3 p3 = points[std::min(i + 2, n - 1)];
        // A span stops short of its far point, which the next span emits as its start; the very
        // last is added after the loop. Four points at 5 steps make 3 * 5 + 1 = 16.
        for (int s = 0; s < steps; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(steps);
            float t2 = t * t;
            float t3 = t2 * t;
            out.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                           (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                          0.5f);
        }
    }
    out.push_back(points.back());
    return out;
}

Outline Mirrored(const Outline& half) {
    Outline outline = half;
    // Walking back down the left side keeps the outline in one continuous direction. A half of (0,
    // -1), (1, 0), (0, 1) gains just (-1, 0).
    for (auto it = half.rbegin(); it != half.rend(); ++it) {
        if (std::abs(it->x) < 1e-6f) continue;
        outline.push_back({-it->x, it->y});
    }
    return outline;
}

Outline DomeProfile(float radius, float height, float base, int steps) {
    Outline profile;
    for (int i = 0; i <= steps; ++i) {
        float a = 0.5f * PI * static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back({radius * std::cos(a), base + height * std::sin(a)});
    }
    // Float cos(PI / 2) is not quite zero, so the pole is pinned to the axis. `steps` must be at
    // least 1.
    profile.back().x = 0.0f;
    return profile;
}

float ProfileRadius(const Outline& profile, float y) {
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector2 a = profile[i];
        const Vector2 b = profile[i + 1];
        // A positive product means both ends lie on the same side of `y`. Level segments are
        // skipped as they would divide by zero, and the first segment that spans `y` wins.
        if ((y - a.y) * (y - b.y) > 0.0f || std::abs(b.y - a.y) < 1e-6f) continue;
        return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    }
    return 0.0f;
}

SurfacePoint OnProfile(const Outline& profile, float y, float azimuth) {
    const float dy = 0.02f;
    // The change in radius per unit of height: where the profile narrows upwards this is negative,
    // and subtracting it tilts the normal up.
    float slope = (ProfileRadius(profile, y + dy) - ProfileRadius(profile, y - dy)) / (2.0f * dy);
    Vector3 out{std::sin(Rad(azimuth)), 0.0f, std::cos(Rad(azimuth))};
    return {out * ProfileRadius(profile, y) + Vector3{0.0f, y, 0.0f}, (out - Vector3::Up() * slope).Normalized()};
}

void AppendPillowSide(MeshBuilder& mesh, const Outline& outline, const std::vector<Vector2>& outward, float depth,
                      float bulge, int steps) {
    const std::size_t n = outline.size();
    const float h = depth * 0.5f;
    // The normals divide by `bulge`, so it cannot be zero.
    bulge = std::max(bulge, 1e-3f);
    const auto start = static_cast<std::uint32_t>(mesh.positions.size());
    // An even count puts a ring exactly at the middle, where z = 0 and the bulge is full. With 2
    // steps the angles are -90, -45, 0, 45 and 90 degrees.
    const int rings = steps * 2;
    for (int k = 0; k <= rings; ++k) {
        float phi = -0.5f * PI + PI * static_cast<float>(k) / static_cast<float>(rings);
        float off = bulge * std::cos(phi);
        for (std::size_t i = 0; i < n; ++i) {
            Vector2 p = outline[i] + outward[i] * off;
            // The normal of an ellipse with half-axes `bulge` and `h`, not the direction from its
            // centre. On the first and last rings it points along z, matching flat faces there.
            Vector3 normal{outward[i].x * std::cos(phi) / bulge, outward[i].y * std::cos(phi) / bulge,
                           std::sin(phi) / h};
            mesh.Vertex({p.x, p.y, h * std::sin(phi)}, normal.Normalized());
        }
    }
    const auto count = static_cast<std::uint32_t>(n);
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(rings); ++k) {
        // The builder may already hold other pieces, so rows count from `start`.
        std::uint32_t row = start + count * k;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t j = (i + 1) % count;
            mesh.Quad(row + i, row + j, row + count + j, row + count + i);
        }
    }
}

}  // namespace Designs
