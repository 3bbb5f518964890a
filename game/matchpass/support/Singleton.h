// The match pass library's scene singleton: the first component of type T in the scenes, or a
// new object named after the type carrying one. Unlike the game's bases it can be asked whether
// an instance is known without creating one, and told to forget it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace DavoViziz {

template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (!singleton) singleton = engine::Ref<T>(engine::FindObjectOfType<T>(true));
        if (!singleton) {
            engine::GameObject& holder = engine::GameObject::Create(engine::TypeName<T>());
            singleton = engine::Ref<T>(holder.AddComponent<T>());
        }
        return singleton.Get();
    }
    // An instance is known (and not destroyed); never searches or creates.
    static bool Exists() { return static_cast<bool>(singleton); }
    // Forgets the instance; the next Instance() searches again.
    static void Reset() { singleton.Reset(); }

protected:
    inline static engine::Ref<T> singleton;
};

}  // namespace DavoViziz
