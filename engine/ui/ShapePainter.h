// Turns signed-distance shapes and compound icons into UI mesh geometry: one quad per shape (a
// second one for its shadow), a pixel wider than the shape so its edge is anti-aliased, or the
// pieces of it inside a cut region (a filled image's visible part).
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CompoundIcon.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/ShapeStyle.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class UiMeshBuilder;

// A shape's place in a graphic's local space.
struct ShapePlacement {
    Vector2 centre;
    Vector2 halfSize;
    // Counter-clockwise.
    float rotationDegrees = 0.0f;
    // Multiplies the style's lengths (radii, border, shadow).
    float unitScale = 1.0f;
};

class ShapePainter {
public:
    // `fill` is the fill colour; every colour drawn (fill, border, shadow) is multiplied by
    // `multiplier`. With `cut` (pieces in the same local space) only the parts inside it are
    // drawn.
    static void Paint(UiMeshBuilder& mesh, const UiMatrix& toScreen, const ShapePlacement& placement,
                      const ShapeStyle& style, Color fill, Color multiplier, const FillRegion* cut = nullptr);

    // Draws `icon` stretched over `box` (local units).
    static void PaintIcon(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& box, const CompoundIcon& icon,
                          Color multiplier, const FillRegion* cut = nullptr);

    // `region` (box-normalised) mapped into `box`.
    static FillRegion ToLocal(const FillRegion& region, const Rect& box);
};

}  // namespace engine
