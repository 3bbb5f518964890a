// Sizes its own rect to its content: the minimum or preferred size of its layout group or
// graphic (see LayoutUtility), on each axis it fits. The UI passes apply it every frame before
// laying out its children; a scroll view's content usually has one.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode HorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode) { horizontal_ = mode; }
    FitMode VerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode) { vertical_ = mode; }

    // Sizes the rect inside a parent of `parentSize`.
    void Apply(Vector2 parentSize);

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
