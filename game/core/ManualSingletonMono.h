// Scene singleton that registers itself: the first component created becomes the instance, a
// later one neither replaces it nor is removed, and the registered one unregisters when it is
// destroyed. Reading never searches.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

template <typename T>
class ManualSingletonMono : public engine::Component {
public:
    // The derived part is not built yet, so the handle is made from the slot, not from a T*.
    ManualSingletonMono() {
        if (!s_registered) s_registered = engine::Ref<T>::FromSlot(Slot());
    }
    ~ManualSingletonMono() override {
        if (s_registered.RawSlot() == Slot()) s_registered.Reset();
    }

    static T* instance() { return s_registered.Get(); }
    static void instance(T* value) { s_registered = engine::Ref<T>(value); }
    static T* I() { return instance(); }

private:
    inline static engine::Ref<T> s_registered;
};
