// One pass over the UI of the current engine's live scenes, shared by drawing and hit-testing:
// canvases from the lowest sorting order to the highest (ties in scene order), and in each the
// objects depth first in sibling order, so graphics come in draw order (later ones on top). On
// the way it works out each rect, folds canvas groups and masks, lays out layout groups and
// keeps the UI objects' Transforms on their rects. Inactive objects, disabled canvases and
// their subtrees are skipped.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;

struct UiNodeState {
    UiMatrix toScreen;
    Rect rect;
    CanvasGroup::State group;
    // Screen-pixel clip from the masks above, when `clipped`.
    Rect clip;
    bool clipped = false;
};

class UiGraphicVisitor {
public:
    UiGraphicVisitor() = default;
    virtual ~UiGraphicVisitor() = default;
    UiGraphicVisitor(const UiGraphicVisitor&) = delete;
    UiGraphicVisitor& operator=(const UiGraphicVisitor&) = delete;

    // An active, enabled graphic and the state it draws with.
    virtual void Visit(Graphic& graphic, const UiNodeState& state) = 0;
};

class UiTraversal {
public:
    void Run(UiGraphicVisitor& visitor);

    // The screen-aligned bounds of a rect.
    static Rect ScreenBounds(const UiMatrix& toScreen, const Rect& rect);

private:
    struct Layer {
        Canvas* canvas = nullptr;
        int order = 0;
    };

    void Discover(Transform& node, bool insideCanvas);
    void Walk(Transform& node, const UiNodeState& parent, bool layerRoot, UiGraphicVisitor& visitor);
    void WalkLayer(Canvas& canvas, UiGraphicVisitor& visitor);

    std::vector<Layer> layers_;
};

}  // namespace engine
