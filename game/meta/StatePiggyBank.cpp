/*
 * Shows how much the piggy bank holds and pays that content out when it is broken. Entry reads the
 * bank from PiggyBankController, then sets the number, bar, message and the look of the break
 * button, swapping in an inert button while the bank cannot be bought. A tap on the inert button
 * restarts the floating hint from its resting place. A purchase reads the content before the
 * controller is told of it, since the payout depends on the old value.
 */
#include "game/meta/StatePiggyBank.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioSystem.h"
#include "game/content/ui/UiProgressBar.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/core/Utilities.h"
#include "game/data/GameData.h"
#include "game/meta/ButtonGrayScale.h"
#include "game/meta/PiggyBankController.h"
#include "game/screens/StateHome.h"
#include "game/screens/StateManager.h"

namespace {

constexpr const char* ENTER_SOUND = "Achievement 2";

StateHome* Home() {
    StateManager* screens = StateManager::I();
    return screens ? screens->StateHome.Get() : nullptr;
}

}  // namespace

std::string StatePiggyBank::MessageFor(int content) {
    // The higher limit is tested first; a full bank also passes the CAN_BUY test and would
    // otherwise get the weaker message.
    if (content >= PiggyBankController::MAX) return MESSAGE_FULL;
    if (content >= PiggyBankController::CAN_BUY) return MESSAGE_CAN_BREAK;
    return MESSAGE_SAVE_MORE;
}

void StatePiggyBank::OnEnter(bool isAnim) {
    const bool breakable = PiggyBankController::CanBuy();
    // Seen today: the home screen does not open it by itself again.
    if (breakable) TimeFromEventHelper::OnEventExecute(StateHome::AutoShowPiggyBank);
    ResetInstruction(0.0f);
    ExtensionMethods::SetAlpha(background.Get(), ENTER_BACKGROUND_ALPHA);
    // Clear stands for "not captured yet". The capture must come before ShowBreakable, which may
    // paint the label grey; reading the colour after that would make grey the original.
    if (_TextPrice && originColor == engine::Color::Clear()) {
        originColor = _TextPrice->GetColor();
        grayScaleColor = Utilities::ConvertToGrayScale(originColor);
    }
    ShowBreakable(breakable);

    const int content = PiggyBankController::GetPiggybankProgress();
    if (QuantityText) QuantityText->SetText(std::to_string(content));
    // Both sides are cast because integer division would give 0 for every content below MAX; a
    // half-full bank gives 0.5.
    if (ProgressImage) ProgressImage->SetFill(static_cast<float>(content) / static_cast<float>(PiggyBankController::MAX));
    if (ProgressLabel) ProgressLabel->SetText(PiggyBankController::ProgressText());
    if (Content) Content->SetText(MessageFor(content));

    const bool animate = isAnim && !values.ShouldShowWithoutAnim;
    GameState::OnEnter(animate);
    if (animate) AudioSystem::instance.playEffect(ENTER_SOUND);
    // OnExit leaves the group faded to 0, so a later entry has to restore it.
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
}

void StatePiggyBank::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    if (!_canvasGroup) return;
    // A tween still running on the group would compete with the new fade for its alpha.
    engine::Tweens::KillTarget(*_canvasGroup);
    engine::DoFade(*_canvasGroup, 0.0f, durationOut);
}

void StatePiggyBank::OnFakeButtonClicked() {
    // Puts the hint back at rest and fully visible, so quick repeated taps do not lift it higher
    // and higher.
    ResetInstruction(1.0f);
    if (!InstructionRect) return;
    engine::DoAnchorPosY(*InstructionRect, instructionTextOriginalAnchorPos.y + INSTRUCTION_RISE,
                         INSTRUCTION_RISE_DURATION);
    if (InstructionText) {
        // The fade starts at 0.7 s and lasts 0.3 s, ending together with the 1 s rise.
        engine::DoFade(*InstructionText, 0.0f, INSTRUCTION_FADE_DURATION).SetDelay(INSTRUCTION_FADE_DELAY);
    }
}

void StatePiggyBank::OnPurchasePiggyBank() {
    // A second tap while the popup closes finds the bank empty and pays nothing.
    const int content = PiggyBankController::GetPiggybankProgress();
    if (StateManager* screens = StateManager::I()) screens->ExitPopUp();
    StateHome* home = Home();
    if (content > 0) {
        if (home) {
            home->DoAnimIncreaseGem(content);
        } else {
            GameData::IncreaseGem(content);
        }
    }
    // Comes after the content was read and before the home screen's piggy bank display is
    // refreshed.
    PiggyBankController::OnBought();
    if (home) home->UpdatePiggyBankUI();
}

void StatePiggyBank::OnCloseClicked() {
    if (StateManager* screens = StateManager::I()) screens->ExitPopUp();
}

void StatePiggyBank::ResetInstruction(float alpha) {
    if (InstructionRect) {
        // The rise is keyed to the transform and the fade to the text, so each is stopped
        // separately, before its value is reset; a live tween would overwrite the reset.
        engine::Tweens::KillTarget(InstructionRect->GetTransform());
        InstructionRect->SetAnchoredPosition({instructionTextOriginalAnchorPos.x, instructionTextOriginalAnchorPos.y});
    }
    if (InstructionText) {
        engine::Tweens::KillTarget(*InstructionText);
        ExtensionMethods::SetAlpha(InstructionText.Get(), alpha);
    }
}

void StatePiggyBank::ShowBreakable(bool breakable) {
    if (IAPPiggyBank) IAPPiggyBank->SetInteractable(breakable);
    if (FakeButton) FakeButton->SetActive(!breakable);
    if (_ButtonGrayScale) {
        _ButtonGrayScale->SetGrayscaleAmount(breakable ? 0.0f : LOCKED_GRAYSCALE);
        _ButtonGrayScale->SetBrightnessAmount(breakable ? 1.0f : LOCKED_BRIGHTNESS);
    }
    if (_TextPrice) _TextPrice->SetColor(breakable ? originColor : grayScaleColor);
}
