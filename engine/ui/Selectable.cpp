#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (IsActiveAndEnabled()) EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::Combined(GetGameObject()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    if (hasTarget_) return target_.Get();
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = Ref<Graphic>(graphic);
    hasTarget_ = true;
}

SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnEnable() {
    shown_ = CurrentSelectionState();
    DoStateTransition(shown_, true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    shown_ = SelectionState::Normal;
    DoStateTransition(shown_, true);
}

void Selectable::Update() {
    if (CurrentSelectionState() != shown_) EvaluateAndTransition(false);
}

void Selectable::EvaluateAndTransition(bool instant) {
    shown_ = CurrentSelectionState();
    DoStateTransition(shown_, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ != SelectableTransition::ColorTint) return;
    Graphic* target = TargetGraphic();
    if (!target) return;
    Color tint = colors_.For(state) * colors_.colorMultiplier;
    target->CrossFadeColor(tint, instant ? 0.0f : colors_.fadeDuration);
}

}  // namespace engine
