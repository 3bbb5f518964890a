// Lays its active children out in a row or a column inside its rect, left to right or top to
// bottom, in sibling order. Each child gets a cell along the main axis: its own size, or (when
// the group controls child sizes) its preferred size (a LayoutElement's, a graphic's natural
// size, a nested group's total), stretched by the free space in proportion to flexibility
// (force expand makes every child flexible), or squeezed towards its minimum when space runs
// short. Across the axis the child fills the padded rect when flexible and controlled, else it
// keeps its size and sits by the child alignment. Children are pinned to the group's top-left
// corner. The UI passes lay groups out every frame before drawing or hit-testing.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class HorizontalOrVerticalLayoutGroup : public Component {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool control) { controlWidth_ = control; }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool control) { controlHeight_ = control; }
    bool ChildForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool expand) { expandWidth_ = expand; }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool expand) { expandHeight_ = expand; }

    bool IsVertical() const { return vertical_; }

    // Positions the children inside `rect` (this object's rect).
    void ApplyLayout(const Rect& rect);
    // Positions the children now, in this object's current rect.
    void LayoutNow();

    // Totals along an axis (0 horizontal, 1 vertical), padding included.
    float TotalMin(int axis) const;
    float TotalPreferred(int axis) const;
    float TotalFlexible(int axis) const;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Totals {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };

    Totals Calculate(int axis) const;
    void SetChildrenAlongAxis(int axis, const Rect& rect) const;
    float StartOffset(int axis, float requiredWithoutPadding, float available) const;
    float AlignmentOnAxis(int axis) const;

    bool vertical_ = false;
    RectOffset padding_;
    float spacing_ = 0.0f;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
};

}  // namespace engine
