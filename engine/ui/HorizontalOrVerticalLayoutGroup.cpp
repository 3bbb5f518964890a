/*
 * Sizes and places children one axis at a time, with the same code for rows and columns. Calculate
 * adds up what the children need, and SetChildrenAlongAxis shares the rect out from those totals
 * and pins each child by its left or top inset. Child sizes come from LayoutUtility, which asks
 * nested groups for their totals, so measuring recurses down the tree. Nothing is cached: each
 * total walks the children again.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// A child that takes part in the layout, or null.
RectTransform* LayoutChild(const Transform& child) {
    const GameObject& object = child.GetGameObject();
    if (!object.ActiveSelf()) return nullptr;
    const LayoutElement* element = object.GetComponent<LayoutElement>();
    // A disabled LayoutElement counts as absent, so its ignore flag does not take the child out.
    if (element && element->Enabled() && element->IgnoreLayout()) return nullptr;
    return object.GetComponent<RectTransform>();
}

struct ChildSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// A child whose size the group does not control has equal minimum and preferred sizes, so it is
// never squeezed. Force expand still makes it flexible, which widens its cell and not the child
// itself.
ChildSizes SizesOf(const RectTransform& child, int axis, bool controlSize, bool forceExpand) {
    ChildSizes sizes;
    if (!controlSize) {
        sizes.min = AxisOf(child.SizeDelta(), axis);
        sizes.preferred = sizes.min;
    } else {
        sizes.min = LayoutUtility::MinSize(child, axis);
        sizes.preferred = std::max(sizes.min, LayoutUtility::PreferredSize(child, axis));
        sizes.flexible = LayoutUtility::FlexibleSize(child, axis);
    }
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void Place(RectTransform& child, int axis, float position, float size, bool setSize) {
    RectEdge edge = axis == 0 ? RectEdge::Left : RectEdge::Top;
    if (setSize) {
        child.SetInsetAndSizeFromParentEdge(edge, position, size);
    } else {
        child.SetInsetFromParentEdge(edge, position);
    }
}

}  // namespace

float HorizontalOrVerticalLayoutGroup::AlignmentOnAxis(int axis) const {
    Vector2 fraction = AnchorFraction(childAlignment_);
    // Rows count from the top.
    return axis == 0 ? fraction.x : 1.0f - fraction.y;
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calculate(int axis) const {
    float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    // True when the axis is not the one children are lined up on: axis 0 for a column, axis 1 for
    // a row. There the largest child decides the totals instead of the sum.
    bool acrossAxis = vertical_ != (axis == 1);
    bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    Totals totals{padding, padding, 0.0f};
    int count = 0;
    for (const Transform* t : GetTransform().Children()) {
        const RectTransform* child = LayoutChild(*t);
        if (!child) continue;
        ChildSizes sizes = SizesOf(*child, axis, controlSize, expand);
        if (acrossAxis) {
            totals.min = std::max(sizes.min + padding, totals.min);
            totals.preferred = std::max(sizes.preferred + padding, totals.preferred);
            totals.flexible = std::max(sizes.flexible, totals.flexible);
        } else {
            totals.min += sizes.min + spacing_;
            totals.preferred += sizes.preferred + spacing_;
            totals.flexible += sizes.flexible;
        }
        ++count;
    }
    // Each child added a spacing after itself, and the last one has no neighbour. Three children
    // of 50 with spacing 10 and padding 20 give 20 + 180 - 10 = 190.
    if (!acrossAxis && count > 0) {
        totals.min -= spacing_;
        totals.preferred -= spacing_;
    }
    totals.preferred = std::max(totals.min, totals.preferred);
    return totals;
}

float HorizontalOrVerticalLayoutGroup::TotalMin(int axis) const { return Calculate(axis).min; }
float HorizontalOrVerticalLayoutGroup::TotalPreferred(int axis) const { return Calculate(axis).preferred; }
float HorizontalOrVerticalLayoutGroup::TotalFlexible(int axis) const { return Calculate(axis).flexible; }

// Padding must not be in the required size, since it is added here. With 200 available, 100
// required, padding 10 on both sides and centre alignment, the surplus is 80 and the start is 10 +
// 40 = 50.
float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float requiredWithoutPadding, float available) const {
    float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    float surplus = available - (requiredWithoutPadding + padding);
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, const Rect& rect) const {
    float size = AxisOf(rect.Size(), axis);
    bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    float alignment = AlignmentOnAxis(axis);
    bool acrossAxis = vertical_ != (axis == 1);
    const auto& children = GetTransform().Children();

    if (acrossAxis) {
        float inner = size - (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
        for (Transform* t : children) {
            RectTransform* child = LayoutChild(*t);
            if (!child) continue;
            ChildSizes sizes = SizesOf(*child, axis, controlSize, expand);
            // An inflexible child stops growing at its preferred size, while a flexible one may
            // take all the space inside the padding.
            float required = std::clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            float start = StartOffset(axis, required, size);
            if (controlSize) {
                Place(*child, axis, start, required, true);
            } else {
                float inCell = (required - AxisOf(child->SizeDelta(), axis)) * alignment;
                Place(*child, axis, start + inCell, 0.0f, false);
            }
        }
        return;
    }

    Totals totals = Calculate(axis);
    float position = axis == 0 ? padding_.left : padding_.top;
    float flexibleMultiplier = 0.0f;
    float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        // Without flexible children the block moves as a whole by the alignment, and dividing by
        // zero is avoided. Otherwise the surplus is shared: 100 spare over flexibilities 1 and 1
        // adds 50 to each cell.
        if (totals.flexible == 0.0f) {
            float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
            position = StartOffset(axis, totals.preferred - padding, size);
        } else {
            flexibleMultiplier = surplus / totals.flexible;
        }
    }
    float minToPreferred = 0.0f;
    // How far cells get from minimum to preferred when space is short. Totals of 100 and 200 in a
    // rect of 150 give 0.5, so a child with 50 and 100 gets 75. Equal totals would divide by zero
    // and leave nothing to blend.
    if (totals.min != totals.preferred) {
        minToPreferred = std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
    }
    for (Transform* t : children) {
        RectTransform* child = LayoutChild(*t);
        if (!child) continue;
        ChildSizes sizes = SizesOf(*child, axis, controlSize, expand);
        float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred;
        childSize += sizes.flexible * flexibleMultiplier;
        if (controlSize) {
            Place(*child, axis, position, childSize, true);
        } else {
            // The child keeps its size and is aligned in its cell: 100 wide in a cell of 150,
            // centred, it moves in by 25.
            float inCell = (childSize - AxisOf(child->SizeDelta(), axis)) * alignment;
            Place(*child, axis, position + inCell, 0.0f, false);
        }
        position += childSize + spacing_;
    }
}

// Widths go first because the preferred height of a wrapping text is measured at the width its
// rect has by then.
void HorizontalOrVerticalLayoutGroup::ApplyLayout(const Rect& rect) {
    SetChildrenAlongAxis(0, rect);
    SetChildrenAlongAxis(1, rect);
}

void HorizontalOrVerticalLayoutGroup::LayoutNow() { ApplyLayout(RectTransform::Of(GetGameObject()).GetRect()); }

}  // namespace engine
