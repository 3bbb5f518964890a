// A button in the game's look: a capsule face on a darker lip. Pressed, the face sinks onto
// the lip and darkens; not interactable, it takes the disabled look.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/content/ui/ButtonLook.h"

class StyledButton : public engine::Button {
public:
    // Canvas units of lip under the face.
    static constexpr float LIP = 12.0f;
    static constexpr float PRESSED_SHADE = 0.86f;
    // A disabled button's icon is dimmed by this.
    static constexpr engine::Color DISABLED_ICON{0.82f, 0.82f, 0.86f, 0.7f};

    // `face` is a child rect filling this one; the caption is outlined in the rim colour. The
    // caption and the icon may be null.
    void Setup(engine::Shape& lip, engine::Shape& face, engine::Text* caption, engine::Image* icon,
               const ButtonLook& look, const ButtonLook& disabledLook);
    // The look and state shown now.
    const ButtonLook& ShownLook() const { return shown_ == engine::SelectionState::Disabled ? disabled_ : look_; }
    engine::SelectionState ShownState() const { return shown_; }

protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override;

private:
    engine::Ref<engine::Shape> lip_;
    engine::Ref<engine::Shape> face_;
    engine::Ref<engine::Text> caption_;
    engine::Ref<engine::Image> icon_;
    ButtonLook look_{};
    ButtonLook disabled_{};
    engine::SelectionState shown_ = engine::SelectionState::Normal;
};
