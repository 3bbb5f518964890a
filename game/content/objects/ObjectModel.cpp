#include "game/content/objects/ObjectModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ConvexHull.h"
#include "engine/render/Mesh.h"
#include "game/content/objects/ObjectKind.h"
#include "game/content/objects/PartDetail.h"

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

// Hashes the small integer tuples that key vertex cells and triangles.
struct TupleHash {
    template <typename T, std::size_t N>
    std::size_t operator()(const std::array<T, N>& values) const {
        std::size_t h = 0;
        for (T v : values) h = (h ^ static_cast<std::size_t>(static_cast<std::uint32_t>(v))) * 0x100000001B3ull;
        return h ^ (h >> 29);
    }
};

// A triangle with two corners in one place (a sphere's pole) covers nothing.
bool Degenerate(const std::vector<Vector3>& positions, const std::uint32_t* t) {
    const Vector3 a = positions[t[0]], b = positions[t[1]], c = positions[t[2]];
    return a == b || b == c || c == a;
}

// Gaps between a curve and its chords, in pixels at phone size, tried finest first until the
// kind fits its budget: the lit mesh's are below what the eye can tell at that size, the shadow
// copy's what a soft shadow map cannot.
constexpr std::array<float, 9> LIT_TOLERANCES{0.3f, 0.45f, 0.65f, 0.9f, 1.3f, 1.8f, 2.5f, 3.5f, 5.0f};
constexpr std::array<float, 8> SHADOW_TOLERANCES{1.2f, 1.8f, 2.6f, 3.6f, 5.0f, 7.0f, 10.0f, 14.0f};
// Vertex cells, in gaps: parts denser than this are thinned to it.
constexpr float LIT_CELLS = 2.0f;
constexpr float SHADOW_CELLS = 1.0f;
// Parts fewer pixels across than this (seeds, pupils, sprinkles) cast no shadow of note.
constexpr float SHADOW_SMALLEST_PIXELS = 4.0f;

}  // namespace

std::shared_ptr<engine::Mesh> ObjectModel::Finish(const std::string& name, Merged merged) {
    RepairNormals(merged.positions, merged.indices, merged.normals);
    std::vector<std::uint32_t> kept;
    kept.reserve(merged.indices.size());
    for (std::size_t t = 0; t + 2 < merged.indices.size(); t += 3) {
        if (Degenerate(merged.positions, &merged.indices[t])) continue;
        kept.insert(kept.end(), merged.indices.begin() + static_cast<std::ptrdiff_t>(t),
                    merged.indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(std::move(merged.positions));
    mesh->SetNormals(std::move(merged.normals));
    mesh->SetColors(std::move(merged.colors));
    mesh->SetTriangles(std::move(kept));
    return mesh;
}

ObjectModel& ObjectModel::Add(const std::shared_ptr<engine::Mesh>& mesh, const Placement& placement, Color color,
                              bool fixedColor) {
    if (mesh) parts_.push_back({mesh, PartDetail::RecipeOf(mesh), placement, color, fixedColor});
    return *this;
}

ObjectModel::Merged ObjectModel::Merge(const std::vector<std::shared_ptr<engine::Mesh>>& meshes) const {
    Merged out;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        const Part& part = parts_[p];
        if (!meshes[p]) continue;
        const engine::Mesh& mesh = *meshes[p];
        auto matrix = engine::Matrix4x4::TRS(part.placement.position, engine::Quaternion::Euler(part.placement.rotation),
                                             part.placement.scale);
        auto base = static_cast<std::uint32_t>(out.positions.size());
        const Vector3 s = part.placement.scale;
        // Normals go through the cofactor of the scale (the inverse transpose times |det|), which
        // stays finite for parts squashed flat; the sign keeps mirrored parts facing out.
        const float det = s.x * s.y * s.z;
        const float sign = det < 0.0f ? -1.0f : 1.0f;
        const Vector3 normalScale = Vector3{s.y * s.z, s.x * s.z, s.x * s.y} * sign;
        auto rotation = engine::Matrix4x4::Rotate(engine::Quaternion::Euler(part.placement.rotation));
        Color color = part.fixedColor ? part.color : ShiftHue(part.color, hueShift_);
        const auto& partNormals = mesh.Normals();
        for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
            out.positions.push_back(matrix.MultiplyPoint3x4(mesh.Vertices()[i]));
            Vector3 n = i < partNormals.size() ? partNormals[i] : Vector3::Up();
            out.normals.push_back(rotation.MultiplyVector(Vector3::Scale(n, normalScale)).Normalized());
            out.colors.push_back(color);
            out.parts.push_back(static_cast<std::uint32_t>(p));
        }
        for (std::uint32_t index : mesh.Triangles()) out.indices.push_back(base + index);
        // A mirrored part (odd number of negative scales) turns its triangles inside out.
        if (det < 0.0f) {
            for (std::size_t t = out.indices.size() - mesh.Triangles().size(); t + 2 < out.indices.size(); t += 3)
                std::swap(out.indices[t + 1], out.indices[t + 2]);
        }
    }
    return out;
}

std::vector<std::shared_ptr<engine::Mesh>> ObjectModel::Remade(float kindScale, float tolerance,
                                                                float smallestPixels) const {
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    meshes.reserve(parts_.size());
    // A part mesh placed many times at one size (grapes, pips) is remade once.
    struct Done {
        const engine::Mesh* mesh;
        float pixelsPerUnit;
        std::shared_ptr<engine::Mesh> remade;
    };
    std::vector<Done> done;
    for (const Part& part : parts_) {
        std::shared_ptr<engine::Mesh> mesh = part.mesh;
        const Vector3 s = part.placement.scale;
        Vector3 size = Vector3::Scale(mesh->GetBounds().Size(), {std::abs(s.x), std::abs(s.y), std::abs(s.z)});
        if (std::max({size.x, size.y, size.z}) * kindScale * PIXELS_PER_KIND < smallestPixels) {
            meshes.push_back(nullptr);
            continue;
        }
        if (part.remake) {
            float stretch = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
            float pixelsPerUnit = PIXELS_PER_KIND * kindScale * stretch;
            auto same = std::find_if(done.begin(), done.end(), [&](const Done& d) {
                return d.mesh == part.mesh.get() && d.pixelsPerUnit == pixelsPerUnit;
            });
            std::shared_ptr<engine::Mesh> remade =
                same != done.end() ? same->remade : part.remake({pixelsPerUnit, tolerance});
            if (same == done.end()) done.push_back({part.mesh.get(), pixelsPerUnit, remade});
            if (remade) mesh = remade;
        }
        meshes.push_back(std::move(mesh));
    }
    return meshes;
}

void ObjectModel::Cluster(Merged& merged, const std::vector<float>& partCells, bool keepSurfaces) {
    auto cellOf = [&](std::size_t i) {
        float cell = partCells[merged.parts[i]];
        // A vertex of a part left as it is keeps a cell of its own.
        if (cell <= 0.0f) return std::array{std::numeric_limits<int>::min(), static_cast<int>(i), 0};
        Vector3 p = merged.positions[i];
        return std::array{static_cast<int>(std::floor(p.x / cell)), static_cast<int>(std::floor(p.y / cell)),
                          static_cast<int>(std::floor(p.z / cell))};
    };
    // Normals in one of these boxes of the unit cube count as one way of facing.
    auto facing = [](Vector3 n) {
        auto bin = [](float v) { return std::clamp(static_cast<int>(std::floor((v + 1.0f) * 2.0f)), 0, 3); };
        return bin(n.x) | (bin(n.y) << 2) | (bin(n.z) << 4);
    };
    // Where a cell's vertices go: to the one farthest out from the kind's centre, so the
    // outline keeps its reach; over each part's own when the parts stay apart, so a small part
    // laid on a big one keeps its shape.
    auto cellKey = [&](std::size_t i) {
        auto c = cellOf(i);
        return std::array{c[0], c[1], c[2], keepSurfaces ? static_cast<int>(merged.parts[i]) : 0};
    };
    std::unordered_map<std::array<int, 4>, Vector3, TupleHash> outermost;
    outermost.reserve(merged.positions.size());
    for (std::size_t i = 0; i < merged.positions.size(); ++i) {
        Vector3 p = merged.positions[i];
        auto [it, added] = outermost.try_emplace(cellKey(i), p);
        if (!added && p.SqrMagnitude() > it->second.SqrMagnitude()) it->second = p;
    }
    std::unordered_map<std::array<int, 5>, std::uint32_t, TupleHash> clusterOf;
    clusterOf.reserve(merged.positions.size());
    Merged out;
    std::vector<std::uint32_t> remap(merged.positions.size());
    for (std::size_t i = 0; i < merged.positions.size(); ++i) {
        auto c = cellOf(i);
        int part = keepSurfaces ? static_cast<int>(merged.parts[i]) : 0;
        int way = keepSurfaces ? facing(merged.normals[i]) : 0;
        auto next = static_cast<std::uint32_t>(out.positions.size());
        auto [it, added] = clusterOf.try_emplace({c[0], c[1], c[2], part, way}, next);
        if (added) {
            out.positions.push_back(outermost[cellKey(i)]);
            out.normals.push_back(Vector3::Zero());
            out.colors.push_back(merged.colors[i]);
            out.parts.push_back(merged.parts[i]);
        }
        out.normals[it->second] += merged.normals[i];
        remap[i] = it->second;
    }
    for (Vector3& n : out.normals) n = UsableNormal(n.Normalized()) ? n.Normalized() : Vector3::Up();
    std::unordered_set<std::array<std::uint32_t, 3>, TupleHash> seen;
    seen.reserve(merged.indices.size() / 3);
    for (std::size_t t = 0; t + 2 < merged.indices.size(); t += 3) {
        std::uint32_t a = remap[merged.indices[t]], b = remap[merged.indices[t + 1]], c = remap[merged.indices[t + 2]];
        if (a == b || b == c || c == a) continue;
        // The same triangle twice once (turned the other way it is another face).
        std::uint32_t first = std::min({a, b, c});
        auto turned = first == a ? std::array{a, b, c} : first == b ? std::array{b, c, a} : std::array{c, a, b};
        if (!seen.insert(turned).second) continue;
        out.indices.insert(out.indices.end(), {a, b, c});
    }
    merged = std::move(out);
}

std::vector<float> ObjectModel::PartCells(const Merged& merged, float cell, bool keepSurfaces) const {
    std::vector<float> cells(parts_.size(), cell);
    if (!keepSurfaces) return cells;
    std::vector<Vector3> lo(parts_.size(), Vector3::One() * std::numeric_limits<float>::max());
    std::vector<Vector3> hi(parts_.size(), Vector3::One() * std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < merged.positions.size(); ++i) {
        Vector3 p = merged.positions[i];
        Vector3& l = lo[merged.parts[i]];
        Vector3& h = hi[merged.parts[i]];
        l = {std::min(l.x, p.x), std::min(l.y, p.y), std::min(l.z, p.z)};
        h = {std::max(h.x, p.x), std::max(h.y, p.y), std::max(h.z, p.z)};
    }
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        // A round solid squashed thin (a pip, a coin) must not fold flat into what it lies on.
        Vector3 size = hi[p] - lo[p];
        if (parts_[p].remake) cells[p] = std::min(cell, std::min({size.x, size.y, size.z}));
    }
    return cells;
}

void ObjectModel::Refit(engine::Mesh& mesh) {
    const engine::Bounds& bounds = mesh.GetBounds();
    Vector3 size = bounds.Size();
    float largest = std::max({size.x, size.y, size.z});
    if (largest <= 1e-6f) return;
    Vector3 centre = bounds.center;
    float scale = KIND_SIZE / largest;
    std::vector<Vector3> positions = mesh.Vertices();
    for (Vector3& p : positions) p = (p - centre) * scale;
    mesh.SetVertices(std::move(positions));
}

std::shared_ptr<engine::Mesh> ObjectModel::WithinBudget(const std::string& name, Vector3 centre, float scale,
                                                        const Detail& detail, int& step) const {
    auto make = [&](float tolerance) {
        Merged merged = Merge(Remade(scale, tolerance, detail.smallestPixels));
        for (Vector3& p : merged.positions) p = (p - centre) * scale;
        if (detail.cellsPerTolerance > 0.0f) {
            float cell = tolerance * detail.cellsPerTolerance * KIND_SIZE / PIXELS_PER_KIND;
            Cluster(merged, PartCells(merged, cell, detail.keepSurfaces), detail.keepSurfaces);
        }
        return Finish(name, std::move(merged));
    };
    if (step >= 0 && static_cast<std::size_t>(step) < detail.tolerances.size())
        return make(detail.tolerances[static_cast<std::size_t>(step)]);
    // Coarser gaps never make more triangles, so halving the ladder finds the finest that fits.
    std::size_t fits = detail.tolerances.size() - 1;
    step = static_cast<int>(fits);
    std::shared_ptr<engine::Mesh> best = make(detail.tolerances[fits]);
    if (best->TriangleCount() > detail.budget) return best;
    std::size_t low = 0;
    while (low < fits) {
        std::size_t middle = (low + fits) / 2;
        std::shared_ptr<engine::Mesh> mesh = make(detail.tolerances[middle]);
        if (mesh->TriangleCount() <= detail.budget) {
            fits = middle;
            best = std::move(mesh);
        } else {
            low = middle + 1;
        }
    }
    step = static_cast<int>(fits);
    return best;
}

ObjectKind ObjectModel::Build(const std::string& name, Fit* fit) const {
    ObjectKind kind;
    kind.name = name;
    std::vector<std::shared_ptr<engine::Mesh>> asked;
    for (const Part& part : parts_) asked.push_back(part.mesh);
    // The parts as the design asked for them fix the kind's size and its collider, so remaking
    // them coarser moves neither.
    std::vector<Vector3> positions = Merge(asked).positions;
    if (positions.empty()) return kind;
    Vector3 lo = positions.front();
    Vector3 hi = positions.front();
    for (Vector3 p : positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    Vector3 centre = (lo + hi) * 0.5f;
    Vector3 extent = hi - lo;
    float largest = std::max({extent.x, extent.y, extent.z, 1e-6f});
    float scale = KIND_SIZE / largest;
    for (Vector3& p : positions) p = (p - centre) * scale;

    Fit found;
    Fit& steps = fit ? *fit : found;
    Detail lit{LIT_TOLERANCES, LIT_CELLS, 0.0f, true, LIT_TRIANGLE_BUDGET};
    bool search = steps.lit < 0 || steps.shadow < 0;
    kind.mesh = WithinBudget(name, centre, scale, lit, steps.lit);
    // A kind whose lit mesh is light leaves its shadow copy more (never more than the lit mesh
    // has); one whose shadow copy cannot be had for the rest gives up lit triangles instead.
    Detail shadow{SHADOW_TOLERANCES, SHADOW_CELLS, SHADOW_SMALLEST_PIXELS, false,
                  std::max(SHADOW_TRIANGLE_BUDGET,
                           std::min(kind.mesh->TriangleCount(), KIND_TRIANGLE_BUDGET - kind.mesh->TriangleCount()))};
    kind.shadowMesh = WithinBudget(name + " shadow", centre, scale, shadow, steps.shadow);
    if (search && kind.mesh->TriangleCount() + kind.shadowMesh->TriangleCount() > KIND_TRIANGLE_BUDGET) {
        lit.budget = KIND_TRIANGLE_BUDGET - kind.shadowMesh->TriangleCount();
        steps.lit = -1;
        kind.mesh = WithinBudget(name, centre, scale, lit, steps.lit);
    }
    Refit(*kind.mesh);

    std::vector<Vector3> support;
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
