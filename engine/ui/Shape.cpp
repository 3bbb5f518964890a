/*
 * Keeps a shape style within its ranges and hands it, with the rect and the colours, to
 * ShapePainter when the mesh is built.
 */
#include "engine/ui/Shape.h"

#include <algorithm>

#include "engine/ui/ShapePainter.h"
#include "engine/ui/UiColor.h"

namespace engine {

void Shape::SetBorder(float width, Color color) {
    style_.borderWidth = std::max(width, 0.0f);
    style_.borderColor = color;
}

void Shape::SetShadow(Vector2 offset, float blur, Color color) {
    style_.shadow = true;
    style_.shadowOffset = offset;
    style_.shadowBlur = std::max(blur, 0.0f);
    style_.shadowColor = color;
}

void Shape::SetGradient(GradientDirection direction, Color endColor) {
    style_.gradient = direction;
    style_.gradientColor = endColor;
}

void Shape::SetArcFill(float fill) { style_.arcFill = std::clamp(fill, 0.0f, 1.0f); }

void Shape::PopulateMesh(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& rect, Color multiplier) {
    Color color = GetColor();
    // The graphic's alpha fades all of the shape; the style's fill colour tints the fill only.
    Color overall = MultiplyColors(multiplier, {1.0f, 1.0f, 1.0f, color.a});
    if (overall.a <= 0.0f) return;
    // The graphic's alpha is left out because overall already carries it and Paint multiplies the
    // two; counted twice, an alpha of 0.5 would give 0.25.
    Color fill{color.r * style_.fillColor.r, color.g * style_.fillColor.g, color.b * style_.fillColor.b,
               style_.fillColor.a};
    // Unrotated and with a unit scale of 1, so border, radii and blur are lengths in the rect's
    // own units.
    ShapePlacement placement{rect.Center(), rect.Size() * 0.5f, 0.0f, 1.0f};
    ShapePainter::Paint(mesh, toScreen, placement, style_, fill, overall);
}

}  // namespace engine
