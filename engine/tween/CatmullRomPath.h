// A Catmull-Rom spline through a list of points, evaluated at constant speed: equal steps of
// the parameter cover equal distances, so a path tween does not rush through long segments.
// The centripetal form is used: unlike the uniform one it never overshoots and doubles back
// when neighbouring points are spaced unevenly.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    explicit CatmullRomPath(std::vector<Vector3> points);

    // The point a fraction `t` of the length along the path; exactly the first point at 0
    // and the last at 1 (clamped outside).
    Vector3 Evaluate(float t) const;
    // On segment `segment` (from points[segment] to points[segment + 1]) at parameter `u`.
    Vector3 EvaluateSegment(int segment, float u) const;
    // Approximate length, from the arc-length table.
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    const std::vector<Vector3>& Points() const { return points_; }

private:
    static constexpr int SAMPLES_PER_SEGMENT = 16;

    int SegmentCount() const { return static_cast<int>(points_.size()) - 1; }
    // Points beyond the ends are extrapolated, so the curve leaves and arrives straight.
    Vector3 PointAt(int index) const;
    // Spline position at a global parameter in [0, segment count].
    Vector3 AtParameter(float parameter) const;

    std::vector<Vector3> points_;
    // Distance along the path at each sample of the global parameter.
    std::vector<float> lengths_;
};

}  // namespace engine
