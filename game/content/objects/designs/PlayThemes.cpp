#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "game/content/objects/designs/Designs.h"
#include "game/content/objects/designs/PlayThemeParts.h"

namespace Designs {

namespace PlayParts {
namespace {

namespace mf = engine::MeshFactory;
using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr float RAD2DEG = 180.0f / PI;

Vector3 Perpendicular(Vector3 v) {
    Vector3 other = std::abs(v.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    return Vector3::Cross(other, v).Normalized();
}

}  // namespace

PosedModel::PosedModel(ObjectModel& model, Vector3 poseDegrees, Vector3 offset)
    : model_(model), pose_(Quaternion::Euler(poseDegrees)), offset_(offset) {}

PosedModel::PosedModel(const PosedModel& parent, Vector3 poseDegrees, Vector3 offset)
    : model_(parent.model_), pose_(parent.pose_ * Quaternion::Euler(poseDegrees)), offset_(parent.Turn(offset)) {}

PosedModel& PosedModel::Add(const std::shared_ptr<engine::Mesh>& mesh, const Placement& placement, Color color,
                            bool fixedColor) {
    // Scale stays in the part's own frame, so only the position and the turn go through the pose.
    Placement posed = placement;
    posed.position = Turn(placement.position);
    if (pose_ != Quaternion::Identity()) posed.rotation = (pose_ * Quaternion::Euler(placement.rotation)).EulerAngles();
    model_.Add(mesh, posed, color, fixedColor);
    return *this;
}

Vector3 PosedModel::Turn(Vector3 point) const { return offset_ + pose_ * point; }

Vector3 AimY(Vector3 direction) {
    Vector3 d = direction.Normalized();
    if (d.SqrMagnitude() < 1e-8f) return Vector3::Zero();
    float pitch = std::acos(std::clamp(d.y, -1.0f, 1.0f)) * RAD2DEG;
    float yaw = std::atan2(d.x, d.z) * RAD2DEG;
    return {pitch, yaw, 0.0f};
}

void AddRod(PosedModel& model, Vector3 from, Vector3 to, float radius, Color color, bool fixedColor, int segments) {
    Vector3 axis = to - from;
    model.Add(mf::Cylinder(radius, axis.Magnitude(), segments), {(from + to) * 0.5f, AimY(axis)}, color, fixedColor);
}

void AddLimb(PosedModel& model, Vector3 from, Vector3 to, float radius, Color color, bool fixedColor, int segments) {
    Vector3 axis = to - from;
    model.Add(mf::Capsule(radius, axis.Magnitude() + 2.0f * radius, segments, 4), {(from + to) * 0.5f, AimY(axis)},
              color, fixedColor);
}

void AddBall(PosedModel& model, Vector3 centre, float radius, Color color, bool fixedColor, int segments) {
    model.Add(mf::Sphere(radius, segments, std::max(4, segments * 2 / 3)), {centre}, color, fixedColor);
}

void AddEye(PosedModel& model, Vector3 position, float radius, Vector3 facing) {
    Vector3 f = facing.Normalized();
    model.Add(mf::Sphere(radius, 12, 8), {position}, WHITE, true);
    Vector3 pupil = position + f * (radius * 0.5f);
    model.Add(mf::Sphere(radius * 0.6f, 8, 6), {pupil}, INK, true);
    // The glint sits up and to one side, as if lit from the top left.
    Vector3 side = Perpendicular(f);
    Vector3 up = Vector3::Cross(f, side).Normalized();
    model.Add(mf::Sphere(radius * 0.2f, 6, 4), {pupil + f * (radius * 0.5f) + (up - side) * (radius * 0.22f)}, WHITE,
              true);
}

std::shared_ptr<engine::Mesh> Tube(const std::vector<Vector3>& points, float startRadius, float endRadius, int sides) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Joined paths repeat their meeting point; a zero-length step has no direction.
    std::vector<Vector3> path;
    for (Vector3 p : points) {
        if (path.empty() || (p - path.back()).SqrMagnitude() > 1e-10f) path.push_back(p);
    }
    if (path.size() < 2 || sides < 3) return mesh;
    const std::size_t n = path.size();
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (path[i] - path[i - 1]).Magnitude();
    const float length = std::max(along.back(), 1e-6f);

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;
    auto ring = static_cast<std::uint32_t>(sides);
    // Parallel transport keeps the rings from twisting around bends.
    Vector3 normal = Vector3::Zero();
    std::vector<Vector3> tangents(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 next = path[std::min(i + 1, n - 1)];
        Vector3 prev = path[i == 0 ? 0 : i - 1];
        Vector3 t = (next - prev).Normalized();
        tangents[i] = t;
        normal = i == 0 ? Perpendicular(t) : (normal - t * Vector3::Dot(normal, t)).Normalized();
        Vector3 binormal = Vector3::Cross(t, normal);
        float radius = startRadius + (endRadius - startRadius) * along[i] / length;
        for (int s = 0; s < sides; ++s) {
            float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(sides);
            Vector3 out = normal * std::cos(a) + binormal * std::sin(a);
            positions.push_back(path[i] + out * radius);
            normals.push_back(out);
        }
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        for (std::uint32_t s = 0; s < ring; ++s) {
            std::uint32_t a = i * ring + s;
            std::uint32_t b = i * ring + (s + 1) % ring;
            indices.insert(indices.end(), {a, b, b + ring, a, b + ring, a + ring});
        }
    }
    for (std::size_t end : {std::size_t{0}, n - 1}) {
        Vector3 facing = end == 0 ? -tangents[0] : tangents[n - 1];
        auto centre = static_cast<std::uint32_t>(positions.size());
        positions.push_back(path[end]);
        normals.push_back(facing);
        auto first = static_cast<std::uint32_t>(positions.size());
        for (std::uint32_t s = 0; s < ring; ++s) {
            positions.push_back(positions[end * ring + s]);
            normals.push_back(facing);
        }
        for (std::uint32_t s = 0; s < ring; ++s)
            indices.insert(indices.end(), {centre, first + s, first + (s + 1) % ring});
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(indices));
    mesh->OrientTrianglesToNormals();
    return mesh;
}

std::vector<Vector3> ArcPath(Vector3 centre, float radius, Vector3 u, Vector3 v, float fromDegrees, float toDegrees,
                             int steps) {
    std::vector<Vector3> points;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(std::max(steps, 1));
        float a = (fromDegrees + (toDegrees - fromDegrees) * t) / RAD2DEG;
        points.push_back(centre + (u * std::cos(a) + v * std::sin(a)) * radius);
    }
    return points;
}

std::vector<Vector2> MirroredOutline(const std::vector<Vector2>& half) {
    std::vector<Vector2> outline = half;
    for (auto it = half.rbegin(); it != half.rend(); ++it) {
        // Points on the axis are already there once.
        if (std::abs(it->x) < 1e-6f) continue;
        outline.push_back({-it->x, it->y});
    }
    return outline;
}

std::vector<Vector2> DomeProfile(float radius, float height, float base, int steps) {
    std::vector<Vector2> profile;
    for (int i = 0; i <= steps; ++i) {
        float t = 0.5f * PI * static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back({i == steps ? 0.0f : radius * std::cos(t), base + height * std::sin(t)});
    }
    return profile;
}

}  // namespace PlayParts

const std::vector<ThemeDesign>& PlayThemes() {
    static const std::vector<ThemeDesign> themes{PlayParts::ToysTheme(),  PlayParts::SportsTheme(),
                                                 PlayParts::MusicTheme(), PlayParts::GamesTheme(),
                                                 PlayParts::PartyTheme(), PlayParts::OfficeTheme()};
    return themes;
}

}  // namespace Designs
