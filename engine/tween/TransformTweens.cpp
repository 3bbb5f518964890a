/*
 * Builds the transform tweens from two interchangeable parts: property structs that read and write
 * one aspect of a transform, and driver templates that work out its value. Make creates a driver,
 * hands it to the current engine's tween manager and targets the transform. Begin must run before
 * Apply, because it captures the start value and settles the end or the path. Apply then writes an
 * absolute value computed from that captured start, so results do not drift from update to update.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Drivers below hold a raw transform: the tween targets it, and the manager never calls a
// driver once the target's slot is empty.

struct WorldPosition {
    using Value = Vector3;
    static Vector3 Get(const Transform& t) { return t.Position(); }
    static void Set(Transform& t, Vector3 v) { t.SetPosition(v); }
};

struct LocalPosition {
    using Value = Vector3;
    static Vector3 Get(const Transform& t) { return t.LocalPosition(); }
    static void Set(Transform& t, Vector3 v) { t.SetLocalPosition(v); }
};

// The member pointer picks the component at compile time, so one template serves x, y and z.
template <float Vector3::*Axis>
struct WorldAxis {
    using Value = float;
    static float Get(const Transform& t) { return t.Position().*Axis; }
    static void Set(Transform& t, float v) {
        // Read afresh on each write, so that tweens on different axes of one transform can run
        // together without undoing each other.
        Vector3 p = t.Position();
        p.*Axis = v;
        t.SetPosition(p);
    }
};

template <float Vector3::*Axis>
struct LocalAxis {
    using Value = float;
    static float Get(const Transform& t) { return t.LocalPosition().*Axis; }
    static void Set(Transform& t, float v) {
        Vector3 p = t.LocalPosition();
        p.*Axis = v;
        t.SetLocalPosition(p);
    }
};

struct LocalScale {
    using Value = Vector3;
    static Vector3 Get(const Transform& t) { return t.LocalScale(); }
    static void Set(Transform& t, Vector3 v) { t.SetLocalScale(v); }
};

// Angles are interpolated one by one as plain numbers, which is what lets a rotation run past a
// full turn.
struct WorldEuler {
    using Value = Vector3;
    static Vector3 Get(const Transform& t) { return t.EulerAngles(); }
    static void Set(Transform& t, Vector3 v) { t.SetEulerAngles(v); }
};

struct LocalEuler {
    using Value = Vector3;
    static Vector3 Get(const Transform& t) { return t.LocalEulerAngles(); }
    static void Set(Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }
};

// Angle difference wrapped to (-180, 180].
float ShortestDelta(float from, float to) {
    // The remainder keeps the sign of the difference, so it lies between -360 and 360 and one
    // correction is enough. From 350 to 10 it is -340, which becomes 20; a half turn either way
    // ends as +180.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

// Interpolates linearly from the value found at Begin to the end value, for a Vector3 or a single
// float.
template <typename Property>
class PropertyDriver final : public TweenDriver {
public:
    using Value = typename Property::Value;

    PropertyDriver(Transform& transform, Value end, bool shortestRotation = false)
        : transform_(&transform), end_(end), shortestRotation_(shortestRotation) {}

    // Reads the start here rather than in the constructor, so changes made before the tween begins
    // count. It rewrites end_ in place, so it is meant to run once: a second relative call would
    // add the start again.
    void Begin(bool relative) override {
        start_ = Property::Get(*transform_);
        if (relative) end_ = start_ + end_;
        if constexpr (std::is_same_v<Value, Vector3>) {
            // Comes after the relative step, so the summed angle is what gets wrapped: a relative
            // turn of 270 becomes -90. The end is rebuilt as start plus the short delta and may
            // lie outside 0 to 360, as with 350 to 370.
            if (shortestRotation_) {
                end_ = start_ + Vector3{ShortestDelta(start_.x, end_.x), ShortestDelta(start_.y, end_.y),
                                        ShortestDelta(start_.z, end_.z)};
            }
        }
    }

    void Apply(float t, int increment) override {
        // Weighting both ends, rather than adding a scaled difference to the start, gives exactly
        // end_ at t = 1.
        Value value = start_ * (1.0f - t) + end_ * t;
        // Shifts by whole tween lengths: from 2 to 5 with increment 2, halfway is 3.5 + 6 = 9.5.
        if (increment != 0) value = value + (end_ - start_) * static_cast<float>(increment);
        Property::Set(*transform_, value);
    }

private:
    Transform* transform_;
    Value start_{};
    // Holds the caller's value until Begin, which may turn it from an offset into an absolute end.
    Value end_{};
    bool shortestRotation_ = false;
};

// Adds a decaying offset to the value found at Begin. The offset is zero at t = 1, so the last
// write restores that value.
template <typename Property>
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(Transform& transform, Vector3 punch, int swings, float elasticity)
        : transform_(&transform), punch_(punch), swings_(swings), elasticity_(elasticity) {}

    void Begin(bool) override { start_ = Property::Get(*transform_); }
    // The increment is ignored because a punch has no net change to carry into the next loop.
    void Apply(float t, int) override {
        Property::Set(*transform_, start_ + PunchOffset(punch_, t, swings_, elasticity_));
    }

private:
    Transform* transform_;
    Vector3 punch_;
    Vector3 start_;
    int swings_ = 2;
    float elasticity_ = 1.0f;
};

template <typename Property>
class PathDriver final : public TweenDriver {
public:
    PathDriver(Transform& transform, std::vector<Vector3> waypoints)
        : transform_(&transform), waypoints_(std::move(waypoints)) {}

    // The path is built here because its first point is the position at this moment. Relative
    // waypoints are each measured from that start, not from the previous waypoint.
    void Begin(bool relative) override {
        Vector3 start = Property::Get(*transform_);
        std::vector<Vector3> points;
        points.reserve(waypoints_.size() + 1);
        points.push_back(start);
        for (Vector3 point : waypoints_) points.push_back(relative ? start + point : point);
        path_ = CatmullRomPath(std::move(points));
        // The waypoints are spent once the path exists, so Begin can build it only once.
        waypoints_.clear();
    }

    void Apply(float t, int increment) override {
        Vector3 position = path_.Evaluate(t);
        if (increment != 0) {
            const std::vector<Vector3>& points = path_.Points();
            // Moves the whole path by the vector from its first to its last point, so each
            // increment starts where the one before ended. The point list is non-empty because
            // Begin puts the start in it.
            position += (points.back() - points.front()) * static_cast<float>(increment);
        }
        Property::Set(*transform_, position);
    }

private:
    Transform* transform_;
    // As the caller gave them, absolute or relative, until Begin consumes them.
    std::vector<Vector3> waypoints_;
    CatmullRomPath path_;
};

template <typename Driver, typename... Args>
Tween Make(Transform& transform, float duration, Args&&... args) {
    // The driver's constructor must take the transform first; the remaining arguments are
    // forwarded in order.
    auto driver = std::make_unique<Driver>(transform, std::forward<Args>(args)...);
    // Passing the transform itself, not its address, selects the SetTarget overload that tracks
    // the object's lifetime. The drivers' raw pointers depend on that.
    return Engine::Current().Tweens().Create(std::move(driver), duration).SetTarget(transform);
}

template <typename Property>
Tween Punch(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The swing count is fixed here from the duration given: 0.5 seconds at vibrato 10 makes 5
    // swings.
    return Make<PunchDriver<Property>>(transform, duration, punch, PunchSwings(duration, vibrato), elasticity);
}

}  // namespace

Tween DoMove(Transform& transform, Vector3 end, float duration) {
    return Make<PropertyDriver<WorldPosition>>(transform, duration, end);
}

Tween DoLocalMove(Transform& transform, Vector3 end, float duration) {
    return Make<PropertyDriver<LocalPosition>>(transform, duration, end);
}

Tween DoMoveX(Transform& transform, float end, float duration) {
    return Make<PropertyDriver<WorldAxis<&Vector3::x>>>(transform, duration, end);
}

Tween DoMoveY(Transform& transform, float end, float duration) {
    return Make<PropertyDriver<WorldAxis<&Vector3::y>>>(transform, duration, end);
}

Tween DoMoveZ(Transform& transform, float end, float duration) {
    return Make<PropertyDriver<WorldAxis<&Vector3::z>>>(transform, duration, end);
}

Tween DoLocalMoveX(Transform& transform, float end, float duration) {
    return Make<PropertyDriver<LocalAxis<&Vector3::x>>>(transform, duration, end);
}

Tween DoLocalMoveY(Transform& transform, float end, float duration) {
    return Make<PropertyDriver<LocalAxis<&Vector3::y>>>(transform, duration, end);
}

Tween DoLocalMoveZ(Transform& transform, float end, float duration) {
    return Make<PropertyDriver<LocalAxis<&Vector3::z>>>(transform, duration, end);
}

Tween DoScale(Transform& transform, Vector3 end, float duration) {
    return Make<PropertyDriver<LocalScale>>(transform, duration, end);
}

Tween DoScale(Transform& transform, float end, float duration) {
    return DoScale(transform, Vector3{end, end, end}, duration);
}

Tween DoRotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    // Fast turns on the shortest-way wrapping, so 350 to 10 turns forward by 20; otherwise it
    // turns back by 340.
    return Make<PropertyDriver<WorldEuler>>(transform, duration, end, mode == RotateMode::Fast);
}

Tween DoLocalRotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    return Make<PropertyDriver<LocalEuler>>(transform, duration, end, mode == RotateMode::Fast);
}

Tween DoPath(Transform& transform, std::vector<Vector3> waypoints, float duration) {
    // Moved through Make into the driver, so the waypoint list is not copied on the way.
    return Make<PathDriver<WorldPosition>>(transform, duration, std::move(waypoints));
}

Tween DoLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration) {
    return Make<PathDriver<LocalPosition>>(transform, duration, std::move(waypoints));
}

Tween DoPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch<LocalPosition>(transform, punch, duration, vibrato, elasticity);
}

Tween DoPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch<LocalScale>(transform, punch, duration, vibrato, elasticity);
}

Tween DoPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The punch is added to each angle without wrapping, so values above 180 swing the long way
    // round.
    return Punch<LocalEuler>(transform, punch, duration, vibrato, elasticity);
}

}  // namespace engine
