#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "game/content/objects/ModelParts.h"
#include "game/content/objects/designs/Designs.h"
#include "game/content/objects/designs/ThingsThemeParts.h"

namespace Designs {

namespace ThingsParts {
namespace {

namespace mf = engine::MeshFactory;
using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

Vector3 Perpendicular(Vector3 v) {
    Vector3 other = std::abs(v.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    return Vector3::Cross(other, v).Normalized();
}

float SignedArea(const Outline& poly) {
    float area = 0.0f;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vector2& a = poly[i];
        const Vector2& b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;

    MeshPtr Finish() {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetTriangles(std::move(indices));
        mesh->OrientTrianglesToNormals();
        return mesh;
    }
};

// The two flat faces of an extruded outline, without its side walls (a pillow rounds those).
void AppendFaces(MeshData& out, const Outline& outline, float depth) {
    MeshPtr slab = ModelParts::Extrude(outline, depth);
    const auto& vertices = slab->Vertices();
    const auto& normals = slab->Normals();
    const auto& triangles = slab->Triangles();
    std::vector<std::uint32_t> remap(vertices.size(), UINT32_MAX);
    auto keep = [&](std::uint32_t i) {
        if (remap[i] == UINT32_MAX) {
            remap[i] = static_cast<std::uint32_t>(out.positions.size());
            out.positions.push_back(vertices[i]);
            out.normals.push_back(normals[i]);
        }
        return remap[i];
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        bool face = std::all_of(triangles.begin() + static_cast<std::ptrdiff_t>(t),
                                triangles.begin() + static_cast<std::ptrdiff_t>(t + 3),
                                [&](std::uint32_t i) { return std::abs(normals[i].z) > 0.99f; });
        if (!face) continue;
        for (std::size_t k = 0; k < 3; ++k) out.indices.push_back(keep(triangles[t + k]));
    }
}

}  // namespace

TurnedModel::TurnedModel(ObjectModel& model, Vector3 poseDegrees)
    : model_(model), pose_(Quaternion::Euler(poseDegrees)) {}

TurnedModel& TurnedModel::Add(const MeshPtr& mesh, const Placement& placement, Color color, bool fixedColor) {
    // Scale stays in the part's own frame, so only the position and the turn go through the pose.
    Placement posed = placement;
    posed.position = pose_ * placement.position;
    posed.rotation = (pose_ * Quaternion::Euler(placement.rotation)).EulerAngles();
    model_.Add(mesh, posed, color, fixedColor);
    return *this;
}

float Rad(float degrees) { return degrees * PI / 180.0f; }

Vector3 Facing(float tilt, float yaw, float roll) {
    Quaternion pose = Quaternion::Euler(tilt, 0.0f, 0.0f) * Quaternion::Euler(0.0f, 180.0f + yaw, 0.0f) *
                      Quaternion::Euler(0.0f, 0.0f, roll);
    return pose.EulerAngles();
}

Vector3 AimY(Vector3 direction) {
    Vector3 d = direction.Normalized();
    if (d.SqrMagnitude() < 1e-8f) return Vector3::Zero();
    Vector3 axis = Vector3::Cross(Vector3::Up(), d);
    if (axis.SqrMagnitude() < 1e-10f) return d.y > 0.0f ? Vector3::Zero() : Vector3{180.0f, 0.0f, 0.0f};
    float degrees = std::acos(std::clamp(d.y, -1.0f, 1.0f)) * 180.0f / PI;
    return Quaternion::AngleAxis(degrees, axis.Normalized()).EulerAngles();
}

void AddRod(TurnedModel& model, Vector3 from, Vector3 to, float radius, Color color, bool fixedColor, int segments) {
    Vector3 axis = to - from;
    model.Add(mf::Cylinder(radius, axis.Magnitude(), segments), {(from + to) * 0.5f, AimY(axis)}, color, fixedColor);
}

void AddLimb(TurnedModel& model, Vector3 from, Vector3 to, float radius, Color color, bool fixedColor, int segments) {
    Vector3 axis = to - from;
    model.Add(mf::Capsule(radius, axis.Magnitude() + 2.0f * radius, segments, 4), {(from + to) * 0.5f, AimY(axis)},
              color, fixedColor);
}

void AddBall(TurnedModel& model, Vector3 centre, float radius, Color color, bool fixedColor, int segments) {
    model.Add(mf::Sphere(radius, segments, std::max(4, segments * 2 / 3)), {centre}, color, fixedColor);
}

void AddEye(TurnedModel& model, Vector3 position, float radius, Vector3 facing) {
    Vector3 f = facing.Normalized();
    model.Add(mf::Sphere(radius, 14, 9), {position}, WHITE, true);
    Vector3 pupil = position + f * (radius * 0.5f);
    model.Add(mf::Sphere(radius * 0.6f, 10, 7), {pupil}, INK, true);
    // The glint sits up and to one side, as if lit from the top left.
    Vector3 side = Perpendicular(f);
    Vector3 up = Vector3::Cross(f, side).Normalized();
    model.Add(mf::Sphere(radius * 0.2f, 6, 4), {pupil + f * (radius * 0.5f) + (up - side) * (radius * 0.22f)}, WHITE,
              true);
}

void AddWheel(TurnedModel& model, Vector3 centre, float radius, float width, Color hub, bool fixedHub) {
    const Vector3 alongZ{90.0f, 0.0f, 0.0f};
    const float h = width * 0.5f;
    model.Add(ModelParts::Lathe({{radius * 0.6f, -h}, {radius, -h * 0.6f}, {radius, h * 0.6f}, {radius * 0.6f, h}}, 16),
              {centre, alongZ}, RUBBER, true);
    model.Add(mf::Cylinder(radius * 0.55f, width * 1.1f, 12), {centre, alongZ}, hub, fixedHub);
}

MeshPtr Tube(const Path& path, float startRadius, float endRadius, int sides) {
    MeshData b;
    if (path.size() < 2 || sides < 3) return b.Finish();
    const std::size_t n = path.size();
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (path[i] - path[i - 1]).Magnitude();
    const float length = std::max(along.back(), 1e-6f);
    const auto ring = static_cast<std::uint32_t>(sides);
    std::vector<Vector3> tangents(n);
    // Parallel transport keeps the rings from twisting around bends.
    Vector3 normal = Vector3::Zero();
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 t = (path[std::min(i + 1, n - 1)] - path[i == 0 ? 0 : i - 1]).Normalized();
        tangents[i] = t;
        normal = i == 0 ? Perpendicular(t) : (normal - t * Vector3::Dot(normal, t)).Normalized();
        Vector3 binormal = Vector3::Cross(t, normal);
        float radius = startRadius + (endRadius - startRadius) * along[i] / length;
        for (int s = 0; s < sides; ++s) {
            float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(sides);
            Vector3 out = normal * std::cos(a) + binormal * std::sin(a);
            b.positions.push_back(path[i] + out * radius);
            b.normals.push_back(out);
        }
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        for (std::uint32_t s = 0; s < ring; ++s) {
            std::uint32_t a = i * ring + s;
            std::uint32_t c = i * ring + (s + 1) % ring;
            b.indices.insert(b.indices.end(), {a, c, c + ring, a, c + ring, a + ring});
        }
    }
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

Path ArcPath(Vector3 centre, float radius, Vector3 u, Vector3 v, float fromDegrees, float toDegrees, int steps) {
    Path points;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(std::max(steps, 1));
        float a = Rad(fromDegrees + (toDegrees - fromDegrees) * t);
        points.push_back(centre + (u * std::cos(a) + v * std::sin(a)) * radius);
    }
    return points;
}

Path Bezier(Vector3 a, Vector3 control, Vector3 b, int steps) {
    Path points;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(std::max(steps, 1));
        float s = 1.0f - t;
        points.push_back(a * (s * s) + control * (2.0f * s * t) + b * (t * t));
    }
    return points;
}

MeshPtr Pillow(const Outline& outline, float depth, float bulge, int steps) {
    MeshData b;
    if (outline.size() < 3) return b.Finish();
    Outline poly = outline;
    if (SignedArea(poly) < 0.0f) std::reverse(poly.begin(), poly.end());
    AppendFaces(b, poly, depth);
    const std::size_t n = poly.size();
    const float h = depth * 0.5f;
    bulge = std::max(bulge, 1e-3f);
    std::vector<Vector2> outward(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 e1 = poly[i] - poly[(i + n - 1) % n];
        Vector2 e2 = poly[(i + 1) % n] - poly[i];
        Vector2 n1 = Vector2{e1.y, -e1.x} * (1.0f / std::max(e1.Magnitude(), 1e-6f));
        Vector2 n2 = Vector2{e2.y, -e2.x} * (1.0f / std::max(e2.Magnitude(), 1e-6f));
        Vector2 sum = n1 + n2;
        outward[i] = sum.Magnitude() > 1e-4f ? sum * (1.0f / sum.Magnitude()) : n1;
    }
    // The rim is half an ellipse from one face round to the other.
    const auto start = static_cast<std::uint32_t>(b.positions.size());
    const int rings = steps * 2;
    for (int k = 0; k <= rings; ++k) {
        float phi = -0.5f * PI + PI * static_cast<float>(k) / static_cast<float>(rings);
        float off = bulge * std::cos(phi);
        for (std::size_t i = 0; i < n; ++i) {
            Vector2 p = poly[i] + outward[i] * off;
            b.positions.push_back({p.x, p.y, h * std::sin(phi)});
            b.normals.push_back(
                Vector3{outward[i].x * std::cos(phi) / bulge, outward[i].y * std::cos(phi) / bulge, std::sin(phi) / h}
                    .Normalized());
        }
    }
    const auto count = static_cast<std::uint32_t>(n);
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(rings); ++k) {
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t j = (i + 1) % count;
            std::uint32_t row = start + count * k;
            b.indices.insert(b.indices.end(),
                             {row + i, row + j, row + count + j, row + i, row + count + j, row + count + i});
        }
    }
    return b.Finish();
}

Outline Mirrored(const Outline& half) {
    Outline outline = half;
    for (auto it = half.rbegin(); it != half.rend(); ++it) {
        // Points on the axis are shared by both halves.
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
    profile.back().x = 0.0f;
    return profile;
}

}  // namespace ThingsParts

const std::vector<ThemeDesign>& ThingsThemes() {
    static const std::vector<ThemeDesign> themes{ThingsParts::ToolsTheme(),    ThingsParts::KitchenTheme(),
                                                 ThingsParts::VehiclesTheme(), ThingsParts::SpaceTheme(),
                                                 ThingsParts::ClothingTheme(), ThingsParts::FantasyTheme()};
    return themes;
}

}  // namespace Designs
