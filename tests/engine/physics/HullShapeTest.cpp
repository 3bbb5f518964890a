// The hull shape's support search against Bullet's own point cloud over the same points.
#include <gtest/gtest.h>

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/physics/ConvexHull.h"
#include "engine/physics/HullShape.h"

namespace {

using engine::Vector3;

// The first point with the largest dot product, summed as Bullet sums it.
int FirstFarthest(const std::vector<btVector3>& points, const btVector3& d) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(points.size()); ++i) {
        // Rounding depends on the order of the additions, so another order could pick a different
        // point when two are nearly tied.
        const btScalar dot = points[i].x() * d.x() + points[i].y() * d.y() + points[i].z() * d.z();
        const btScalar top = points[best].x() * d.x() + points[best].y() * d.y() + points[best].z() * d.z();
        // The strict comparison keeps the earlier index on a tie. For the zero direction all
        // products are equal, and the answer is index 0.
        if (dot > top) best = i;
    }
    return best;
}

// Normalizing three normal draws spreads directions evenly over the sphere. At radius 0.5 each
// point is a corner of the hull, so each can be the farthest one for some direction.
std::vector<Vector3> Sphere(int count, std::mt19937& rng) {
    std::normal_distribution<float> n;
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back(Vector3{n(rng), n(rng), n(rng)}.Normalized() * 0.5f);
    return points;
}

std::vector<btVector3> Directions(std::mt19937& rng) {
    // The axes and diagonals tie on a cube's corners: the first of them must win.
    std::vector<btVector3> directions{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {1, 1, 0}, {-1, 0, 1}, {0, 0, 0}};
    std::uniform_real_distribution<float> u(-1, 1);
    for (int i = 0; i < 200; ++i) directions.emplace_back(u(rng), u(rng), u(rng));
    return directions;
}

TEST(HullShapeTest, SupportSearchFindsTheFirstFarthestPoint) {
    std::mt19937 rng(11);
    std::vector<std::vector<Vector3>> hulls;
    std::vector<Vector3> cube;
    // Bits 0, 1 and 2 of i pick the signs of x, y and z: i = 5 gives (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i) cube.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    hulls.push_back(cube);
    // Counts on both sides of whole numbers of blocks (of four and of eight points).
    for (int count : {3, 5, 7, 8, 9, 13, 16, 17, 54}) hulls.push_back(Sphere(count, rng));
    const std::vector<btVector3> directions = Directions(rng);
    for (const std::vector<Vector3>& points : hulls) {
        const engine::ConvexHull hull(points);
        for (const btVector3& d : directions) {
            // The plain search runs over the hull's own points, not the input, so the two indices
            // refer to the same order.
            ASSERT_EQ(hull.FarthestPoint(d), FirstFarthest(hull.BulletPoints(), d)) << hull.PointCount() << " points";
        }
    }
}

TEST(HullShapeTest, AnswersAsBulletsPointCloudDoes) {
    std::mt19937 rng(5);
    auto hull = engine::ConvexHull::FromPoints(Sphere(54, rng));
    engine::HullShape shape(hull);
    // Bullet's shape keeps this pointer and does not copy the points, so the hull must outlive it.
    // The cast is needed because the constructor takes a non-const pointer; the points are only
    // read.
    btConvexPointCloudShape cloud(const_cast<btVector3*>(hull->BulletPoints().data()), hull->PointCount(),
                                  btVector3(1, 1, 1), true);
    // Different on each axis, so that a factor left out or applied to the wrong axis changes the
    // result.
    const btVector3 scaling(1.1f, 0.8f, 1.3f);
    shape.setLocalScaling(scaling);
    cloud.setLocalScaling(scaling);
    for (const btVector3& d : Directions(rng)) {
        // Compared exactly, without a tolerance: both shapes have to pick the same point and scale
        // it with the same arithmetic.
        EXPECT_EQ(shape.localGetSupportVertexWithoutMarginNonVirtual(d), cloud.localGetSupportVertexWithoutMarginNonVirtual(d));
        EXPECT_EQ(shape.localGetSupportVertexNonVirtual(d), cloud.localGetSupportVertexNonVirtual(d));
    }
    // Turned about a slanted axis as well as moved, so each side of the box depends on more than
    // one axis of the shape.
    const btTransform pose(btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 0.7f), btVector3(1, 2, 3));
    btVector3 shapeMin;
    btVector3 shapeMax;
    btVector3 cloudMin;
    btVector3 cloudMax;
    shape.getAabb(pose, shapeMin, shapeMax);
    cloud.getAabb(pose, cloudMin, cloudMax);
    EXPECT_EQ(shapeMin, cloudMin);
    EXPECT_EQ(shapeMax, cloudMax);
    EXPECT_EQ(shape.getMargin(), cloud.getMargin());
}

}  // namespace
