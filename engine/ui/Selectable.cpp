/*
 * Turns pointer events, the control's own interactable flag and the canvas groups above into one
 * selection state, and tints the target graphic to match. The pointer callbacks store a flag and
 * re-evaluate at once, while Update polls for changes that come without a callback, such as a
 * group being switched. The state last handed to DoStateTransition stays in shown_, so the poll
 * starts a fade only on a difference.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // While inactive the flag is just stored; OnEnable works out the state later.
    if (IsActiveAndEnabled()) EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const { return interactable_ && GroupsAllowInteraction(); }

bool Selectable::GroupsAllowInteraction() const {
    const Scene& scene = GetGameObject().GetScene();
    // The version stands for changes to the groups, the ancestor list for a move to another
    // parent, here or higher up.
    if (&scene == groupsScene_ && scene.GatingVersion() == groupsVersion_ && SameAncestors()) return groupsAllow_;
    groupsAllow_ = CanvasGroup::Combined(GetGameObject()).interactable;
    groupsScene_ = &scene;
    groupsVersion_ = scene.GatingVersion();
    ancestors_.clear();
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) ancestors_.push_back(t);
    return groupsAllow_;
}

// A freed transform reused at a cached address can only matter with a canvas group on it, and
// enabling or disabling that group moved the gating version.
bool Selectable::SameAncestors() const {
    const Transform* t = &GetTransform();
    for (const Transform* cached : ancestors_) {
        if (t != cached) return false;
        t = t->Parent();
    }
    // Leftover ancestors mean a new root was put on top. A chain that got shorter fails in the
    // loop, where null differs from the cached pointer before it is dereferenced.
    return t == nullptr;
}

Graphic* Selectable::TargetGraphic() const {
    // Once a target was set, even to null, the object's own graphic is no longer the fallback.
    if (hasTarget_) return target_.Get();
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = Ref<Graphic>(graphic);
    hasTarget_ = true;
}

SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // A press dragged off the control shows Normal, and Pressed again on return, because
    // pointerDown_ lasts until the pointer is released.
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
    // Groups may have changed while it was off without the scene noticing (a disabled group
    // on an inactive object); look again.
    groupsScene_ = nullptr;
    shown_ = CurrentSelectionState();
    DoStateTransition(shown_, true);
}

void Selectable::OnDisable() {
    // Cleared so that an old press or hover does not show when the control is enabled again.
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
