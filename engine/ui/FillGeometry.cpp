/*
 * Turns a fill amount into at most five convex pieces of the unit box. Compute answers the full
 * and empty cases itself and hands the rest to one strip for linear fills or a fan of triangles
 * around the centre for radial ones. The margin pushes the outer edges past the box but leaves the
 * cuts where the amount puts them.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

FillRegion Whole(float margin) {
    FillRegion region;
    region.Add(ConvexPolygon::FromRect({-margin, -margin, 1.0f + 2.0f * margin, 1.0f + 2.0f * margin}));
    region.full = true;
    return region;
}

// A quarter filled from the end with margin 0.1 runs from 0.75 to 1.1 along the fill axis and from
// -0.1 to 1.1 across it.
FillRegion Linear(bool horizontal, bool fromEnd, float amount, float margin) {
    float low = -margin;
    float high = 1.0f + margin;
    float start = fromEnd ? 1.0f - amount : low;
    float end = fromEnd ? high : amount;
    Rect rect = horizontal ? Rect{start, low, end - start, high - low} : Rect{low, start, high - low, end - start};
    FillRegion region;
    region.Add(ConvexPolygon::FromRect(rect));
    return region;
}

// Point where the ray from the centre at `degrees` (counter-clockwise from +x) leaves the
// square of half size `half` around (0.5, 0.5).
Vector2 BoundaryPoint(float degrees, float half) {
    float radians = degrees * Mathf::DEG2RAD;
    Vector2 dir{std::cos(radians), std::sin(radians)};
    // Dividing by the larger component stops the ray at the first side it meets: at 45 degrees
    // with half 0.5, reach is about 0.707 and the point is the corner (1, 1).
    float reach = half / std::max(std::fabs(dir.x), std::fabs(dir.y));
    return Vector2{0.5f, 0.5f} + dir * reach;
}

FillRegion Radial(int origin, float amount, bool clockwise, float margin) {
    // Origin directions, counter-clockwise from +x: top, right, bottom, left.
    constexpr std::array<float, 4> ORIGIN_DEGREES{90.0f, 0.0f, 270.0f, 180.0f};
    float start = ORIGIN_DEGREES[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
    float sweep = amount * 360.0f;
    float direction = clockwise ? -1.0f : 1.0f;
    float half = 0.5f + margin;

    // Corners passed by the sweep, in the order met.
    std::array<float, 4> passed{};
    int passedCount = 0;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float along = Mathf::Repeat360((corner - start) * direction);
        // The rim adds the start and end points itself, so a corner lying on either would make a
        // flat triangle. Clockwise from the top with amount 0.25, sweep is 90 and only the 45
        // degree corner stays.
        if (along <= 0.0f || along >= sweep) continue;
        // Insertion keeps them sorted; there are at most four.
        int slot = passedCount++;
        while (slot > 0 && passed[static_cast<std::size_t>(slot - 1)] > along) {
            passed[static_cast<std::size_t>(slot)] = passed[static_cast<std::size_t>(slot - 1)];
            --slot;
        }
        passed[static_cast<std::size_t>(slot)] = along;
    }

    // Start, up to four corners and end make six points, hence five triangles, within FillRegion's
    // six pieces.
    std::array<Vector2, 6> rim{};
    int rimCount = 0;
    rim[static_cast<std::size_t>(rimCount++)] = BoundaryPoint(start, half);
    for (int i = 0; i < passedCount; ++i) {
        rim[static_cast<std::size_t>(rimCount++)] = BoundaryPoint(start + direction * passed[static_cast<std::size_t>(i)], half);
    }
    rim[static_cast<std::size_t>(rimCount++)] = BoundaryPoint(start + direction * sweep, half);

    FillRegion region;
    Vector2 centre{0.5f, 0.5f};
    for (int i = 0; i + 1 < rimCount; ++i) {
        ConvexPolygon piece;
        piece.Add(centre);
        piece.Add(rim[static_cast<std::size_t>(i)]);
        piece.Add(rim[static_cast<std::size_t>(i) + 1]);
        region.Add(piece);
    }
    return region;
}

}  // namespace

// For linear fills origin 1 means the far end and any other value the near one; Radial clamps it
// to 0..3.
FillRegion FillGeometry::Compute(FillMethod method, int origin, float amount, bool clockwise, float margin) {
    float clamped = std::clamp(amount, 0.0f, 1.0f);
    if (clamped >= 1.0f) return Whole(margin);
    if (clamped <= 0.0f) return {};
    switch (method) {
        case FillMethod::Horizontal: return Linear(true, origin == 1, clamped, margin);
        case FillMethod::Vertical: return Linear(false, origin == 1, clamped, margin);
        case FillMethod::Radial360: return Radial(origin, clamped, clockwise, margin);
    }
    return {};
}

}  // namespace engine
