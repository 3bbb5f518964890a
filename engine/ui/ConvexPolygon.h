// A small convex polygon with a fixed capacity (no allocation): fill regions and the pieces of
// shapes cut by them.
#pragma once

#include <array>
#include <cstddef>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct ConvexPolygon {
    static constexpr std::size_t CAPACITY = 16;

    std::array<Vector2, CAPACITY> points{};
    int count = 0;

    void Add(Vector2 point) {
        if (count < static_cast<int>(CAPACITY)) points[static_cast<std::size_t>(count++)] = point;
    }
    Vector2 At(int index) const { return points[static_cast<std::size_t>(index)]; }
    bool Empty() const { return count < 3; }

    static ConvexPolygon FromRect(const Rect& rect);
    // Twice the signed area: positive when the points run counter-clockwise.
    float SignedArea2() const;
    // The part of `subject` inside the convex `clip`.
    static ConvexPolygon Clip(const ConvexPolygon& subject, const ConvexPolygon& clip);
};

}  // namespace engine
