// A switch button that shows one of two sprites on its status image. The subclasses each keep
// one of the player's switches (music, sound effects, vibration); any screen can carry them.
// It answers the clicks of an engine Button on its own object (hooked up before the first
// frame), and reads its switch again before the first frame and whenever it is enabled.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

class ToggleButton : public engine::Component {
public:
    engine::Ref<engine::Image> status;
    std::shared_ptr<const engine::Sprite> onSprite;
    std::shared_ptr<const engine::Sprite> offSprite;

    // Shows onSprite when on, else offSprite.
    virtual void UpdateStatus(bool isOn);
    // A tap; nothing in the base.
    virtual void OnClicked() {}
    // Reads the switch and shows it; nothing in the base.
    virtual void UpdateStatus() {}

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    bool ShowsOn() const { return showsOn_; }

private:
    engine::Ref<engine::Button> hooked_;
    int listener_ = 0;
    bool showsOn_ = false;
};
