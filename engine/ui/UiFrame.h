// Where a rect transform is: its rect in its own local space (canvas units, origin at its
// pivot) and the transform from that space to screen pixels.
#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

struct UiFrame {
    UiMatrix toScreen;
    Rect rect;
};

}  // namespace engine
