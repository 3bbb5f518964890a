/*
 * Turns the measured size of a rect's content into a size delta, separately on each axis that has
 * a fit mode.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Apply(Vector2 parentSize) {
    RectTransform& rect = RectTransform::Of(GetGameObject());
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontal_ : vertical_;
        if (mode == FitMode::Unconstrained) continue;
        float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(rect, axis) : LayoutUtility::PreferredSize(rect, axis);
        Vector2 anchorSpan = rect.AnchorMax() - rect.AnchorMin();
        Vector2 delta = rect.SizeDelta();
        // The anchors already give the rect a share of the parent, so it comes off: 120 units in a
        // 200 wide parent with anchors 0 to 0.5 leave 20.
        float target = size - (axis == 0 ? parentSize.x * anchorSpan.x : parentSize.y * anchorSpan.y);
        if (axis == 0) {
            delta.x = target;
        } else {
            delta.y = target;
        }
        if (delta != rect.SizeDelta()) rect.SetSizeDelta(delta);
    }
}

}  // namespace engine
