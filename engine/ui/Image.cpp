/*
 * Turns an image into mesh geometry: a sprite paints itself into the fitted box, and without one
 * the box is drawn as solid convex pieces. Both paths take their cut from FillGeometry when the
 * image is filled.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = GetRectTransform();
    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, sprite_->Size().x);
    rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, sprite_->Size().y);
}

Rect Image::DrawRect(const Rect& rect) const {
    if (!preserveAspect_ || !sprite_) return rect;
    Vector2 natural = sprite_->Size();
    if (natural.x <= 0.0f || natural.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    float spriteAspect = natural.x / natural.y;
    float rectAspect = rect.width / rect.height;
    Vector2 size = rect.Size();
    // The sprite is relatively wider than the rect, so the width stays and the height shrinks. A
    // 2:1 sprite in a 100 x 100 rect becomes 100 x 50, and with a centred pivot it starts 25 above
    // the rect's y.
    if (spriteAspect > rectAspect) {
        size.y = rect.width / spriteAspect;
    } else {
        size.x = rect.height * spriteAspect;
    }
    // Shrinks towards the pivot (the local origin), as far as the rect allows.
    Vector2 pivot{rect.width > 0.0f ? -rect.x / rect.width : 0.5f, rect.height > 0.0f ? -rect.y / rect.height : 0.5f};
    return {rect.x + (rect.width - size.x) * pivot.x, rect.y + (rect.height - size.y) * pivot.y, size.x, size.y};
}

void Image::PopulateMesh(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& rect, Color multiplier) {
    Color color = MultiplyColors(GetColor(), multiplier);
    if (color.a <= 0.0f) return;
    Rect box = DrawRect(rect);
    // Only exact zero is skipped, so boxes of negative size go on, which is why the margin below
    // uses absolute lengths.
    if (box.width == 0.0f || box.height == 0.0f) return;
    bool filled = type_ == ImageType::Filled;
    if (filled && fillAmount_ <= 0.0f) return;

    if (sprite_) {
        // Icons are anti-aliased past their box; a cut leaves them that room.
        float margin = 0.0f;
        if (sprite_->IsIcon()) {
            // Converts 1.5 screen pixels to local units, then to a fraction of the shorter side.
            // At scale 2 a 100 x 50 box gets 0.75 / 50 = 0.015. The small floors prevent division
            // by zero.
            float pixel = 1.5f / std::max(toScreen.UniformScale(), 1e-6f);
            margin = pixel / std::max(std::min(std::fabs(box.width), std::fabs(box.height)), 1e-6f);
        }
        FillRegion region = filled ? FillGeometry::Compute(fillMethod_, fillOrigin_, fillAmount_, fillClockwise_, margin)
                                   : FillRegion{};
        sprite_->Paint(mesh, toScreen, box, color, filled ? &region : nullptr);
        return;
    }

    FillRegion region = filled ? FillGeometry::Compute(fillMethod_, fillOrigin_, fillAmount_, fillClockwise_)
                               : FillGeometry::Compute(fillMethod_, 0, 1.0f, true);
    UiVertex base;
    base.color = PackRgba8(color);
    base.params0 = {UiModeValue(UiDrawMode::Solid), 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < region.count; ++i) {
        const ConvexPolygon& piece = region.At(i);
        std::uint32_t first = 0;
        // Points are fractions of the box. The fan is given just its first index and a count, so a
        // piece's vertices must be added in one unbroken run.
        for (int j = 0; j < piece.count; ++j) {
            Vector2 n = piece.At(j);
            UiVertex v = base;
            v.position = toScreen.Apply({box.x + n.x * box.width, box.y + n.y * box.height});
            v.uv = n;
            std::uint32_t index = mesh.AddVertex(v);
            if (j == 0) first = index;
        }
        mesh.AddFan(first, piece.count);
    }
}

// Without a sprite the answer is false, which lets LayoutUtility go on to the object's next
// graphic.
bool Image::PreferredSize(Vector2& size) const {
    if (!sprite_) return false;
    size = sprite_->Size();
    return true;
}

}  // namespace engine
