// The match pass library's press feedback button: while interactable, a press moves the face
// down (or scales it to 0.95) and darkens the graphics below to 60 % brightness; the release
// undoes it. Sound and haptic go through static hooks the match pass controller installs, so
// the library never calls the game. No reaction to the pointer
// leaving or coming back.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/screens/ButtonPressLook.h"

namespace DavoViziz::SupportLib {

class CustomButton : public engine::Button {
public:
    static constexpr float DEFAULT_Y_OFFSET = 22.0f;
    static constexpr float ANIMATION_DURATION = ButtonPressLook::ANIMATION_DURATION;
    static constexpr float PRESSED_SCALE = 0.95f;
    static constexpr float PRESSED_BRIGHTNESS = 0.6f;

    // A press, a refused press (not interactable) and the haptic tap. The match pass controller
    // installs them in the game scene, only where still unset, so a scene start clears them.
    struct Values {
        std::function<void()> OnPlaySoundButton;
        std::function<void()> OnPlaySoundButtonDisable;
        std::function<void()> OnVibrate;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    // The face that moves or scales.
    engine::Ref<engine::Graphic> graphic;
    float yOffset = DEFAULT_Y_OFFSET;
    bool isShadowLike = true;
    bool isScale = false;
    bool isColorTint = true;
    // The graphics to darken; every graphic below the button when left empty.
    std::vector<engine::Ref<engine::Graphic>> graphics;

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    bool IsLookPressed() const { return look_.IsPressed(); }

private:
    void CollectGraphics();
    void PressLook();
    void ReleaseLook();
    ButtonPressLook::Face Face() const;
    // An unset hook is skipped with a warning naming it.
    static void Run(const std::function<void()>& hook, const char* name);

    ButtonPressLook look_;
};

inline CustomButton::Values CustomButton::values;

}  // namespace DavoViziz::SupportLib
