// The look of a held press shared by the libraries' press-feedback buttons: the face moves down
// by an offset (a shadow-like button) or scales, and the graphics below cross-fade to a pressed
// tint; Release puts everything back as it was.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

class ButtonPressLook {
public:
    static constexpr float ANIMATION_DURATION = 0.1f;

    struct Face {
        // The graphic that moves or scales; none leaves only the tints.
        engine::Graphic* graphic = nullptr;
        float yOffset = 0.0f;
        bool shadowLike = false;
        bool scalable = false;
        float pressedScale = 1.0f;
        float restScale = 1.0f;
    };
    // A graphic's pressed tint from its tint at rest.
    using Tint = std::function<engine::Color(engine::Color rest)>;

    // Remembers the graphics to tint and their tints at rest; only the first call counts.
    void Collect(const std::vector<engine::Graphic*>& graphics);
    bool Collected() const { return collected_; }
    // An empty `tint` leaves the tints alone.
    void Press(const Face& face, const Tint& tint);
    void Release(const Face& face, bool tinted);
    bool IsPressed() const { return pressed_; }

private:
    void MoveFace(const Face& face, float down, float scale);

    bool collected_ = false;
    bool pressed_ = false;
    std::vector<engine::Ref<engine::Graphic>> graphics_;
    std::vector<engine::Color> tintsAtRest_;
    engine::Tween scaleTween_;
};
