// The root of a UI tree drawn over the 3D scene (screen-space overlay). A root canvas covers
// the screen: its rect is the screen size divided by its scale factor (see CanvasScaler). Its
// children draw in sibling order, later siblings on top; canvases draw by sorting order, higher
// on top. A canvas inside another draws in place, unless it overrides sorting. A disabled
// canvas draws nothing and takes no pointer, its nested canvases included.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class Canvas : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Nested canvases only: draw by this canvas's own sorting order, not in place.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // No canvas above it.
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;

    // Pixels per canvas unit: the root's CanvasScaler, or 1 without one.
    float ScaleFactor() const;
    // The screen in pixels, lower-left origin.
    Rect PixelRect() const;
    // The root canvas's size in canvas units.
    Vector2 Size() const;
    // The root canvas's rect and its transform to the screen (centred on the screen).
    UiFrame RootFrame() const;

    // Puts a root canvas's Transform on the screen (centre, scale factor), so the Transforms of
    // the UI below it read screen pixels as world positions.
    void SyncTransform();

    void Awake() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace engine
