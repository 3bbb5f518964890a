// The rectangle of a UI element, beside its object's Transform. The element's size and pivot
// position follow from its parent rect (the nearest ancestor with a RectTransform, or the
// screen):
//   size  = parentSize * (anchorMax - anchorMin) + sizeDelta
//   pivot = parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// (the pivot measured from the parent rect's lower-left corner). The local scale and the z
// rotation come from the Transform, as does the sibling order.
//
// The Transform's local position is kept at the pivot's offset from the parent's pivot, so a
// Transform read or moved in world coordinates works in screen pixels; moving the Transform
// (SetPosition, a move tween) moves the anchored position by the same amount. The UI passes
// refresh those positions each frame; between them a changed parent size shows in the
// Transform on the next pass.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectAxis.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);
    // A new UI object under `parent`.
    static RectTransform& Create(std::string name, Transform& parent);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // Makes the rect `size` long on `axis` with the anchors as they are.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Pins the rect to one edge of its parent: `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Pins the rect to one edge keeping its size.
    void SetInsetFromParentEdge(RectEdge edge, float inset);

    // The rect in local space, origin at the pivot, canvas units.
    Rect GetRect() const { return ComputeFrame().rect; }
    Vector2 Size() const { return GetRect().Size(); }
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Screen pixels of the pivot.
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 screenPoint);
    // A screen point in local space (origin at the pivot).
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The rect and its screen transform, computed from the root down.
    UiFrame ComputeFrame() const;
    UiFrame ParentFrame() const;
    RectTransform* ParentRectTransform() const;
    // The nearest canvas at or above this object.
    Canvas* GetCanvas() const;

    // Layout pass: the rect and local transform inside a known parent rect, and the Transform
    // refreshed to match.
    Rect RectIn(Vector2 parentSize) const;
    Vector2 PivotPositionIn(const Rect& parentRect) const;
    UiMatrix LocalMatrixIn(const Rect& parentRect) const;
    void SyncTransform(const Rect& parentRect);

private:
    const Canvas* DrivingCanvas() const;
    // Takes in a move of the Transform made by someone else.
    void Absorb();
    void WriteLocal();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchored_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The Transform's local x and y as last written or absorbed.
    Vector2 lastLocal_;
    bool tracking_ = false;
};

}  // namespace engine
