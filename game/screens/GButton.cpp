/*
 * Gives a button its press feedback: sound, haptic tap and a look that can move the face, shrink
 * the object and fade tints. A press first asks the Selectable on the same object whether it is
 * interactable, and a refused one plays at most a sound. ApplyLook records what it changed, and
 * UndoLook, reached from pointer up and from disabling, reverts just that.
 */
#include "game/screens/GButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/VibrateManager.h"
#include "game/content/ui/StyledButton.h"

void GButton::Start() { CaptureTints(); }

void GButton::OnDisable() { UndoLook(); }

void GButton::OnPointerDown(engine::PointerEventData&) {
    if (!Interactable()) {
        if (canPlaySoundInActive) AudioSystem::instance.playEffect(DECLINE_SOUND);
        return;
    }
    if (canPlaySoundActive) AudioSystem::instance.playEffect(CLICK_SOUND);
    if (canVibrate) VibrateManager::I()->Haptic(sdk::HapticPattern::LightImpact);
    ApplyLook();
}

void GButton::OnPointerUp(engine::PointerEventData&) { UndoLook(); }

engine::Selectable* GButton::OwnButton() const { return GetComponent<engine::Selectable>(); }

bool GButton::Interactable() const {
    const engine::Selectable* button = OwnButton();
    return !button || button->IsInteractable();
}

// The cast of a null button is null too, so an object without a Selectable still moves its face.
bool GButton::MovesFace() const { return isShadowLike && !dynamic_cast<StyledButton*>(OwnButton()); }

void GButton::CaptureTints() {
    // Captures again when the number of tints has changed, since FadeTints reads both lists by the
    // same index.
    if (tintsCaptured_ && tintsAtStart_.size() == tints.size()) return;
    tintsAtStart_.clear();
    for (const engine::Ref<engine::Graphic>& tint : tints) {
        // An empty reference still takes a slot, white as a filler, to keep the indexes matched.
        tintsAtStart_.push_back(tint ? tint->CurrentTint() : engine::Color::White());
    }
    tintsCaptured_ = true;
}

void GButton::ApplyLook() {
    // A second press while held would lower the face twice and record the shrunken scale as the
    // one to return to.
    if (pressed_) return;
    pressed_ = true;
    if (MovesFace()) {
        if (graphic) {
            engine::RectTransform& face = graphic->GetRectTransform();
            // Moves relative to the current position: with an offset of 22, a y of 10 goes to -12,
            // and the release adds 22 again. yOffset must therefore not change during a hold.
            face.SetAnchoredPosition(face.AnchoredPosition() - engine::Vector2{0.0f, yOffset});
            faceMoved_ = true;
        } else {
            ReportMissingFace();
        }
    }
    if (isScale) {
        engine::Transform& own = GetTransform();
        scaleAtPress_ = own.LocalScale();
        own.SetLocalScale(scaleAtPress_ * PRESSED_SCALE);
        scaled_ = true;
    }
    FadeTints(true);
}

void GButton::UndoLook() {
    if (!pressed_) return;
    pressed_ = false;
    // Asks what the press did, not what the flags say now, so changing isShadowLike during a hold
    // does not upset the release.
    if (faceMoved_ && graphic) {
        engine::RectTransform& face = graphic->GetRectTransform();
        face.SetAnchoredPosition(face.AnchoredPosition() + engine::Vector2{0.0f, yOffset});
    }
    faceMoved_ = false;
    if (scaled_) GetTransform().SetLocalScale(scaleAtPress_);
    scaled_ = false;
    FadeTints(false);
}

void GButton::FadeTints(bool pressed) {
    if (!canTintGraphics) return;
    CaptureTints();
    for (std::size_t i = 0; i < tints.size(); ++i) {
        if (!tints[i]) continue;
        tints[i]->CrossFadeColor(pressed ? tintColor : tintsAtStart_[i], TINT_DURATION);
    }
}

void GButton::ReportMissingFace() const {
    const engine::Transform* parent = GetTransform().Parent();
    engine::Log::Error("GButton has no face to move: " + (parent ? parent->GetGameObject().Name() : Name()));
}
