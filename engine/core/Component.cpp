/*
 * Switches a component's callbacks on and off and passes its coroutine requests to the current
 * engine's scheduler, with the component as owner. The live_ flag, shared with GameObject's
 * activation code, keeps OnEnable and OnDisable paired.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/coroutine/Scheduler.h"

namespace engine {

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake or on an inactive object only the flag is stored; GameObject::ActivateComponent
    // reads it later.
    if (!gameObject_ || !gameObject_->ActiveInHierarchy() || !awoken_) return;
    if (enabled && !live_) {
        live_ = true;
        OnEnable();
        // OnEnable may have disabled the component again, in which case it is not noted as live.
        if (live_) Engine::Current().Scenes().NoteLive(*this);
    } else if (!enabled && live_) {
        live_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return gameObject_ && gameObject_->ActiveInHierarchy() && enabled_;
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
    // A refused routine is never started, and the caller gets an empty handle.
    if (!gameObject_ || !gameObject_->ActiveInHierarchy() || IsDestroying()) return {};
    ownsCoroutines_ = true;
    return Engine::Current().Coroutines().Start(std::move(routine), this);
}

void Component::StopCoroutine(const CoroutineHandle& handle) { Engine::Current().Coroutines().Stop(handle); }

void Component::StopAllCoroutines() {
    if (!ownsCoroutines_) return;
    Engine::Current().Coroutines().StopOwnedBy(this);
}

}  // namespace engine
