/*
 * Combines the alpha, input and raycast settings of nested groups into one state for an object.
 * Combined gathers the groups from the object upwards, then runs Apply from the outermost inwards.
 * Changes to interactability or parent handling are reported to the scene, because selectables
 * cache the outcome.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Deeper nesting than this is cut off at the top.
constexpr std::size_t MAX_NESTED_GROUPS = 64;
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetInteractable(bool interactable) {
    // Setting the same value again returns early, so the scene is told only of real changes.
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    NoteGatingChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignoreParentGroups_ == ignore) return;
    ignoreParentGroups_ = ignore;
    NoteGatingChanged();
}

void CanvasGroup::NoteGatingChanged() {
    GetGameObject().GetScene().NoteGatingChanged();
}

CanvasGroup::State CanvasGroup::Apply(State inherited) const {
    // The inherited state is dropped whole. With 0.5 inherited and an own alpha of 0.5, this gives
    // 0.5, where the product below gives 0.25.
    if (ignoreParentGroups_) return {alpha_, interactable_, blocksRaycasts_};
    return {inherited.alpha * alpha_, inherited.interactable && interactable_,
            inherited.blocksRaycasts && blocksRaycasts_};
}

CanvasGroup::State CanvasGroup::Combined(const GameObject& object) {
    // Collected bottom-up, folded top-down so ignoreParentGroups cuts the chain.
    State state;
    const Transform* t = &object.GetTransform();
    std::array<const CanvasGroup*, MAX_NESTED_GROUPS> chain{};
    std::size_t count = 0;
    // The walk includes the object's own group. The limit counts groups collected, not ancestors
    // visited.
    for (; t && count < chain.size(); t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, so its ignoreParentGroups flag does not stop
        // the climb either.
        if (!group || !group->Enabled()) continue;
        chain[count++] = group;
        // The group is stored before the break because its own settings still count; those above
        // it would be discarded by Apply anyway.
        if (group->ignoreParentGroups_) break;
    }
    while (count > 0) state = chain[--count]->Apply(state);
    return state;
}

}  // namespace engine
