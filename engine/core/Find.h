// Scene-wide look-ups over the current engine's live scenes.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace engine {

// First component of type T on an active object (or on any object with includeInactive).
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().Scenes().FindObjectOfType<T>(includeInactive);
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().Scenes().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
