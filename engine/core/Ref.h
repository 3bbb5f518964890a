// A handle to a game object or component owned by a scene. It never keeps its object alive and
// reads as empty once the object has been destroyed.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : slot_(object ? object->Slot() : nullptr) {}
    Ref(T& object) : slot_(object.Slot()) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : slot_(other.RawSlot()) {}

    T* Get() const {
        if (!slot_ || !slot_->object) return nullptr;
        return static_cast<T*>(slot_->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    // A handle to the object of `slot`, which the caller knows to be a T once it is fully
    // built (an object registering itself from a base class constructor).
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved; clang-tidy 14 misses moves in templates.
    static Ref FromSlot(std::shared_ptr<ObjectSlot> slot) {
        Ref ref;
        ref.slot_ = std::move(slot);
        return ref;
    }

    void Reset() { slot_.reset(); }
    const std::shared_ptr<ObjectSlot>& RawSlot() const { return slot_; }

private:
    std::shared_ptr<ObjectSlot> slot_;
};

// Checked down-cast between handles (empty when the object is not a T).
template <typename T, typename U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine
