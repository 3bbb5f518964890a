#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "game/content/objects/ModelParts.h"
#include "game/content/objects/designs/Designs.h"
#include "game/content/objects/designs/FoodThemeParts.h"

namespace Designs {

namespace FoodParts {
namespace {

namespace mf = engine::MeshFactory;
using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr float PI = 3.14159265f;
constexpr float RAD2DEG = 180.0f / PI;
constexpr float DEG2RAD = PI / 180.0f;

Vector3 Perpendicular(Vector3 v) {
    Vector3 other = std::abs(v.y) < 0.9f ? Vector3::Up() : Vector3::Forward();
    return Vector3::Cross(other, v).Normalized();
}

// Smooth, repeatable bumps over the unit sphere; equal directions give equal heights, so the
// sphere's seam and poles stay closed.
float Bump(Vector3 d, float seed) {
    return std::sin(3.3f * d.x + seed) * std::cos(2.9f * d.y + 1.3f * seed) +
           0.5f * std::sin(4.7f * d.z - 2.3f * d.x + 0.7f * seed) + 0.35f * std::cos(6.1f * d.y + 3.7f * d.z + seed);
}

struct PathFrames {
    std::vector<Vector3> tangents;
    std::vector<Vector3> normals;
};

// Each point's frame is the previous one carried along, so tubes along the path never twist.
PathFrames FramesAlong(const std::vector<Vector3>& path) {
    const std::size_t n = path.size();
    PathFrames frames{std::vector<Vector3>(n), std::vector<Vector3>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 t = path[std::min(i + 1, n - 1)] - path[i > 0 ? i - 1 : 0];
        frames.tangents[i] = t.SqrMagnitude() > 1e-12f ? t.Normalized() : Vector3::Up();
    }
    if (n == 0) return frames;
    frames.normals[0] = Perpendicular(frames.tangents[0]);
    for (std::size_t i = 1; i < n; ++i) {
        Vector3 prev = frames.normals[i - 1];
        Vector3 carried = prev - frames.tangents[i] * Vector3::Dot(prev, frames.tangents[i]);
        frames.normals[i] = carried.SqrMagnitude() > 1e-10f ? carried.Normalized() : Perpendicular(frames.tangents[i]);
    }
    return frames;
}

}  // namespace

Vector3 AimY(Vector3 direction) {
    Vector3 d = direction.Normalized();
    if (d.SqrMagnitude() < 1e-8f) return Vector3::Zero();
    float pitch = std::acos(std::clamp(d.y, -1.0f, 1.0f)) * RAD2DEG;
    float yaw = std::atan2(d.x, d.z) * RAD2DEG;
    return {pitch, yaw, 0.0f};
}

Vector3 Around(float degrees, float radius, float y) {
    float a = degrees * DEG2RAD;
    return {radius * std::sin(a), y, radius * std::cos(a)};
}

float ProfileRadius(const std::vector<Vector2>& profile, float y) {
    if (profile.empty()) return 0.0f;
    if (y <= profile.front().y) return profile.front().x;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vector2& lo = profile[i - 1];
        const Vector2& hi = profile[i];
        if (y > hi.y) continue;
        float span = hi.y - lo.y;
        return span < 1e-6f ? hi.x : lo.x + (hi.x - lo.x) * (y - lo.y) / span;
    }
    return profile.back().x;
}

Quaternion FromAxes(Vector3 up, Vector3 forward) {
    Vector3 y = up.Normalized();
    Vector3 z = forward - y * Vector3::Dot(forward, y);
    z = z.SqrMagnitude() > 1e-10f ? z.Normalized() : Perpendicular(y);
    Vector3 x = Vector3::Cross(y, z);
    // The rotation matrix with columns x, y, z, turned into a quaternion.
    float trace = x.x + y.y + z.z;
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

Placement Turned(Vector3 position, Quaternion turn, Vector3 scale) { return {position, turn.EulerAngles(), scale}; }

Placement Pose::Place(Vector3 position, Vector3 euler, Vector3 scale) const {
    return Turned(turn * position, turn * Quaternion::Euler(euler), scale);
}

Pose Lying() { return {FromAxes(Vector3::Right(), Vector3::Up())}; }

Pose LeantBack(float degrees) { return {Quaternion::Euler({degrees, 0.0f, 0.0f}) * Quaternion::Euler({0.0f, 180.0f, 0.0f})}; }

PosedModel& PosedModel::Add(const std::shared_ptr<engine::Mesh>& mesh, const Placement& placement, Color color,
                            bool fixedColor) {
    model_.Add(mesh, pose_.Place(placement.position, placement.rotation, placement.scale), color, fixedColor);
    return *this;
}

void AddBall(PosedModel& model, Vector3 centre, Vector3 radii, Color color, bool fixedColor, int segments, int rings) {
    model.Add(mf::Sphere(1.0f, segments, rings), {centre, Vector3::Zero(), radii}, color, fixedColor);
}

void AddRod(PosedModel& model, Vector3 from, Vector3 to, float radius, Color color, bool fixedColor, int segments) {
    Vector3 axis = to - from;
    model.Add(mf::Cylinder(radius, axis.Magnitude(), segments), {(from + to) * 0.5f, AimY(axis)}, color, fixedColor);
}

void AddLimb(PosedModel& model, Vector3 from, Vector3 to, float radius, Color color, bool fixedColor, int segments) {
    Vector3 axis = to - from;
    model.Add(mf::Capsule(radius, axis.Magnitude() + 2.0f * radius, segments, std::max(3, segments / 3)),
              {(from + to) * 0.5f, AimY(axis)}, color, fixedColor);
}

void AddLeaf(PosedModel& model, Vector3 base, Vector3 direction, float length, float width, Color color, Vector3 facing,
             bool fixedColor) {
    Vector3 d = direction.Normalized();
    Quaternion turn = facing.SqrMagnitude() > 1e-10f ? FromAxes(d, facing) : Quaternion::Euler(AimY(d));
    model.Add(ModelParts::Extrude(ModelParts::LeafOutline(length, width, 14), std::max(0.02f, width * 0.14f)),
              Turned(base + d * (length * 0.5f), turn), color, fixedColor);
}

void AddEye(PosedModel& model, Vector3 position, float radius, Vector3 facing) {
    Vector3 f = facing.Normalized();
    model.Add(mf::Sphere(radius, 12, 8), {position}, INK, true);
    Vector3 side = Perpendicular(f);
    Vector3 up = Vector3::Cross(f, side).Normalized();
    Vector3 glint = position + f * (radius * 0.75f) + (up - side) * (radius * 0.3f);
    model.Add(mf::Sphere(radius * 0.32f, 6, 4), {glint}, Color::White(), true);
}

std::shared_ptr<engine::Mesh> Tube(const std::vector<Vector3>& path, const std::vector<float>& radii, int sides) {
    auto mesh = std::make_shared<engine::Mesh>("Tube");
    if (path.size() < 2 || radii.empty() || sides < 3) return mesh;
    const std::size_t n = path.size();
    auto radiusAt = [&radii](std::size_t i) { return radii.size() == 1 ? radii[0] : radii[std::min(i, radii.size() - 1)]; };
    const PathFrames frames = FramesAlong(path);
    const std::vector<Vector3>& tangents = frames.tangents;
    const std::vector<Vector3>& normals = frames.normals;
    std::vector<Vector3> positions;
    std::vector<Vector3> vertexNormals;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 b = Vector3::Cross(tangents[i], normals[i]);
        for (int s = 0; s <= sides; ++s) {
            float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(sides);
            Vector3 out = normals[i] * std::cos(a) + b * std::sin(a);
            positions.push_back(path[i] + out * radiusAt(i));
            vertexNormals.push_back(out);
        }
    }
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(sides); ++s) {
            std::uint32_t a = i * stride + s;
            indices.insert(indices.end(), {a, a + stride, a + stride + 1, a, a + stride + 1, a + 1});
        }
    }
    // Flat caps, each a fan around the end point.
    for (std::size_t end : {std::size_t{0}, n - 1}) {
        Vector3 facing = end == 0 ? -tangents[0] : tangents[n - 1];
        auto centre = static_cast<std::uint32_t>(positions.size());
        positions.push_back(path[end]);
        vertexNormals.push_back(facing);
        auto first = static_cast<std::uint32_t>(positions.size());
        for (std::uint32_t s = 0; s <= static_cast<std::uint32_t>(sides); ++s) {
            positions.push_back(positions[end * stride + s]);
            vertexNormals.push_back(facing);
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(sides); ++s) indices.insert(indices.end(), {centre, first + s, first + s + 1});
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(vertexNormals));
    mesh->SetTriangles(std::move(indices));
    mesh->OrientTrianglesToNormals();
    return mesh;
}

std::vector<Vector3> Smooth(const std::vector<Vector3>& points, int steps) {
    std::vector<Vector3> out;
    if (points.size() < 2 || steps < 1) return points;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Vector3 p0 = points[i > 0 ? i - 1 : 0];
        Vector3 p1 = points[i];
        Vector3 p2 = points[i + 1];
        Vector3 p3 = points[std::min(i + 2, n - 1)];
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

std::vector<Vector3> Resample(const std::vector<Vector3>& path, int count) {
    if (path.size() < 2 || count < 2) return path;
    std::vector<float> lengths{0.0f};
    for (std::size_t i = 1; i < path.size(); ++i) lengths.push_back(lengths.back() + Vector3::Distance(path[i - 1], path[i]));
    std::vector<Vector3> out;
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

std::vector<Vector3> Wound(const std::vector<Vector3>& path, float radius, float turns, float phase) {
    const PathFrames frames = FramesAlong(path);
    std::vector<Vector3> out;
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        float a = phase * DEG2RAD + 2.0f * PI * turns * t;
        Vector3 b = Vector3::Cross(frames.tangents[i], frames.normals[i]);
        out.push_back(path[i] + (frames.normals[i] * std::cos(a) + b * std::sin(a)) * radius);
    }
    return out;
}

std::vector<Vector3> Arc(Vector3 centre, float radius, float fromDegrees, float toDegrees, int steps, bool upright) {
    std::vector<Vector3> out;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) * DEG2RAD;
        Vector3 offset = upright ? Vector3{std::cos(a), std::sin(a), 0.0f} : Vector3{std::cos(a), 0.0f, std::sin(a)};
        out.push_back(centre + offset * radius);
    }
    return out;
}

std::shared_ptr<engine::Mesh> Lumpy(float bumpiness, float seed, int segments, int rings) {
    auto sphere = mf::Sphere(0.5f, segments, rings);
    std::vector<Vector3> positions = sphere->Vertices();
    for (Vector3& p : positions) {
        Vector3 d = p.Normalized();
        p = d * (0.5f * (1.0f + bumpiness * Bump(d, seed)));
    }
    auto mesh = std::make_shared<engine::Mesh>("Lumpy");
    mesh->SetVertices(std::move(positions));
    mesh->SetTriangles(sphere->Triangles());
    mesh->RecalculateNormals();
    mesh->OrientTrianglesToNormals();
    return mesh;
}

std::vector<Vector2> SectorOutline(float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vector2> out{{0.0f, 0.0f}};
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) * DEG2RAD;
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

std::vector<Vector2> RoundedPolygon(const std::vector<Vector2>& corners, float radius, int cornerSteps) {
    std::vector<Vector2> out;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 corner = corners[i];
        Vector2 toPrev = corners[(i + n - 1) % n] - corner;
        Vector2 toNext = corners[(i + 1) % n] - corner;
        // Never cut more than a third of either edge, so neighbouring corners do not overlap.
        float prevLength = std::max(toPrev.Magnitude(), 1e-6f);
        float nextLength = std::max(toNext.Magnitude(), 1e-6f);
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

std::vector<Vector2> ScaledOutline(std::vector<Vector2> outline, float sx, float sy) {
    for (Vector2& p : outline) p = {p.x * sx, p.y * sy};
    return outline;
}

}  // namespace FoodParts

const std::vector<ThemeDesign>& FoodThemes() {
    static const std::vector<ThemeDesign> themes{
        FoodParts::FruitTheme(),  FoodParts::VegetablesTheme(), FoodParts::SweetsTheme(),
        FoodParts::BakeryTheme(), FoodParts::DrinksTheme(),     FoodParts::SnacksTheme(),
    };
    return themes;
}

}  // namespace Designs
