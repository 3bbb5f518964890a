// The part of an image box a filled image shows, as convex pieces in box-normalised
// coordinates (0..1, lower-left origin). Radial fills sweep from their origin direction,
// clockwise unless told otherwise.
#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/ConvexPolygon.h"

namespace engine {

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

// Fill origins by method (Image::FillOrigin holds the value as an int).
enum class FillOriginHorizontal : std::uint8_t { Left, Right };
enum class FillOriginVertical : std::uint8_t { Bottom, Top };
enum class FillOrigin360 : std::uint8_t { Top, Right, Bottom, Left };

struct FillRegion {
    std::array<ConvexPolygon, 6> pieces{};
    int count = 0;

    void Add(const ConvexPolygon& piece) {
        if (!piece.Empty() && count < static_cast<int>(pieces.size())) pieces[static_cast<std::size_t>(count++)] = piece;
    }
    const ConvexPolygon& At(int index) const { return pieces[static_cast<std::size_t>(index)]; }
    // Covers the whole box in one piece (nothing to cut).
    bool full = false;
};

class FillGeometry {
public:
    // `margin` (normalised) widens the box on its uncut sides, room for anti-aliased edges.
    static FillRegion Compute(FillMethod method, int origin, float amount, bool clockwise, float margin = 0.0f);
};

}  // namespace engine
