// Scene singleton found on demand: the first active component of type T in the loaded scenes.
// Stays empty when there is none, and searches again on the next read.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/Ref.h"

template <typename T>
class MonoSingleton : public engine::Component {
public:
    static T* instance() {
        if (!s_instance) s_instance = engine::Ref<T>(engine::FindObjectOfType<T>());
        return s_instance.Get();
    }
    static void instance(T* value) { s_instance = engine::Ref<T>(value); }
    static T* I() { return instance(); }

protected:
    inline static engine::Ref<T> s_instance;
};
