// The match pass library's greyed-out look for a button that cannot be used yet: every listed
// graphic turns to its grey (the luminance of its colour, alpha kept) and the image's
// greyscale effect goes to full; SetNormal gives back the colours they had. The UI draws no
// materials, so the effect amount the greyscale shader would read is kept per button (its own
// copy, as the image's material would be).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace DavoViziz::SupportLib {

class GrayScaleButton : public engine::Component {
public:
    std::vector<engine::Ref<engine::Graphic>> graphics;

    void SetGrayScale();
    void SetNormal();

    bool IsGray() const { return gray_; }
    // 1 grey, 0 normal.
    float EffectAmount() const { return effectAmount_; }

    // 0.299 R + 0.587 G + 0.114 B in every channel, alpha kept.
    static engine::Color Grey(engine::Color color);

private:
    bool gray_ = false;
    float effectAmount_ = 0.0f;
    std::vector<engine::Ref<engine::Graphic>> greyed_;
    std::vector<engine::Color> colours_;
};

}  // namespace DavoViziz::SupportLib
