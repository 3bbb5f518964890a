// Scene singleton that always exists once read: the first component of type T in the scenes,
// or a new object named "[@TypeName]" carrying one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

template <typename T>
class SingletonMono : public engine::Component {
public:
    static T* instance() {
        if (!singleton) singleton = engine::Ref<T>(engine::FindObjectOfType<T>(true));
        if (!singleton) {
            engine::GameObject& holder = engine::GameObject::Create("[@" + engine::TypeName<T>() + "]");
            singleton = engine::Ref<T>(holder.AddComponent<T>());
        }
        return singleton.Get();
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
