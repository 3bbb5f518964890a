// A rounded bar's fill: the fill rect spans the given part of its track, but never less than
// its own height, so its round ends stay round; an empty bar shows no fill.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class UiProgressBar : public engine::Component {
public:
    // `fill` is a child of this object's rect, inset by `inset` on every side.
    void Setup(engine::RectTransform& fill, float inset);
    float Fill() const { return amount_; }
    // Clamped to 0..1.
    void SetFill(float amount);

    // Follows the track when it is resized.
    void LateUpdate() override { Apply(); }

private:
    void Apply();

    engine::Ref<engine::RectTransform> fill_;
    float inset_ = 0.0f;
    float amount_ = 0.0f;
};
