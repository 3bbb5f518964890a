/*
 * Turns a shape style and a placement into quads whose vertices carry the numbers the shader needs
 * to evaluate the outline, so no curve is tessellated. Paint gets the parameters of the kind from
 * CodeFor, packs them with BaseVertex and lets a ShapeVertexMaker place, colour and cut the quad,
 * first for the shadow and then for the body. PaintIcon runs Paint for each primitive of an icon.
 * Lengths in a style are multiplied by the placement's unitScale, while ratios and angles are not.
 */
#include "engine/ui/ShapePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiVertex.h"

namespace engine {
namespace {

// What the shader needs to know of a shape, apart from where it is.
struct ShapeCode {
    UiShapeCode code = UiShapeCode::RoundedRect;
    std::array<float, 2> params1{};
    std::array<float, 4> params2{};
    // False when there is nothing to draw, as for a ring with an empty arc; Paint then adds no
    // vertices, not even for the shadow.
    bool visible = true;
};

// The half size must not be negative, or the clamp range would be reversed; Paint passes absolute
// values. With a half size of 50 by 20, a radius of 80 becomes 20.
float ClampRadius(float radius, Vector2 half) { return std::clamp(radius, 0.0f, std::min(half.x, half.y)); }

ShapeCode StarCode(const ShapeStyle& style, Vector2 half, float unitScale) {
    int points = std::max(style.points, 3);
    float ratio = std::clamp(style.innerRatio, 0.05f, 1.0f);
    float step = Mathf::PI / static_cast<float>(points);
    // Extent of the unit star (tip radius 1), angles measured clockwise from +y.
    float xExtent = 0.0f;
    float top = -1.0f;
    float bottom = 1.0f;
    // Even steps are the tips and odd ones the inner corners, so the extents cover both.
    for (int i = 0; i < 2 * points; ++i) {
        float radius = (i % 2 == 0) ? 1.0f : ratio;
        float angle = step * static_cast<float>(i);
        xExtent = std::max(xExtent, std::fabs(radius * std::sin(angle)));
        top = std::max(top, radius * std::cos(angle));
        bottom = std::min(bottom, radius * std::cos(angle));
    }
    // The largest star that fits both ways. Five points with a small inner ratio span 0.951 to
    // each side and from -0.809 to 1 in height, so a half size of 50 by 50 gives min(52.6, 55.3) =
    // 52.6.
    float radius = std::min(half.x / std::max(xExtent, 1e-3f), 2.0f * half.y / std::max(top - bottom, 1e-3f));
    // How far the middle of the star's height lies above its centre, about 5 units in that
    // example; the shader gets it because the quad is centred on the extents.
    float rise = (top + bottom) * 0.5f * radius;
    float rounding = std::clamp(style.rounding * unitScale, 0.0f, radius * ratio * 0.9f);
    return {UiShapeCode::Star, {ratio, static_cast<float>(points)}, {rounding, radius, rise, 0.0f}, true};
}

ShapeCode RingCode(const ShapeStyle& style) {
    // Kept below 1 so that the ring has some width left.
    float ratio = std::clamp(style.innerRatio, 0.0f, 0.999f);
    float fill = std::clamp(style.arcFill, 0.0f, 1.0f);
    if (fill <= 0.0f) return {UiShapeCode::Ring, {}, {}, false};
    // The arc is evaluated turned so that its middle points up.
    float middle = (style.arcStart + fill * 180.0f) * Mathf::DEG2RAD;
    float halfSweep = fill * Mathf::PI;
    return {UiShapeCode::Ring,
            {ratio, fill},
            {std::cos(middle), std::sin(middle), std::sin(halfSweep), std::cos(halfSweep)},
            true};
}

ShapeCode CodeFor(const ShapeStyle& style, Vector2 half, float unitScale) {
    switch (style.kind) {
        case ShapeKind::RoundedRect: {
            const CornerRadii& r = style.radii;
            // Shader order: top-right, bottom-right, top-left, bottom-left.
            return {UiShapeCode::RoundedRect,
                    {},
                    {ClampRadius(r.topRight * unitScale, half), ClampRadius(r.bottomRight * unitScale, half),
                     ClampRadius(r.topLeft * unitScale, half), ClampRadius(r.bottomLeft * unitScale, half)},
                    true};
        }
        case ShapeKind::Capsule: {
            // Radii of the shorter half size turn the short ends into half circles: 20 on a 100 by
            // 40 box.
            float r = std::min(half.x, half.y);
            return {UiShapeCode::RoundedRect, {}, {r, r, r, r}, true};
        }
        case ShapeKind::Circle: return {UiShapeCode::Ellipse, {}, {}, true};
        case ShapeKind::Ring: return RingCode(style);
        case ShapeKind::Star: return StarCode(style, half, unitScale);
        case ShapeKind::Triangle: {
            float rounding = std::clamp(style.rounding * unitScale, 0.0f, std::min(half.x, half.y) * 0.5f);
            return {UiShapeCode::Triangle, {}, {rounding, std::clamp(style.apex, 0.0f, 1.0f), 0.0f, 0.0f}, true};
        }
        case ShapeKind::Heart: return {UiShapeCode::Heart, {}, {}, true};
    }
    // Reached for a value outside the enum, which draws as a rectangle with square corners.
    return {};
}

// Builds the vertices of one shape quad (or its cut pieces) from points in graphic-local space.
class ShapeVertexMaker {
public:
    ShapeVertexMaker(const UiMatrix& toScreen, Vector2 centre, float degrees, Vector2 half, UiVertex base)
        : toScreen_(toScreen), centre_(centre), half_(half), base_(base) {
        float radians = degrees * Mathf::DEG2RAD;
        cos_ = std::cos(radians);
        sin_ = std::sin(radians);
    }

    void SetGradient(GradientDirection direction, Color start, Color end) {
        gradient_ = direction;
        start_ = start;
        end_ = end;
    }

    // Shape-local point (unrotated, origin at the centre) to graphic-local.
    Vector2 ToGraphic(Vector2 s) const { return centre_ + Vector2{cos_ * s.x - sin_ * s.y, sin_ * s.x + cos_ * s.y}; }
    // The inverse of ToGraphic: the centre is taken off first, then the rotation is undone.
    Vector2 ToShape(Vector2 p) const {
        Vector2 d = p - centre_;
        return {cos_ * d.x + sin_ * d.y, -sin_ * d.x + cos_ * d.y};
    }

    UiVertex Make(Vector2 graphicPoint) const {
        UiVertex v = base_;
        Vector2 s = ToShape(graphicPoint);
        v.position = toScreen_.Apply(graphicPoint);
        // The uv holds the shape-local position in units, not a texture coordinate; interpolated
        // over the quad, it tells the shader where a pixel lies in the shape.
        v.uv = s;
        if (gradient_ != GradientDirection::None) {
            // From the start colour at the top (or left) to the end colour.
            float t = gradient_ == GradientDirection::Vertical ? (half_.y - s.y) / (2.0f * half_.y)
                                                               : (s.x + half_.x) / (2.0f * half_.x);
            // The quad reaches past the shape by its margin, so t can leave 0..1. With a half
            // height of 20, a vertex at 21.5 gives -0.0375 and takes the start colour.
            v.color = PackRgba8(Color::LerpUnclamped(start_, end_, std::clamp(t, 0.0f, 1.0f)));
        }
        return v;
    }

    void EmitPolygon(UiMeshBuilder& mesh, const ConvexPolygon& polygon) const {
        if (polygon.Empty()) return;
        // The fan is described by its first index and a count, so the vertices of a polygon have
        // to be added one after another.
        std::uint32_t first = mesh.AddVertex(Make(polygon.At(0)));
        for (int i = 1; i < polygon.count; ++i) mesh.AddVertex(Make(polygon.At(i)));
        mesh.AddFan(first, polygon.count);
    }

    // The shape's quad widened by `extent` (shape-local half size), cut by `cut` when given.
    void Emit(UiMeshBuilder& mesh, Vector2 extent, const FillRegion* cut) const {
        ConvexPolygon quad;
        quad.Add(ToGraphic({-extent.x, -extent.y}));
        quad.Add(ToGraphic({extent.x, -extent.y}));
        quad.Add(ToGraphic({extent.x, extent.y}));
        quad.Add(ToGraphic({-extent.x, extent.y}));
        if (!cut || cut->full) {
            EmitPolygon(mesh, quad);
            return;
        }
        // Each piece is clipped and drawn on its own. A region that is not full and has no pieces
        // draws nothing.
        for (int i = 0; i < cut->count; ++i) EmitPolygon(mesh, ConvexPolygon::Clip(quad, cut->At(i)));
    }

private:
    UiMatrix toScreen_;
    Vector2 centre_;
    Vector2 half_;
    UiVertex base_;
    float cos_ = 1.0f;
    float sin_ = 0.0f;
    GradientDirection gradient_ = GradientDirection::None;
    Color start_;
    Color end_;
};

UiVertex BaseVertex(const ShapeCode& code, Vector2 half, float border, float blur, Color color, Color color2) {
    UiVertex v;
    v.color = PackRgba8(color);
    v.color2 = PackRgba8(color2);
    v.params0 = {UiModeValue(UiDrawMode::Shape), static_cast<float>(code.code), border, blur};
    // The true half size, not that of the widened quad, so the margin does not enlarge the shape
    // itself.
    v.params1 = {half.x, half.y, code.params1[0], code.params1[1]};
    v.params2 = code.params2;
    return v;
}

}  // namespace

void ShapePainter::Paint(UiMeshBuilder& mesh, const UiMatrix& toScreen, const ShapePlacement& placement,
                         const ShapeStyle& style, Color fill, Color multiplier, const FillRegion* cut) {
    Vector2 half{std::fabs(placement.halfSize.x), std::fabs(placement.halfSize.y)};
    // Empty shapes stop here, which also keeps the divisions by the half size in the gradient from
    // dividing by zero.
    if (half.x <= 0.0f || half.y <= 0.0f) return;
    ShapeCode code = CodeFor(style, half, placement.unitScale);
    if (!code.visible) return;
    // The floor keeps the division below finite. At a scale of 2 the margin comes to 0.75 units.
    float scale = std::max(toScreen.UniformScale(), 1e-6f);
    // One screen pixel in local units: room for the anti-aliased edge.
    float margin = 1.5f / scale;
    Color fillColor = MultiplyColors(fill, multiplier);

    // Added before the body, so that the body is drawn over it.
    if (style.shadow && style.shadowColor.a > 0.0f) {
        float blur = std::max(style.shadowBlur * placement.unitScale, 0.0f);
        Color shadow = MultiplyColors(style.shadowColor, multiplier);
        ShapeCode shadowCode = code;
        UiVertex base = BaseVertex(shadowCode, half, 0.0f, blur, shadow, shadow);
        // The offset moves the centre in graphic-local space, so it does not turn with the shape's
        // rotation.
        Vector2 centre = placement.centre + style.shadowOffset * placement.unitScale;
        ShapeVertexMaker maker(toScreen, centre, placement.rotationDegrees, half, base);
        // The blur spreads past the outline, so the quad needs room for it as well as for the soft
        // edge.
        float grow = blur + margin;
        maker.Emit(mesh, {half.x + grow, half.y + grow}, cut);
    }

    float border = std::max(style.borderWidth * placement.unitScale, 0.0f);
    Color borderColor = MultiplyColors(style.borderColor, multiplier);
    UiVertex base = BaseVertex(code, half, border, 0.0f, fillColor, borderColor);
    ShapeVertexMaker maker(toScreen, placement.centre, placement.rotationDegrees, half, base);
    if (style.gradient != GradientDirection::None) {
        // The gradient replaces the fill colour per vertex; the border keeps its single colour
        // from the base vertex.
        maker.SetGradient(style.gradient, fillColor, MultiplyColors(style.gradientColor, multiplier));
    }
    maker.Emit(mesh, {half.x + margin, half.y + margin}, cut);
}

void ShapePainter::PaintIcon(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& box, const CompoundIcon& icon,
                             Color multiplier, const FillRegion* cut) {
    // Icon lengths are fractions of the icon's shorter side as drawn.
    float unitScale = std::min(std::fabs(box.width), std::fabs(box.height));
    if (unitScale <= 0.0f) return;
    for (const IconPrimitive& primitive : icon.primitives) {
        // Maps the primitive's box from fractions to the icon's box. In a box at 100, 50 of size
        // 40 by 20, a primitive at 0.25, 0.5 of size 0.5 by 0.5 lands at 110, 60 with size 20 by
        // 10. The unit scale is 20 there, so a border width of 0.1 is 2 units.
        Rect r{box.x + primitive.box.x * box.width, box.y + primitive.box.y * box.height,
               primitive.box.width * box.width, primitive.box.height * box.height};
        ShapePlacement placement{r.Center(), r.Size() * 0.5f, primitive.rotationDegrees, unitScale};
        Paint(mesh, toScreen, placement, primitive.style, primitive.style.fillColor, multiplier, cut);
    }
}

// Maps a region given in fractions of the box to the graphic-local space in which Emit clips. The
// full flag is carried over, since Emit then skips the pieces.
FillRegion ShapePainter::ToLocal(const FillRegion& region, const Rect& box) {
    FillRegion local;
    local.full = region.full;
    for (int i = 0; i < region.count; ++i) {
        ConvexPolygon piece;
        const ConvexPolygon& source = region.At(i);
        for (int j = 0; j < source.count; ++j) {
            Vector2 p = source.At(j);
            piece.Add({box.x + p.x * box.width, box.y + p.y * box.height});
        }
        local.Add(piece);
    }
    return local;
}

}  // namespace engine
