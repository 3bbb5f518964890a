/*
 * Setting the value stores it and starts the graphic's fade before listeners are told, so they see
 * the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    SetIsOnWithoutNotify(on);
    // Invoke comes last because a listener may destroy this toggle; no member is touched after it.
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    // An inactive toggle snaps to its end colour.
    ShowGraphic(!IsActiveAndEnabled());
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = Ref<Graphic>(graphic);
    ShowGraphic(true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic(true);
}

void Toggle::ShowGraphic(bool instant) {
    Graphic* graphic = graphic_.Get();
    if (!graphic) return;
    graphic->CrossFadeColor({1.0f, 1.0f, 1.0f, isOn_ ? 1.0f : 0.0f}, instant ? 0.0f : Colors().fadeDuration);
}

}  // namespace engine
