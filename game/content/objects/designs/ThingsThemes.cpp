/*
 * Makes the rotations and meshes that several themes share, and gathers the six themes into one
 * list. The pose helpers combine turns as quaternions and hand back Euler angles. A pillow is
 * built in one MeshBuilder: flat faces first, taken from a plain extrusion, then the rounded side
 * from AppendPillowSide.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Mesh.h"
#include "game/content/objects/designs/Designs.h"
#include "game/content/objects/designs/ThingsThemeParts.h"

namespace Designs {

namespace ThingsParts {
namespace {

// The two flat faces of an extruded outline, without its side walls (a pillow rounds those).
void AppendFaces(MeshBuilder& out, const Outline& outline, float depth) {
    MeshPtr slab = mp::Extrude(outline, depth);
    const auto& vertices = slab->Vertices();
    const auto& normals = slab->Normals();
    const auto& triangles = slab->Triangles();
    // UINT32_MAX marks a vertex not copied yet. Each is copied on first use, so triangles go on
    // sharing vertices and those used only by walls are left behind.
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
        // Face normals point along z and wall normals lie across it, so one wall vertex is enough
        // to drop a triangle.
        bool face = std::all_of(triangles.begin() + static_cast<std::ptrdiff_t>(t),
                                triangles.begin() + static_cast<std::ptrdiff_t>(t + 3),
                                [&](std::uint32_t i) { return std::abs(normals[i].z) > 0.99f; });
        if (!face) continue;
        for (std::size_t k = 0; k < 3; ++k) out.indices.push_back(keep(triangles[t + k]));
    }
}

}  // namespace

Vector3 Facing(float tilt, float yaw, float roll) {
    Quaternion pose = Quaternion::Euler(tilt, 0.0f, 0.0f) * Quaternion::Euler(0.0f, 180.0f + yaw, 0.0f) *
                      Quaternion::Euler(0.0f, 0.0f, roll);
    return pose.EulerAngles();
}

Vector3 SwingY(Vector3 direction) {
    Vector3 d = direction.Normalized();
    if (d.SqrMagnitude() < 1e-8f) return Vector3::Zero();
    Vector3 axis = Vector3::Cross(Vector3::Up(), d);
    // Straight up or down leaves no cross product to turn about: up needs no turn, down takes a
    // half turn about x.
    if (axis.SqrMagnitude() < 1e-10f) return d.y > 0.0f ? Vector3::Zero() : Vector3{180.0f, 0.0f, 0.0f};
    // Rounding can push d.y just past 1, where acos gives NaN. For +x this yields 90 degrees about
    // -z.
    float degrees = std::acos(std::clamp(d.y, -1.0f, 1.0f)) * 180.0f / PI;
    return Quaternion::AngleAxis(degrees, axis.Normalized()).EulerAngles();
}

void AddWheel(const PosedModel& model, Vector3 centre, float radius, float width, Color hub, bool fixedHub) {
    const Vector3 alongZ{90.0f, 0.0f, 0.0f};
    const float h = width * 0.5f;
    model.Add(mp::Lathe({{radius * 0.6f, -h}, {radius, -h * 0.6f}, {radius, h * 0.6f}, {radius * 0.6f, h}}, 16),
              {centre, alongZ}, RUBBER, true);
    model.Add(mf::Cylinder(radius * 0.55f, width * 1.1f, 12), {centre, alongZ}, hub, fixedHub);
}

MeshPtr Pillow(const Outline& outline, float depth, float bulge, int steps) {
    MeshBuilder b;
    if (outline.size() < 3) return b.Finish();
    Outline poly = outline;
    // The edge normals below point outwards only on a counter-clockwise outline: a bottom edge (1,
    // 0) gives (0, -1).
    if (SignedArea(poly) < 0.0f) std::reverse(poly.begin(), poly.end());
    AppendFaces(b, poly, depth);
    const std::size_t n = poly.size();
    std::vector<Vector2> outward(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 e1 = poly[i] - poly[(i + n - 1) % n];
        Vector2 e2 = poly[(i + 1) % n] - poly[i];
        Vector2 n1 = Vector2{e1.y, -e1.x} * (1.0f / std::max(e1.Magnitude(), 1e-6f));
        Vector2 n2 = Vector2{e2.y, -e2.x} * (1.0f / std::max(e2.Magnitude(), 1e-6f));
        Vector2 sum = n1 + n2;
        // Where the outline doubles back on itself the two normals cancel, so the first one stands
        // in.
        outward[i] = sum.Magnitude() > 1e-4f ? sum * (1.0f / sum.Magnitude()) : n1;
    }
    AppendPillowSide(b, poly, outward, depth, bulge, steps);
    return b.Finish();
}

}  // namespace ThingsParts

const std::vector<ThemeDesign>& ThingsThemes() {
    // Built on the first call and kept, so later callers share the same list.
    static const std::vector<ThemeDesign> themes{ThingsParts::ToolsTheme(),    ThingsParts::KitchenTheme(),
                                                 ThingsParts::VehiclesTheme(), ThingsParts::SpaceTheme(),
                                                 ThingsParts::ClothingTheme(), ThingsParts::FantasyTheme()};
    return themes;
}

}  // namespace Designs
