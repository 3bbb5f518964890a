/*
 * Fades the frame in and out around an optional inner panel, whose hooks run for animated and
 * immediate changes alike.
 */
#include "game/screens/StateNotEnoughLevel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/StateManager.h"

void StateNotEnoughLevel::OnEnter(bool isAnim) {
    // Either the caller or the one-shot flag can turn the animation off; the alpha then jumps
    // straight to 1.
    const bool animate = isAnim && !values.ShouldShowWithoutAnim;
    if (_canvasGroup) engine::Tweens::KillTarget(*_canvasGroup);
    GameState::OnEnter(animate);
    if (_canvasGroup) {
        if (animate) {
            engine::DoFade(*_canvasGroup, 1.0f, durationIn);
        } else {
            _canvasGroup->SetAlpha(1.0f);
        }
    }
    if (PanelEnter) PanelEnter();
    values.ShouldShowWithoutAnim = false;
}

void StateNotEnoughLevel::OnExit(bool isAnim) {
    // Stops a fade-in still under way, so it cannot work against the fade-out.
    if (_canvasGroup) engine::Tweens::KillTarget(*_canvasGroup);
    GameState::OnExit(isAnim);
    if (_canvasGroup) {
        if (isAnim) {
            engine::DoFade(*_canvasGroup, 0.0f, durationOut);
        } else {
            _canvasGroup->SetAlpha(0.0f);
        }
    }
    if (PanelExit) PanelExit();
}

void StateNotEnoughLevel::OnCloseClicked() {
    if (StateManager* screens = StateManager::I()) screens->ExitPopUp();
}
