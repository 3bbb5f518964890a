// Base of everything the UI draws: a colour with alpha, whether it is a pointer target, and a
// tint a button's transition fades (it multiplies the colour without changing it). Graphics
// draw in tree order during the UI pass; PopulateMesh adds this graphic's geometry.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class Canvas;
class RectTransform;
class UiMeshBuilder;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // A pointer target (raycasts hit it even when fully transparent).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform& GetRectTransform() const;
    // The nearest canvas at or above this graphic, or null.
    Canvas* GetCanvas() const;

    // Fades the tint to `target` over `duration` seconds of unscaled time (0: at once).
    void CrossFadeColor(Color target, float duration);
    Color CurrentTint() const;

    // Adds the geometry of this graphic. `rect` is its rect in local canvas units, `toScreen`
    // maps it to pixels, and every colour drawn is multiplied by `multiplier` (tint and group
    // alpha).
    virtual void PopulateMesh(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& rect, Color multiplier) = 0;
    // Whether a point of the rect (local units) hits this graphic.
    virtual bool HitTest(Vector2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }
    // The size this graphic would like in a layout (canvas units); false when it has none.
    virtual bool PreferredSize(Vector2& size) const {
        (void)size;
        return false;
    }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Color tintFrom_ = Color::White();
    Color tintTo_ = Color::White();
    double tintStart_ = 0.0;
    float tintDuration_ = 0.0f;
};

}  // namespace engine
