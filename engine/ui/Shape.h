// A signed-distance shape filling its rect: rounded rectangle (with border, shadow and
// gradient), circle, capsule, ring or progress arc, star, triangle or heart. The fill colour
// is the graphic's colour (times the style's fill colour: alpha 0 there leaves an outline), and
// the graphic's alpha fades fill, border and shadow together, so fades and tints work as on
// any graphic.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ShapeStyle.h"

namespace engine {

class Shape : public Graphic {
public:
    const ShapeStyle& Style() const { return style_; }
    void SetStyle(const ShapeStyle& style) { style_ = style; }

    void SetKind(ShapeKind kind) { style_.kind = kind; }
    void SetCornerRadius(float radius) { style_.radii = CornerRadii::All(radius); }
    void SetCornerRadii(CornerRadii radii) { style_.radii = radii; }
    void SetBorder(float width, Color color);
    void SetShadow(Vector2 offset, float blur, Color color);
    void ClearShadow() { style_.shadow = false; }
    void SetGradient(GradientDirection direction, Color endColor);
    // Ring arcs (progress rings): the part of the circle drawn, 0..1.
    float ArcFill() const { return style_.arcFill; }
    void SetArcFill(float fill);

    void PopulateMesh(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& rect, Color multiplier) override;

private:
    ShapeStyle style_;
};

}  // namespace engine
