#include "game/content/objects/PartDetail.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/render/Mesh.h"

namespace PartDetail {
namespace {

constexpr float PI = 3.14159265f;
// The remembered recipes are swept of dead meshes whenever they grow past twice what was alive
// at the last sweep (and this many), so building a whole catalogue keeps only a kind's worth.
constexpr std::size_t SWEEP_FLOOR = 256;

float DistanceToSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 ab = b - a;
    float length = ab.SqrMagnitude();
    float t = length > 1e-12f ? std::clamp(engine::Vector3::Dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return engine::Vector3::Distance(p, a + ab * t);
}

// Douglas-Peucker: keeps the farthest point of a span while it strays past `gap`.
void KeepFarthest(const std::vector<engine::Vector3>& path, std::size_t from, std::size_t to, float gap,
                  std::vector<bool>& keep) {
    if (to <= from + 1) return;
    std::size_t farthest = from;
    float reach = 0.0f;
    for (std::size_t i = from + 1; i < to; ++i) {
        float d = DistanceToSegment(path[i], path[from], path[to]);
        if (d > reach) {
            reach = d;
            farthest = i;
        }
    }
    if (reach <= gap) return;
    keep[farthest] = true;
    KeepFarthest(path, from, farthest, gap, keep);
    KeepFarthest(path, farthest, to, gap, keep);
}

struct Entry {
    std::weak_ptr<engine::Mesh> mesh;
    Remake remake;
};

struct Recipes {
    std::unordered_map<const engine::Mesh*, Entry> byMesh;
    std::size_t sweepAt = SWEEP_FLOOR;

    void Sweep() {
        std::erase_if(byMesh, [](const auto& item) { return item.second.mesh.expired(); });
        sweepAt = std::max(SWEEP_FLOOR, byMesh.size() * 2);
    }
};

// Kinds are built on whichever thread loads a pack; each keeps its own recipes.
Recipes& Current() {
    thread_local Recipes recipes;
    return recipes;
}

}  // namespace

int Fineness::Turn(float radius, int requested, int minimum) const {
    if (AsRequested()) return requested;
    float pixels = std::abs(radius) * pixelsPerUnit;
    if (!std::isfinite(pixels)) return requested;
    if (pixels <= DOT_PIXELS) return std::min(requested, DOT_TURN);
    if (requested <= minimum) return requested;
    if (pixels <= tolerance) return minimum;
    // A chord of a circle of radius r over angle a leaves a gap of r (1 - cos(a / 2)).
    float half = std::acos(std::clamp(1.0f - tolerance / pixels, -1.0f, 1.0f));
    if (half <= 1e-6f) return std::min(requested, std::max(minimum, MAX_TURN));
    int needed = static_cast<int>(std::ceil(PI / half));
    return std::clamp(needed, minimum, std::min(requested, std::max(minimum, MAX_TURN)));
}

int Fineness::Scaled(int count, int requested, int chosen, int minimum) {
    if (chosen >= requested || requested <= 0 || count <= minimum) return count;
    // Rounded down: a sphere remade to a hexagon round wants three rings, not four.
    int scaled = static_cast<int>(std::floor(static_cast<float>(count) * static_cast<float>(chosen) /
                                             static_cast<float>(requested)));
    return std::clamp(scaled, minimum, count);
}

std::vector<std::size_t> Fineness::KeptPoints(const std::vector<engine::Vector3>& path) const {
    std::vector<bool> keep(path.size(), AsRequested());
    if (!path.empty()) keep.front() = keep.back() = true;
    if (!AsRequested() && path.size() > 2) KeepFarthest(path, 0, path.size() - 1, tolerance / pixelsPerUnit, keep);
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (keep[i]) kept.push_back(i);
    }
    return kept;
}

std::shared_ptr<engine::Mesh> Make(Remake remake) {
    std::shared_ptr<engine::Mesh> mesh = remake(Fineness{});
    if (!mesh) return mesh;
    Recipes& recipes = Current();
    if (recipes.byMesh.size() >= recipes.sweepAt) recipes.Sweep();
    // A dead mesh's address may come back for a new one: the new entry replaces it.
    recipes.byMesh[mesh.get()] = {mesh, std::move(remake)};
    return mesh;
}

Remake RecipeOf(const std::shared_ptr<engine::Mesh>& mesh) {
    if (!mesh) return {};
    Recipes& recipes = Current();
    auto it = recipes.byMesh.find(mesh.get());
    if (it == recipes.byMesh.end() || it->second.mesh.lock() != mesh) return {};
    return it->second.remake;
}

}  // namespace PartDetail
