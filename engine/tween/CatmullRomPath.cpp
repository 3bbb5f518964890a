/*
 * Runs a centripetal Catmull-Rom curve through the points at even speed. The constructor samples
 * the curve into a table of running lengths; Evaluate turns a fraction of the total length into a
 * curve parameter through that table, and AtParameter splits it into a segment and a position
 * within it.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points) : points_(std::move(points)) {
    // With fewer than two points the table stays empty, and Evaluate returns before reading it.
    if (points_.size() < 2) return;
    int samples = SegmentCount() * SAMPLES_PER_SEGMENT;
    lengths_.reserve(static_cast<std::size_t>(samples) + 1);
    lengths_.push_back(0.0f);
    Vector3 previous = points_.front();
    for (int i = 1; i <= samples; ++i) {
        Vector3 next = AtParameter(static_cast<float>(i) / SAMPLES_PER_SEGMENT);
        lengths_.push_back(lengths_.back() + Vector3::Distance(previous, next));
        previous = next;
    }
}

Vector3 CatmullRomPath::PointAt(int index) const {
    const int last = static_cast<int>(points_.size()) - 1;
    // The curve needs a neighbour beyond each end, so the second point is mirrored through the
    // first: 2 and 5 give -1. This needs at least two points.
    if (index < 0) return points_[0] * 2.0f - points_[1];
    if (index > last) {
        return points_[static_cast<std::size_t>(last)] * 2.0f - points_[static_cast<std::size_t>(last - 1)];
    }
    return points_[static_cast<std::size_t>(index)];
}

Vector3 CatmullRomPath::EvaluateSegment(int segment, float u) const {
    if (points_.empty()) return Vector3::Zero();
    if (points_.size() == 1) return points_.front();
    segment = std::clamp(segment, 0, SegmentCount() - 1);
    const Vector3 p0 = PointAt(segment - 1);
    const Vector3 p1 = PointAt(segment);
    const Vector3 p2 = PointAt(segment + 1);
    const Vector3 p3 = PointAt(segment + 2);
    if (u <= 0.0f) return p1;
    if (u >= 1.0f) return p2;
    // Knots spaced by the square root of the distances (centripetal); a floor keeps repeated
    // points from dividing by zero.
    auto knot = [](Vector3 a, Vector3 b) { return std::max(std::sqrt(Vector3::Distance(a, b)), 1e-4f); };
    const float t0 = 0.0f;
    const float t1 = t0 + knot(p0, p1);
    const float t2 = t1 + knot(p1, p2);
    const float t3 = t2 + knot(p2, p3);
    const float t = t1 + (t2 - t1) * u;
    auto mix = [t](Vector3 a, Vector3 b, float ta, float tb) {
        return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
    };
    // Three rounds of linear blends, each equal to its first point at ta and its second at tb,
    // narrow four points down to one.
    const Vector3 a1 = mix(p0, p1, t0, t1);
    const Vector3 a2 = mix(p1, p2, t1, t2);
    const Vector3 a3 = mix(p2, p3, t2, t3);
    const Vector3 b1 = mix(a1, a2, t0, t2);
    const Vector3 b2 = mix(a2, a3, t1, t3);
    return mix(b1, b2, t1, t2);
}

Vector3 CatmullRomPath::AtParameter(float parameter) const {
    // The cap lets the very end belong to the last segment: with 3 segments, parameter 3 is
    // segment 2 at u = 1.
    int segment = std::min(static_cast<int>(parameter), SegmentCount() - 1);
    return EvaluateSegment(segment, parameter - static_cast<float>(segment));
}

Vector3 CatmullRomPath::Evaluate(float t) const {
    if (points_.empty()) return Vector3::Zero();
    if (t <= 0.0f || points_.size() == 1) return points_.front();
    if (t >= 1.0f) return points_.back();
    float total = Length();
    // All samples coincide, so there is no length to divide by.
    if (total <= Mathf::EPSILON) return AtParameter(t * static_cast<float>(SegmentCount()));
    float distance = t * total;
    auto above = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    // Finds the last sample at or before the distance. With lengths 0, 1, 3 and distance 2 it is
    // sample 1, half way to the next, so 1.5 samples along. The cap below keeps sample + 1 in the
    // table.
    auto sample = static_cast<std::size_t>(std::max<std::ptrdiff_t>(above - lengths_.begin() - 1, 0));
    sample = std::min(sample, lengths_.size() - 2);
    float span = lengths_[sample + 1] - lengths_[sample];
    float within = span > 0.0f ? (distance - lengths_[sample]) / span : 0.0f;
    float parameter = (static_cast<float>(sample) + within) / SAMPLES_PER_SEGMENT;
    return AtParameter(parameter);
}

}  // namespace engine
