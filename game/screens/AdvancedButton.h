// The utility library's press feedback button: while interactable, a press moves the face down
// (or scales it) and darkens every graphic below, with a light haptic tap through the library's
// own vibration twin; the release undoes it. Dragging off a held button undoes the look and
// dragging back on applies it again. Sounds are left to subclasses through PlaySound.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/screens/ButtonPressLook.h"

namespace KovanaLibs {

class AdvancedButton : public engine::Button {
public:
    static constexpr float DEFAULT_Y_OFFSET = 22.0f;
    // Seconds (unscaled) of the scale tween and the tint cross-fades.
    static constexpr float ANIMATION_DURATION = ButtonPressLook::ANIMATION_DURATION;
    static constexpr engine::Color DEFAULT_TINT{0.78f, 0.78f, 0.78f, 1.0f};

    // The face that moves or scales.
    engine::Ref<engine::Graphic> graphic;
    float yOffset = DEFAULT_Y_OFFSET;
    bool isShadowLike = true;
    bool isScalable = false;
    // Face scales while pressed and at rest; the face starts at initScale when scalable.
    float scaleTo = 1.0f;
    float initScale = 1.0f;
    bool canVibrate = true;
    engine::Color tintColor = DEFAULT_TINT;
    // The pointer went down on the button while interactable and has not been released.
    bool pressedDown = false;

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    // The look of a press is shown now.
    bool IsLookPressed() const { return look_.IsPressed(); }

protected:
    // A press (true) or a refused press on a button that is not interactable (false).
    virtual void PlaySound(bool isActive) { (void)isActive; }

private:
    void CollectGraphics();
    void PressLook();
    void ReleaseLook();
    ButtonPressLook::Face Face() const;

    ButtonPressLook look_;
};

}  // namespace KovanaLibs
