// The most used press feedback, as a button of its own: while interactable, a press plays the
// click sound and a light haptic tap, darkens the button and the graphics below it and
// shrinks the button a little; the release undoes it and reports the press to analytics under
// `buttonName`. A button that is not interactable shows the darker look and gives no feedback.
// Dragging off a held button releases its look (without a report); dragging back on presses it
// again. What a click does is the screen's own onClick.
//
// The graphics and their colours are collected before the first frame (fields set by the
// builder right after AddComponent are seen), or at the first press if that comes earlier.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

class CustomBaseButton : public engine::Button {
public:
    static constexpr const char* CLICK_SOUND = "Button2";
    static constexpr const char* PRESS_EVENT = "press_button";
    static constexpr const char* PRESS_EVENT_NAME = "button_name_";
    static constexpr const char* EMPTY_NAME_WARNING = "empty-name";
    static constexpr float PRESSED_SCALE = 0.92f;
    // The collected graphics' pressed colour: red, green and blue times this.
    static constexpr float HOVER_SHADE = 0.6f;

    bool enableColorTint = false;
    bool enableSound = true;
    bool enableBounce = true;
    bool customScaleSize = false;
    // The resting scale when customScaleSize; forced to 1 otherwise.
    float initScaleSize = 1.0f;
    bool vibrate = true;
    // Every graphic below the button, active or not, with its colour and its darker colour.
    std::vector<engine::Ref<engine::Graphic>> maskableGraphics;
    std::vector<engine::Color> maskableGraphicsOriginColor;
    std::vector<engine::Color> maskableGraphicsHoverColor;
    // The button's own image when pressed and released.
    engine::Color hoverColor = engine::Color::White();
    engine::Color releaseColor = engine::Color::White();
    std::string buttonName;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    virtual void PointerUp();
    virtual void PointerDown();
    virtual void PointerEnter();
    virtual void PointerExit();
    // For subclasses: runs once the button is set up.
    virtual void CustomAwake() {}

    // The press was reported: analytics is up and the button has a name.
    static bool ReportPress(const std::string& name);

protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override;

private:
    void SetUp();
    void CollectGraphics();
    void TintIn();
    void TintOut();
    void Tint(bool in);
    void Shrink();
    void Grow();
    float RestingScale() const;
    float FadeDuration() const;
    void KillTints();

    bool setUp_ = false;
    std::vector<engine::Tween> tints_;
    engine::Tween bounce_;
};
