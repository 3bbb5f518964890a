/*
 * Answers size queries by trying sources in order and stopping at the first that has a value.
 * Group totals call back into these functions for the group's children, so a query can descend
 * through nested groups until it reaches objects without one.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

const LayoutElement* ElementOf(const RectTransform& rect) {
    const LayoutElement* element = rect.GetComponent<LayoutElement>();
    return element && element->Enabled() ? element : nullptr;
}

const HorizontalOrVerticalLayoutGroup* GroupOf(const RectTransform& rect) {
    const auto* group = rect.GetComponent<HorizontalOrVerticalLayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

}  // namespace

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect)) {
        float value = axis == 0 ? element->MinWidth() : element->MinHeight();
        if (value >= 0.0f) return value;
    }
    if (const auto* group = GroupOf(rect)) return group->TotalMin(axis);
    return 0.0f;
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
    float preferred = 0.0f;
    if (const LayoutElement* element = ElementOf(rect)) {
        float value = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        // A set preferred size is raised to the minimum: 50 with a minimum of 80 gives 80.
        if (value >= 0.0f) return std::max(value, MinSize(rect, axis));
    }
    // This return skips the minimum set on a LayoutElement of the same object; the layout group's
    // SizesOf applies it afterwards.
    if (const auto* group = GroupOf(rect)) return group->TotalPreferred(axis);
    // The first enabled graphic that reports a size decides, and later ones are not consulted.
    for (Graphic* graphic : rect.GetGameObject().GetComponents<Graphic>()) {
        if (!graphic->Enabled()) continue;
        auto* text = dynamic_cast<Text*>(graphic);
        // Only the height depends on wrapping, and it is read from the current rect, so the width
        // must already be placed. Widths use the text's own preferred size below.
        if (text && axis == 1 && text->WordWrap()) {
            // A wrapping text is as tall as its lines at the width it has.
            preferred = text->LayoutIn(rect.GetRect()).contentSize.y;
            break;
        }
        Vector2 size;
        if (graphic->PreferredSize(size)) {
            preferred = AxisOf(size, axis);
            break;
        }
    }
    return std::max(preferred, MinSize(rect, axis));
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect)) {
        float value = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
        if (value >= 0.0f) return value;
    }
    if (const auto* group = GroupOf(rect)) return group->TotalFlexible(axis);
    return 0.0f;
}

}  // namespace engine
