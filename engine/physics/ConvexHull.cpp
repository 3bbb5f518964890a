#include "engine/physics/ConvexHull.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/physics/BulletConvert.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Fewer points than this cannot enclose a volume; they are kept as they are.
constexpr std::size_t MIN_HULL_POINTS = 4;

// Eight lanes of the support search (the compiler's vector types: SIMD where the target has it).
using Lanes = float __attribute__((vector_size(32)));
using LaneIndices = std::int32_t __attribute__((vector_size(32)));

// The farthest point so far in each lane, and its index.
struct LaneSearch {
    Lanes best = {-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT,
                  -BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
    LaneIndices bestIndex = {-1, -1, -1, -1, -1, -1, -1, -1};

    template <typename Block>
    // Vectors by reference: eight-lane values passed by value change the ABI with the target.
    void Visit(const Block& block, const Lanes& dx, const Lanes& dy, const Lanes& dz, const LaneIndices& index) {
        Lanes x;
        Lanes y;
        Lanes z;
        std::memcpy(&x, block.x, sizeof(x));
        std::memcpy(&y, block.y, sizeof(y));
        std::memcpy(&z, block.z, sizeof(z));
        // Bullet's own sum, term by term, so the same point wins.
        Lanes dot = x * dx + y * dy;
        dot = dot + z * dz;
        const LaneIndices better = dot > best;
        best = better ? dot : best;
        bestIndex = better ? index : bestIndex;
    }

    // Keeps, lane by lane, the farther of the two, or the earlier point when they tie.
    void Merge(const LaneSearch& other) {
        const LaneIndices take =
            (other.best > best) | ((other.best == best) & (other.bestIndex < bestIndex) & (other.bestIndex >= 0));
        best = take ? other.best : best;
        bestIndex = take ? other.bestIndex : bestIndex;
    }

    template <int... Order>
    LaneSearch Swapped() const {
        LaneSearch swapped;
        swapped.best = __builtin_shufflevector(best, best, Order...);
        swapped.bestIndex = __builtin_shufflevector(bestIndex, bestIndex, Order...);
        return swapped;
    }
};

// The points without repeats, in their first-seen order.
std::vector<btVector3> Distinct(std::span<const Vector3> points) {
    std::vector<btVector3> all;
    all.reserve(points.size());
    for (Vector3 p : points) all.push_back(ToBullet(p));
    auto less = [&all](std::size_t a, std::size_t b) {
        const btVector3& u = all[a];
        const btVector3& v = all[b];
        if (u.x() != v.x()) return u.x() < v.x();
        if (u.y() != v.y()) return u.y() < v.y();
        if (u.z() != v.z()) return u.z() < v.z();
        return a < b;
    };
    std::vector<std::size_t> order(all.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), less);
    std::vector<bool> keep(all.size(), false);
    for (std::size_t i = 0; i < order.size(); ++i) keep[order[i]] = i == 0 || all[order[i]] != all[order[i - 1]];
    std::vector<btVector3> out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (keep[i]) out.push_back(all[i]);
    }
    return out;
}

// The corners of the hull around the points, in their given order; the points themselves
// when they enclose no volume (the shape still works, only slower).
std::vector<btVector3> Corners(std::vector<btVector3> points) {
    if (points.size() < MIN_HULL_POINTS) return points;
    btConvexHullComputer computer;
    btScalar ok = computer.compute(points.data()->m_floats, static_cast<int>(sizeof(btVector3)),
                                   static_cast<int>(points.size()), 0.0f, 0.0f);
    if (ok < 0.0f || computer.vertices.size() < static_cast<int>(MIN_HULL_POINTS)) return points;
    // The computer works on a grid: keep the caller's exact points at the hull's corners.
    std::vector<bool> corner(points.size(), false);
    for (int i = 0; i < computer.vertices.size(); ++i) {
        const btVector3& v = computer.vertices[i];
        auto nearest = std::min_element(points.begin(), points.end(), [&v](const btVector3& a, const btVector3& b) {
            return a.distance2(v) < b.distance2(v);
        });
        corner[static_cast<std::size_t>(nearest - points.begin())] = true;
    }
    std::vector<btVector3> corners;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (corner[i]) corners.push_back(points[i]);
    }
    return corners;
}

}  // namespace

ConvexHull::ConvexHull(std::span<const Vector3> points) : points_(Corners(Distinct(points))) {
    blocks_.resize((points_.size() + LANES - 1) / LANES);
    for (std::size_t i = 0; i < blocks_.size() * LANES; ++i) {
        // Copies of the first point fill the last block: they never beat it.
        const btVector3& p = points_.empty() ? btVector3(0, 0, 0) : points_[i < points_.size() ? i : 0];
        PointBlock& block = blocks_[i / LANES];
        block.x[i % LANES] = p.x();
        block.y[i % LANES] = p.y();
        block.z[i % LANES] = p.z();
    }
}

namespace {

// Collision detection asks for support points millions of times a level: x86-64 desktop builds
// carry an AVX2 copy of the search, chosen when the program loads where the processor has it
// (the same arithmetic, so the same answers). Other targets build the one plain version. The
// copies belong to a function of this file: clang calls them only from where the attribute is
// seen, so a member declared in the header without it would not link.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__linux__) && !defined(__ANDROID__)
__attribute__((target_clones("avx2", "default")))
#endif
int FarthestInBlocks(std::span<const ConvexHull::PointBlock> blocks, const btVector3& direction) {
    const Lanes zero = {};
    const Lanes dx = zero + direction.x();
    const Lanes dy = zero + direction.y();
    const Lanes dz = zero + direction.z();
    // Two searches side by side (even and odd blocks), so neither waits on the other.
    LaneSearch even;
    LaneSearch odd;
    LaneIndices index = {0, 1, 2, 3, 4, 5, 6, 7};
    const LaneIndices step = LaneIndices{} + ConvexHull::LANES;
    const std::size_t count = blocks.size();
    for (std::size_t b = 0; b < count; b += 2) {
        even.Visit(blocks[b], dx, dy, dz, index);
        index += step;
        if (b + 1 == count) break;
        odd.Visit(blocks[b + 1], dx, dy, dz, index);
        index += step;
    }
    // The first of the farthest, as a plain loop over the points finds it.
    even.Merge(odd);
    even.Merge(even.Swapped<4, 5, 6, 7, 0, 1, 2, 3>());
    even.Merge(even.Swapped<2, 3, 0, 1, 6, 7, 4, 5>());
    even.Merge(even.Swapped<1, 0, 3, 2, 5, 4, 7, 6>());
    return even.bestIndex[0] < 0 ? 0 : even.bestIndex[0];
}

}  // namespace

int ConvexHull::FarthestPoint(const btVector3& direction) const { return FarthestInBlocks(blocks_, direction); }

std::shared_ptr<const ConvexHull> ConvexHull::FromPoints(std::span<const Vector3> points) {
    return std::make_shared<const ConvexHull>(points);
}

std::shared_ptr<const ConvexHull> ConvexHull::FromMesh(const Mesh& mesh) {
    return FromPoints(mesh.Vertices());
}

Vector3 ConvexHull::Point(int index) const { return FromBullet(points_.at(static_cast<std::size_t>(index))); }

}  // namespace engine
