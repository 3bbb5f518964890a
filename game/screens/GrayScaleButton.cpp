/*
 * Swaps the colours of the listed graphics for greys and puts them back later. Two parallel lists
 * hold what was greyed and its earlier colour, and they are filled only between SetGrayScale and
 * SetNormal.
 */
#include "game/screens/GrayScaleButton.h"

namespace DavoViziz::SupportLib {

void GrayScaleButton::SetGrayScale() {
    effectAmount_ = 1.0f;
    // Greying twice must not lose the colours to come back to.
    if (gray_) return;
    gray_ = true;
    greyed_.clear();
    colours_.clear();
    for (const engine::Ref<engine::Graphic>& ref : graphics) {
        engine::Graphic* graphic = ref.Get();
        // An empty reference enters neither list, which keeps the two in step.
        if (!graphic) continue;
        greyed_.emplace_back(graphic);
        colours_.push_back(graphic->GetColor());
        graphic->SetColor(Grey(graphic->GetColor()));
    }
}

void GrayScaleButton::SetNormal() {
    effectAmount_ = 0.0f;
    if (!gray_) return;
    gray_ = false;
    // Walks the recorded graphics, so edits to `graphics` while grey do not matter.
    for (std::size_t i = 0; i < greyed_.size(); ++i) {
        if (engine::Graphic* graphic = greyed_[i].Get()) graphic->SetColor(colours_[i]);
    }
    greyed_.clear();
    colours_.clear();
}

engine::Color GrayScaleButton::Grey(engine::Color color) {
    // The weights add up to 1, so white stays white, while pure red becomes 0.299.
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {luminance, luminance, luminance, color.a};
}

}  // namespace DavoViziz::SupportLib
