/*
 * Finds a graphic's rect and canvas through its object, and works out the fading tint from the
 * clock whenever it is asked for, so a fade needs no per-frame update.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

void Graphic::CrossFadeColor(Color target, float duration) {
    // Read before the fields below change, so a fade that interrupts another starts from the tint
    // shown now.
    tintFrom_ = CurrentTint();
    tintTo_ = target;
    tintStart_ = Time::UnscaledSeconds();
    tintDuration_ = std::max(duration, 0.0f);
}

Color Graphic::CurrentTint() const {
    if (tintDuration_ <= 0.0f) return tintTo_;
    double elapsed = Time::UnscaledSeconds() - tintStart_;
    float t = std::clamp(static_cast<float>(elapsed / tintDuration_), 0.0f, 1.0f);
    return Color::LerpUnclamped(tintFrom_, tintTo_, t);
}

}  // namespace engine
