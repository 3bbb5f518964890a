// The sizes layouts read from an object: a LayoutElement's values when set, else a layout
// group's totals, else (preferred only) the natural size of its graphic, a wrapping text's
// height at its current width included. Axis 0 is horizontal, 1 vertical.
#pragma once

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, int axis);
    static float PreferredSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace engine
