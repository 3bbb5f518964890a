// Scene singleton that always exists once read: the first component of type T in the scenes,
// or a new object named "[@TypeName]" carrying one. A type built by its own scene (the level
// controller, the state machine) declares `static constexpr bool BUILT_BY_SCENE = true`: read
// before that scene exists, it says so in the log and reads empty instead of building a whole
// controller outside its scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

template <typename T>
class SingletonMono : public engine::Component {
public:
    static constexpr bool BUILT_BY_SCENE = false;

    static T* instance() {
        if (T* found = Existing()) return found;
        if constexpr (T::BUILT_BY_SCENE) {
            engine::Log::Error(engine::TypeName<T>() + " was reached before its scene exists");
            return nullptr;
        } else {
            engine::GameObject& holder = engine::GameObject::Create("[@" + engine::TypeName<T>() + "]");
            singleton = engine::Ref<T>(holder.AddComponent<T>());
            return singleton.Get();
        }
    }
    static T* I() { return instance(); }
    static bool IsInstanceValid() { return static_cast<bool>(singleton); }
    // The instance when the scenes hold one, else null: for callers that work in partial scenes
    // and must not create one.
    static T* Existing() {
        if (!singleton) singleton = engine::Ref<T>(engine::FindObjectOfType<T>(true));
        return singleton.Get();
    }

protected:
    inline static engine::Ref<T> singleton;
};
