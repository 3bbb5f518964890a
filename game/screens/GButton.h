// Press feedback for a button on the same object: the click sound and a light haptic tap on
// press, the refused-click sound on a press while the button is not interactable, and the face
// moved down while pressed. The game's styled buttons already sink their face, so the screens
// put a GButton on them for the sound and the haptic.
//
// It works beside any engine Button (any Selectable) on its object and never changes what a
// click does. "Interactable" is that button's IsInteractable (canvas groups included); an object
// without one counts as interactable. On a StyledButton the face is never moved here, whatever
// isShadowLike says, and no missing `graphic` is reported: the styled button sinks and darkens
// its own face. Everything else (sound, haptic, scale, tints) applies to it as to any button.
// The look is applied at pointer down and undone at pointer up; dragging off and back on
// changes nothing, and hiding the button while it is held undoes the look too.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Graphic;
class Selectable;
}  // namespace engine

class GButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr const char* CLICK_SOUND = "Button2";
    static constexpr const char* DECLINE_SOUND = "ui_decline";
    static constexpr float DEFAULT_Y_OFFSET = 22.0f;
    static constexpr float PRESSED_SCALE = 0.9f;
    // Seconds (unscaled) of the tint cross-fades.
    static constexpr float TINT_DURATION = 0.1f;
    static constexpr engine::Color DEFAULT_TINT{0.78f, 0.78f, 0.78f, 1.0f};

    bool canPlaySoundActive = true;
    bool canPlaySoundInActive = true;
    bool canVibrate = true;

    // The face that moves down while pressed (not on a StyledButton).
    engine::Ref<engine::Graphic> graphic;
    float yOffset = DEFAULT_Y_OFFSET;
    bool isShadowLike = true;
    // Shrinks this object to PRESSED_SCALE while pressed.
    bool isScale = false;
    // Graphics whose tint fades to tintColor while pressed and back to their tint at start.
    bool canTintGraphics = true;
    std::vector<engine::Ref<engine::Graphic>> tints;
    engine::Color tintColor = DEFAULT_TINT;

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    // The press look is applied now.
    bool IsPressedDown() const { return pressed_; }

private:
    engine::Selectable* OwnButton() const;
    bool Interactable() const;
    bool MovesFace() const;
    void CaptureTints();
    void ApplyLook();
    void UndoLook();
    void FadeTints(bool pressed);
    void ReportMissingFace() const;

    bool pressed_ = false;
    bool faceMoved_ = false;
    bool scaled_ = false;
    bool tintsCaptured_ = false;
    std::vector<engine::Color> tintsAtStart_;
    engine::Vector3 scaleAtPress_;
};
