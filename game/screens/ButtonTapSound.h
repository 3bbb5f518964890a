// The click sound and the light haptic tap for any object that takes the pointer, without a
// button class of its own: when created it listens to the pointer-down entry of the object's
// event trigger, adding the trigger when the object has none.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class EventTrigger;
}  // namespace engine

class ButtonTapSound : public engine::Component {
public:
    static constexpr const char* CLICK_SOUND = "Button2";

    bool playSoundByDefault = true;
    // Only while the player's vibration switch is on.
    bool vibrateByDefault = true;

    void Awake() override;
    void OnDestroy() override;

    // What a pointer down gives.
    void OnTap() const;

private:
    engine::Ref<engine::EventTrigger> trigger_;
    int listener_ = 0;
};
