// Fades and gates a whole UI subtree. Alpha multiplies through nested groups; a group that is
// not interactable makes the selectables below it refuse input; a group that does not block
// raycasts lets the pointer through every graphic below it. A group that ignores its parents
// starts the chain afresh.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    // Folds this group into the state inherited from above.
    State Apply(State inherited) const;
    // The combined state of the enabled groups at and above `object`.
    static State Combined(const GameObject& object);

    void OnEnable() override { NoteGatingChanged(); }
    void OnDisable() override { NoteGatingChanged(); }

private:
    // The selectables below cache what their groups allow.
    void NoteGatingChanged();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
