// Base of everything that lives in a scene and can be destroyed: game objects and components.
// Each object owns a small shared slot that handles (Ref) read; the slot empties when the
// object is really destroyed, so every handle reads as empty from then on.
#pragma once

#include <memory>

namespace engine {

class Object;

struct ObjectSlot {
    Object* object = nullptr;
};

class Object {
public:
    Object() : slot_(std::make_shared<ObjectSlot>(ObjectSlot{this})) {}
    virtual ~Object() { slot_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectSlot>& Slot() const { return slot_; }
    // Marked for destruction at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    // Engine use: set when the object is queued for destruction.
    void MarkDestroying() { destroying_ = true; }

private:
    std::shared_ptr<ObjectSlot> slot_;
    bool destroying_ = false;
};

}  // namespace engine
