/*
 * Merges the placed parts into one vertex-coloured mesh, normalises its size and derives a small
 * collider hull from it. Build first bakes each part's placement and colour into shared arrays,
 * then recentres and scales the positions, then repairs lost normals, and last picks the hull
 * points from the finished positions. The order matters: the repair needs the corrected triangle
 * winding, and the hull must match the scaled mesh. Build does not alter the model, so it can be
 * called again, for example after another hue shift.
 */
#include "game/content/objects/ObjectModel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ConvexHull.h"
#include "engine/render/Mesh.h"
#include "game/content/objects/ObjectKind.h"

namespace {

using engine::Color;
using engine::Vector3;

// Directions whose farthest vertices make the collider: enough to follow a kind's outline,
// few enough that a heap of 180 stays cheap to simulate.
constexpr int HULL_DIRECTIONS = 48;

std::array<Vector3, HULL_DIRECTIONS + 6> HullDirections() {
    std::array<Vector3, HULL_DIRECTIONS + 6> dirs{};
    const float golden = 3.14159265f * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < HULL_DIRECTIONS; ++i) {
        // Even steps in y with a golden-angle turn between them spread the directions evenly over
        // the sphere. The half step keeps y between about 0.979 and -0.979, so neither pole is
        // hit.
        float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / HULL_DIRECTIONS;
        float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        float a = golden * static_cast<float>(i);
        dirs[static_cast<std::size_t>(i)] = {r * std::cos(a), y, r * std::sin(a)};
    }
    const std::array<Vector3, 6> axes{Vector3::Right(), Vector3::Left(), Vector3::Up(),
                                      Vector3::Down(), Vector3::Forward(), Vector3::Back()};
    // The six axes make the hull touch each side of the mesh's bounding box, which the spiral
    // alone would not ensure.
    std::copy(axes.begin(), axes.end(), dirs.begin() + HULL_DIRECTIONS);
    return dirs;
}

Color ShiftHue(Color c, float degrees) {
    if (degrees == 0.0f) return c;
    // Rotation about the grey axis keeps lightness and saturation roughly as they were.
    float rad = degrees * 3.14159265f / 180.0f;
    // Each matrix row sums to 1, so greys do not change. At 120 degrees k and s are both 0.5 and
    // pure red (1, 0, 0) becomes pure green (0, 1, 0). Other results may leave the 0 to 1 range,
    // hence the clamp.
    float cosA = std::cos(rad);
    float sinA = std::sin(rad);
    float k = (1.0f - cosA) / 3.0f;
    float s = std::sqrt(1.0f / 3.0f) * sinA;
    float m00 = cosA + k, m01 = k - s, m02 = k + s;
    float m10 = k + s, m11 = cosA + k, m12 = k - s;
    float m20 = k - s, m21 = k + s, m22 = cosA + k;
    auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {clamp(m00 * c.r + m01 * c.g + m02 * c.b), clamp(m10 * c.r + m11 * c.g + m12 * c.b),
            clamp(m20 * c.r + m21 * c.g + m22 * c.b), c.a};
}

bool UsableNormal(Vector3 n) {
    // Asks for a length above 0.5, which tells a unit normal from a zeroed one; NaN and infinity
    // fail the first test.
    float m = n.SqrMagnitude();
    return std::isfinite(m) && m > 0.25f;
}

// A vertex whose normal was lost (a degenerate source normal, or one along a squashed axis)
// takes the average of its triangles' faces instead, so no part shades black.
void RepairNormals(const std::vector<Vector3>& positions, const std::vector<std::uint32_t>& indices,
                   std::vector<Vector3>& normals) {
    std::vector<std::size_t> broken;
    for (std::size_t i = 0; i < normals.size(); ++i) {
        if (!UsableNormal(normals[i])) broken.push_back(i);
    }
    if (broken.empty()) return;
    std::vector<Vector3> sum(normals.size(), Vector3::Zero());
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vector3 a = positions[indices[t]];
        // The cross product is left unnormalised, so larger triangles weigh more in the average.
        Vector3 face = Vector3::Cross(positions[indices[t + 1]] - a, positions[indices[t + 2]] - a);
        if (!std::isfinite(face.SqrMagnitude())) continue;
        for (std::size_t k = 0; k < 3; ++k) sum[indices[t + k]] += face;
    }
    // Up is the last resort, for a vertex in no triangle or one whose faces cancel out.
    for (std::size_t i : broken) normals[i] = UsableNormal(sum[i].Normalized()) ? sum[i].Normalized() : Vector3::Up();
}

}  // namespace

ObjectModel& ObjectModel::Add(const std::shared_ptr<engine::Mesh>& mesh, const Placement& placement, Color color,
                              bool fixedColor) {
    // A null mesh is skipped without notice, so Build can use each stored mesh without a check.
    if (mesh) parts_.push_back({mesh, placement, color, fixedColor});
    return *this;
}

ObjectKind ObjectModel::Build(const std::string& name) const {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    for (const Part& part : parts_) {
        auto matrix = engine::Matrix4x4::TRS(part.placement.position, engine::Quaternion::Euler(part.placement.rotation),
                                             part.placement.scale);
        // A part's triangles count from its own first vertex, so they are shifted by the vertices
        // already merged.
        auto base = static_cast<std::uint32_t>(positions.size());
        const Vector3 s = part.placement.scale;
        // Normals go through the cofactor of the scale (the inverse transpose times |det|), which
        // stays finite for parts squashed flat; the sign keeps mirrored parts facing out.
        const float det = s.x * s.y * s.z;
        const float sign = det < 0.0f ? -1.0f : 1.0f;
        const Vector3 normalScale = Vector3{s.y * s.z, s.x * s.z, s.x * s.y} * sign;
        auto rotation = engine::Matrix4x4::Rotate(engine::Quaternion::Euler(part.placement.rotation));
        Color color = part.fixedColor ? part.color : ShiftHue(part.color, hueShift_);
        const auto& partNormals = part.mesh->Normals();
        for (std::size_t i = 0; i < part.mesh->Vertices().size(); ++i) {
            positions.push_back(matrix.MultiplyPoint3x4(part.mesh->Vertices()[i]));
            Vector3 n = i < partNormals.size() ? partNormals[i] : Vector3::Up();
            // A scale of (2, 1, 1) multiplies normals by (1, 2, 2), tilting them away from the
            // stretched axis. Where this gives zero, as for side normals of a part with y scale 0,
            // RepairNormals steps in later.
            normals.push_back(rotation.MultiplyVector(Vector3::Scale(n, normalScale)).Normalized());
            colors.push_back(color);
        }
        for (std::uint32_t index : part.mesh->Triangles()) indices.push_back(base + index);
        // A mirrored part (odd number of negative scales) turns its triangles inside out.
        if (s.x * s.y * s.z < 0.0f) {
            // Starts at this part's first index, since its triangles were the last appended;
            // swapping two corners turns each one back.
            for (std::size_t t = indices.size() - part.mesh->Triangles().size(); t + 2 < indices.size(); t += 3)
                std::swap(indices[t + 1], indices[t + 2]);
        }
    }

    ObjectKind kind;
    kind.name = name;
    // With no vertices there are no bounds to take, so mesh and hull stay null and callers get
    // only the name.
    if (positions.empty()) return kind;
    Vector3 lo = positions.front();
    Vector3 hi = positions.front();
    for (Vector3 p : positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    Vector3 centre = (lo + hi) * 0.5f;
    Vector3 extent = hi - lo;
    // The tiny floor avoids a division by zero when all vertices coincide. Extents of 0.8, 0.6 and
    // 0.5 give a scale of 1.25, the same on each axis, so normals need no change.
    float largest = std::max({extent.x, extent.y, extent.z, 1e-6f});
    float scale = KIND_SIZE / largest;
    for (Vector3& p : positions) p = (p - centre) * scale;

    RepairNormals(positions, indices, normals);
    auto mesh = std::make_shared<engine::Mesh>(name);
    // Copied rather than moved like the other arrays, because the hull search below still reads
    // the positions.
    mesh->SetVertices(positions);
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(indices));
    kind.mesh = mesh;

    std::vector<Vector3> support;
    // One vertex can win for several directions, so the 54 points may contain repeats. On a tie
    // the earlier vertex stays.
    for (Vector3 dir : HullDirections()) {
        Vector3 best = positions.front();
        float reach = Vector3::Dot(best, dir);
        for (Vector3 p : positions) {
            float d = Vector3::Dot(p, dir);
            if (d > reach) {
                reach = d;
                best = p;
            }
        }
        support.push_back(best);
    }
    kind.hull = engine::ConvexHull::FromPoints(support);
    return kind;
}
