#include "engine/physics/ConvexHull.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Fewer points than this cannot enclose a volume; they are kept as they are.
constexpr std::size_t MIN_HULL_POINTS = 4;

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

}  // namespace

ConvexHull::ConvexHull(std::span<const Vector3> points) : points_(Distinct(points)) {
    if (points_.size() < MIN_HULL_POINTS) return;
    btConvexHullComputer computer;
    btScalar ok = computer.compute(points_.data()->m_floats, static_cast<int>(sizeof(btVector3)),
                                   static_cast<int>(points_.size()), 0.0f, 0.0f);
    // A failed or flat hull keeps the input points; the shape still works, only slower.
    if (ok < 0.0f || computer.vertices.size() < static_cast<int>(MIN_HULL_POINTS)) return;
    // The computer works on a grid: keep the caller's exact points at the hull's corners, in
    // the caller's order.
    std::vector<bool> corner(points_.size(), false);
    for (int i = 0; i < computer.vertices.size(); ++i) {
        const btVector3& v = computer.vertices[i];
        auto nearest = std::min_element(points_.begin(), points_.end(), [&v](const btVector3& a, const btVector3& b) {
            return a.distance2(v) < b.distance2(v);
        });
        corner[static_cast<std::size_t>(nearest - points_.begin())] = true;
    }
    std::vector<btVector3> corners;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (corner[i]) corners.push_back(points_[i]);
    }
    points_ = std::move(corners);
}

std::shared_ptr<const ConvexHull> ConvexHull::FromPoints(std::span<const Vector3> points) {
    return std::make_shared<const ConvexHull>(points);
}

std::shared_ptr<const ConvexHull> ConvexHull::FromMesh(const Mesh& mesh) {
    return FromPoints(mesh.Vertices());
}

Vector3 ConvexHull::Point(int index) const { return FromBullet(points_.at(static_cast<std::size_t>(index))); }

}  // namespace engine
