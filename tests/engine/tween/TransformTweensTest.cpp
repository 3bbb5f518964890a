// Transform shortcuts: moves in world and local space, single axes, scale, rotation modes,
// punches and paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::RotateMode;
using engine::Transform;
using engine::Vector3;

// Plays the transform tween shortcuts through a real engine and compares the transform with worked
// values part way and at the end. The fixture makes game objects, the shortcuts attach tweens to
// their transforms, and Step runs the engine frames that move the tweens on. Values in flight are
// mostly checked with a tolerance, while many end values are compared exactly, because a tween
// must land on its end and not merely near it. The curve behind the path shortcuts is also
// evaluated directly, without an engine.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweensTest : public ::testing::Test {
protected:
    // Time is split into short frames because the engine caps the scaled delta time of one frame,
    // so a single long frame could move a tween on by less than asked.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Frame(seconds);
    }
    Transform& Make(const char* name) { return engine::GameObject::Create(name).GetTransform(); }

    engine::Engine engine_;
};

TEST_F(TransformTweensTest, MovesReachTheirEndInWorldOrLocalSpace) {
    Transform& parent = Make("parent");
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    Transform& world = Make("world");
    world.SetParent(&parent);
    Transform& local = Make("local");
    local.SetParent(&parent, false);
    // Under a parent at x 10 with scale 2, the world end (12, 2, 0) is local (1, 1, 0). Writing
    // the end as a local position would land the object at world (34, 4, 0).
    engine::DoMove(world, {12.0f, 2.0f, 0.0f}, 1.0f);
    engine::DoLocalMove(local, {1.0f, 1.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    Step(0.25f, 2);
    ExpectNear(local.LocalPosition(), {0.5f, 0.5f, 0.5f});
    Step(0.25f, 2);
    ExpectNear(world.Position(), {12.0f, 2.0f, 0.0f});
    EXPECT_EQ(local.LocalPosition(), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(TransformTweensTest, SingleAxisMovesLeaveTheOtherAxesAlone) {
    Transform& t = Make("axis");
    t.SetPosition({1.0f, 2.0f, 3.0f});
    engine::DoMoveX(t, 5.0f, 1.0f);
    engine::DoLocalMoveZ(t, -3.0f, 1.0f);
    Step(0.25f, 2);
    // Changes y while both tweens are halfway. A tween that wrote back a whole stored vector would
    // return y to 2, so the 7 must survive to the end.
    t.SetPosition({t.Position().x, 7.0f, t.Position().z});
    Step(0.25f, 2);
    EXPECT_EQ(t.Position(), (Vector3{5.0f, 7.0f, -3.0f}));
}

TEST_F(TransformTweensTest, ScaleTweensTheLocalScale) {
    Transform& t = Make("scale");
    // The scale is expected to start at 1, so halfway to 3 it is 1 + 0.5 * 2 = 2 on each axis.
    engine::DoScale(t, 3.0f, 0.5f).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(t.LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    Step(0.25f);
    EXPECT_EQ(t.LocalScale(), (Vector3{3.0f, 3.0f, 3.0f}));
}

TEST_F(TransformTweensTest, RotationTakesTheShortestWayUnlessAskedToGoBeyond) {
    struct Case {
        float from;
        float to;
        RotateMode mode;
        float quarter;
        float half;
    };
    // Fast turns 350 to 10 as +20 degrees, so a quarter is 355 and half is 360. FastBeyond360
    // takes the plain difference of -340, which gives 350 - 85 = 265 and then 180. The same rule
    // lets 0 to 720 make two full turns.
    const Case cases[] = {
        {350.0f, 10.0f, RotateMode::Fast, 355.0f, 360.0f},
        {10.0f, 350.0f, RotateMode::Fast, 5.0f, 0.0f},
        {350.0f, 10.0f, RotateMode::FastBeyond360, 265.0f, 180.0f},
        {0.0f, 720.0f, RotateMode::FastBeyond360, 180.0f, 360.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        Transform& t = Make("spin");
        t.SetLocalEulerAngles({0.0f, c.from, 0.0f});
        engine::DoLocalRotate(t, {0.0f, c.to, 0.0f}, 1.0f, c.mode).SetEase(Ease::Linear);
        Step(0.25f);
        EXPECT_NEAR(t.LocalEulerAngles().y, c.quarter, 1e-3f);
        Step(0.25f);
        EXPECT_NEAR(t.LocalEulerAngles().y, c.half, 1e-3f);
        Step(0.25f, 2);
        // The short way from 350 adds up to 370, which is the same orientation as 10, so the ends
        // are compared as rotations and not as Euler numbers.
        EXPECT_LT(engine::Quaternion::Angle(t.LocalRotation(), engine::Quaternion::Euler(0.0f, c.to, 0.0f)), 0.01f);
    }
}

TEST_F(TransformTweensTest, WorldRotationEndsAtTheWorldAngles) {
    Transform& parent = Make("parent");
    parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Transform& child = Make("child");
    child.SetParent(&parent, false);
    // The child starts with its parent's quarter turn. If the angles were applied as local ones,
    // that turn would still be in the world rotation at the end.
    engine::DoRotate(child, {30.0f, 0.0f, 0.0f}, 0.5f);
    Step(0.25f, 2);
    EXPECT_LT(engine::Quaternion::Angle(child.Rotation(), engine::Quaternion::Euler(30.0f, 0.0f, 0.0f)), 0.05f);
}

TEST_F(TransformTweensTest, PunchEndsExactlyAtTheStartAndElasticityDecidesTheBackSwing) {
    // The furthest each punch goes towards and away from the punch, in punch units.
    auto extremes = [this](float elasticity) {
        Transform& t = Make("punch");
        const Vector3 start{2.0f, 3.0f, 4.0f};
        t.SetLocalPosition(start);
        engine::DoPunchPosition(t, {1.0f, 0.0f, 0.0f}, 1.0f, 10, elasticity).SetEase(Ease::Linear);
        std::pair<float, float> range{0.0f, 0.0f};
        // 1/256 is exact in binary, so 256 frames add up to exactly one second and the punch
        // finishes within the loop.
        for (int i = 0; i < 256; ++i) {
            Step(1.0f / 256.0f);
            float offset = t.LocalPosition().x - start.x;
            range = {std::min(range.first, offset), std::max(range.second, offset)};
        }
        EXPECT_EQ(t.LocalPosition(), start) << "elasticity " << elasticity;
        return range;
    };
    auto [fullLow, fullHigh] = extremes(1.0f);
    auto [halfLow, halfHigh] = extremes(0.5f);
    auto [noneLow, noneHigh] = extremes(0.0f);
    for (float high : {fullHigh, halfHigh, noneHigh}) EXPECT_NEAR(high, 1.0f, 0.005f);
    EXPECT_LT(fullLow, -0.75f) << "full elasticity swings well past the start";
    EXPECT_NEAR(halfLow, fullLow * 0.5f, 0.01f);
    // The offset is a difference of floats near 2, where neighbouring values lie about 2e-7 apart,
    // so a last-digit rounding must not count as a back swing.
    EXPECT_GE(noneLow, -1e-6f) << "no elasticity never passes the start";
}

TEST_F(TransformTweensTest, PunchScaleAndRotationReturnToTheStart) {
    Transform& t = Make("punch");
    t.SetLocalScale({1.5f, 1.5f, 1.5f});
    t.SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    engine::DoPunchScale(t, {0.5f, 0.5f, 0.5f}, 0.3f);
    engine::DoPunchRotation(t, {0.0f, 0.0f, 30.0f}, 0.3f, 5, 0.5f);
    Step(0.1f);
    // Shows that the punch really moved the scale; without this, a tween that did nothing would
    // pass the equality checks below.
    EXPECT_NE(t.LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    Step(0.1f, 2);
    EXPECT_EQ(t.LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(t.LocalEulerAngles(), (Vector3{0.0f, 45.0f, 0.0f}));
}

TEST_F(TransformTweensTest, PathPassesThroughEveryWaypointAndEndsOnTheLast) {
    Transform& t = Make("path");
    t.SetPosition({0.0f, 0.0f, 0.0f});
    const std::vector<Vector3> waypoints{{1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f}, {0.0f, 3.0f, 1.0f}};
    engine::DoPath(t, waypoints, 1.0f).SetEase(Ease::Linear);
    std::vector<float> closest(waypoints.size(), std::numeric_limits<float>::max());
    for (int i = 0; i < 512; ++i) {
        // The straight distances add up to about 5.4 units, so the object moves roughly 0.01 a
        // frame and some sample falls within 0.02 of each waypoint.
        Step(1.0f / 512.0f);
        for (std::size_t w = 0; w < waypoints.size(); ++w) {
            closest[w] = std::min(closest[w], Vector3::Distance(t.Position(), waypoints[w]));
        }
    }
    for (float distance : closest) EXPECT_LT(distance, 0.02f);
    EXPECT_EQ(t.Position(), waypoints.back());
}

TEST_F(TransformTweensTest, RelativeLocalPathIsOffsetFromTheStart) {
    Transform& t = Make("path");
    t.SetLocalPosition({5.0f, 0.0f, 0.0f});
    // Each waypoint is offset from the same start: (5, 0, 0) + (0, 1, 2) = (5, 1, 2). Chaining
    // each one onto the waypoint before would end at y 2.
    engine::DoLocalPath(t, {{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 2.0f}}, 0.5f).SetRelative();
    Step(0.25f, 2);
    EXPECT_EQ(t.LocalPosition(), (Vector3{5.0f, 1.0f, 2.0f}));
}

TEST(TweenPathTest, SegmentsJoinAtThePointsAndSpeedIsEven) {
    // One short segment and one ten times longer.
    engine::CatmullRomPath path({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {11.0f, 0.0f, 0.0f}});
    ExpectNear(path.EvaluateSegment(0, 1.0f), {1.0f, 0.0f, 0.0f});
    ExpectNear(path.EvaluateSegment(1, 0.0f), {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(path.Evaluate(0.0f), (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(path.Evaluate(1.0f), (Vector3{11.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(path.Length(), 11.0f, 0.05f);
    float previous = 0.0f;
    for (int i = 1; i <= 20; ++i) {
        float x = path.Evaluate(static_cast<float>(i) / 20.0f).x;
        // Even speed means 11 / 20 = 0.55 units a step. Giving both segments equal time would
        // spend ten steps on the first unit, about 0.1 each.
        EXPECT_NEAR(x - previous, 0.55f, 0.05f) << "step " << i;
        previous = x;
    }
}

TEST_F(TransformTweensTest, ShortcutsTargetTheirTransform) {
    Transform& t = Make("target");
    engine::DoMove(t, {1.0f, 0.0f, 0.0f}, 1.0f);
    engine::DoScale(t, 2.0f, 1.0f);
    engine::DoPunchRotation(t, {0.0f, 10.0f, 0.0f}, 1.0f);
    EXPECT_EQ(engine::Tweens::PauseTarget(t), 3);
    // The tweens are still paused here, so this also shows that a kill by target reaches paused
    // tweens.
    EXPECT_EQ(engine::Tweens::KillTarget(&t), 3);
}

}  // namespace
