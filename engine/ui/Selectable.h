// Base of the UI controls that take the pointer (buttons, toggles). It tracks whether it is
// pressed and whether the pointer is over it, and shows its state by tinting its target graphic
// (the graphic on its own object unless set): normal, highlighted, pressed (down with the
// pointer over it) or disabled (not interactable itself, or under a canvas group that is not).
// It still receives pointer events when not interactable; subclasses decide what that means.
// Subclasses that override the pointer callbacks, OnEnable, OnDisable or Update call the base
// version; DoStateTransition is the hook for looks of their own.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;
class Scene;
class Transform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, and every canvas group above allows it.
    bool IsInteractable() const;

    // The graphic its transition tints (the object's own graphic unless set).
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition transition) { transition_ = transition; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return pointerDown_ && pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    bool IsPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    // Follows interactable changes of its canvas groups.
    void Update() override;

protected:
    // Shows `state`; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);

private:
    // What the canvas groups above allow; walked again only when a group changed or the
    // line of ancestors did.
    bool GroupsAllowInteraction() const;
    bool SameAncestors() const;

    bool interactable_ = true;
    // This object's transform, then each ancestor's, as last walked.
    mutable std::vector<const Transform*> ancestors_;
    mutable const Scene* groupsScene_ = nullptr;
    mutable std::uint64_t groupsVersion_ = 0;
    mutable bool groupsAllow_ = true;
    Ref<Graphic> target_;
    bool hasTarget_ = false;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    SelectionState shown_ = SelectionState::Normal;
};

}  // namespace engine
