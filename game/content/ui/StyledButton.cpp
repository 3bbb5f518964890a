/*
 * Keeps a button's colours, outlines, icon tint and face position in step with its selection
 * state. Setup stores the parts and both looks and paints the current state; later changes come
 * through DoStateTransition, which repaints everything from ShownLook.
 */
#include "game/content/ui/StyledButton.h"

#include "engine/ui/RectTransform.h"

namespace {

// Leaves alpha alone, so a darker face is no more transparent.
engine::Color Shade(engine::Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace

void StyledButton::Setup(engine::Shape& lip, engine::Shape& face, engine::Text* caption, engine::Image* icon,
                         const ButtonLook& look, const ButtonLook& disabledLook) {
    lip_ = engine::Ref<engine::Shape>(&lip);
    face_ = engine::Ref<engine::Shape>(&face);
    caption_ = engine::Ref<engine::Text>(caption);
    icon_ = engine::Ref<engine::Image>(icon);
    look_ = look;
    disabled_ = disabledLook;
    // The look is the transition: no tint on top of it.
    SetTransition(engine::SelectableTransition::None);
    // Must come last: it reads the parts and looks stored above.
    DoStateTransition(CurrentSelectionState(), true);
}

void StyledButton::DoStateTransition(engine::SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    // Set before ShownLook, which chooses the look by it, and before the return, so the state is
    // kept even without shapes.
    shown_ = state;
    if (!face_ || !lip_) return;
    const ButtonLook& look = ShownLook();
    bool pressed = state == engine::SelectionState::Pressed;
    float shade = pressed ? PRESSED_SHADE : 1.0f;
    face_->SetColor(Shade(look.top, shade));
    face_->SetGradient(engine::GradientDirection::Vertical, Shade(look.bottom, shade));
    face_->SetBorder(face_->Style().borderWidth, look.rim);
    lip_->SetColor(look.lip);
    lip_->SetBorder(lip_->Style().borderWidth, look.rim);
    if (caption_) caption_->SetOutline(caption_->OutlineWidth(), look.rim);
    if (icon_) icon_->SetColor(state == engine::SelectionState::Disabled ? DISABLED_ICON : engine::Color::White());
    // Pressed, the face sinks most of the way onto its lip.
    float sink = pressed ? LIP * 0.7f : 0.0f;
    engine::RectTransform& rect = engine::RectTransform::Of(face_->GetGameObject());
    // Both offsets move by the same amount, so the face keeps its height: pressed, 12 and 0 become
    // 3.6 and -8.4.
    rect.SetOffsetMin({0.0f, LIP - sink});
    rect.SetOffsetMax({0.0f, -sink});
}
