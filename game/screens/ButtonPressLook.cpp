/*
 * Switches a face and its graphics between two looks, with pressed_ letting through only real
 * changes. Collect has to run before the first tinted Press, since it records the tints that
 * Release fades back to.
 */
#include "game/screens/ButtonPressLook.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

void ButtonPressLook::Collect(const std::vector<engine::Graphic*>& graphics) {
    if (collected_) return;
    collected_ = true;
    for (engine::Graphic* graphic : graphics) {
        if (!graphic) continue;
        graphics_.emplace_back(graphic);
        // Pushed together with the graphic, so index i means the same graphic in both lists.
        tintsAtRest_.push_back(graphic->CurrentTint());
    }
}

void ButtonPressLook::Press(const Face& face, const Tint& tint) {
    if (pressed_) return;
    pressed_ = true;
    MoveFace(face, -face.yOffset, face.pressedScale);
    if (!tint) return;
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        if (graphics_[i]) graphics_[i]->CrossFadeColor(tint(tintsAtRest_[i]), ANIMATION_DURATION);
    }
}

void ButtonPressLook::Release(const Face& face, bool tinted) {
    if (!pressed_) return;
    pressed_ = false;
    MoveFace(face, face.yOffset, face.restScale);
    if (!tinted) return;
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        if (graphics_[i]) graphics_[i]->CrossFadeColor(tintsAtRest_[i], ANIMATION_DURATION);
    }
}

void ButtonPressLook::MoveFace(const Face& face, float down, float scale) {
    if (!face.graphic) return;
    if (face.shadowLike) {
        engine::RectTransform& rect = face.graphic->GetRectTransform();
        // Relative to the current position: with yOffset 22 a press adds -22 and the release +22.
        // Two presses in a row would sink the face by 44 without the pressed_ check.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{0.0f, down});
    }
    if (face.scalable) {
        // A quick release would otherwise leave two tweens driving the same scale.
        scaleTween_.Kill();
        scaleTween_ = engine::DoScale(face.graphic->GetTransform(), scale, ANIMATION_DURATION).SetUpdate(true);
    }
}
