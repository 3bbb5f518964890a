/*
 * Switches one shape's shadow off at an accepted press and on again at pointer up or when
 * disabled. lifted_ remembers that this component did it, so a shape that had no shadow never
 * gains one.
 */
#include "game/screens/GButtonRealShadowHelper.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Shape.h"

void GButtonRealShadowHelper::OnDisable() { Restore(); }

void GButtonRealShadowHelper::OnPointerDown(engine::PointerEventData&) {
    const engine::Selectable* button = GetComponent<engine::Selectable>();
    if (button && !button->IsInteractable()) return;
    // A shape drawn without a shadow has nothing to lift (and nothing to bring back).
    if (!shadow || lifted_ || !shadow->Style().shadow) return;
    // The style is changed as a copy and set back whole, which leaves its other settings as they
    // were.
    engine::ShapeStyle style = shadow->Style();
    style.shadow = false;
    shadow->SetStyle(style);
    lifted_ = true;
}

void GButtonRealShadowHelper::OnPointerUp(engine::PointerEventData&) { Restore(); }

void GButtonRealShadowHelper::Restore() {
    if (!lifted_) return;
    lifted_ = false;
    if (!shadow) return;
    engine::ShapeStyle style = shadow->Style();
    style.shadow = true;
    shadow->SetStyle(style);
}
