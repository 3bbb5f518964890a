/*
 * Handles the pause popup's buttons. Closing and going home both pass through AfterInterstitial,
 * which may put an ad in front and then runs a follow-up given as a plain function pointer, so the
 * follow-up holds no reference to this popup. Restart goes to the booster popup without that step,
 * and the sound and vibrate switches are redrawn from GameData on entry and after each flip.
 */
#include "game/screens/StatePause.h"

#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsLimiter.h"
#include "game/ads/AdsManager.h"
#include "game/core/ScreenNames.h"
#include "game/data/GameData.h"
#include "game/gameplay/ComboBar.h"
#include "game/screens/OptionActions.h"
#include "game/screens/RatingCotroller.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateBoosterSelection.h"

namespace {

using VUzizuzezo::Ads::AdsLimiter;
using VUzizuzezo::Ads::AdsLimitType;
using VUzizuzezo::Ads::AdsManager;

void ClosePopup() {
    if (StateManager* screens = SceneLookup::Screens()) screens->ExitPopUp();
}

// An interstitial first when the pacing allows one; `then` runs however it ends.
void AfterInterstitial(const char* reason, void (*then)()) {
    if (!AdsLimiter::CanShowInter(AdsLimitType::Normal)) {
        then();
        return;
    }
    AdsManager::I()->ShowInterstitial([then](bool) { then(); }, reason, true, false);
}

}  // namespace

void StatePause::OnEnter(bool isAnim) {
    RefreshSwitches();
    // Undoes the fade to 0 made by the last OnExit.
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
    GameState::OnEnter(isAnim);
}

void StatePause::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    if (_canvasGroup) engine::DoFade(*_canvasGroup, 0.0f, durationOut);
}

void StatePause::OnKeyBack() {
    const StateManager* screens = SceneLookup::Screens();
    // While a transition runs the key is dropped; otherwise back acts as the home button, ad step
    // included, and does not resume the level.
    if (screens && screens->IsBusy()) return;
    OnHomeClicked();
}

void StatePause::OnCloseClicked() { AfterInterstitial(CLOSE_AD_REASON, &CloseAndResume); }

void StatePause::OnHomeClicked() { AfterInterstitial(HOME_AD_REASON, &CloseAndGoHome); }

void StatePause::OnRestartClicked() {
    // These values are static and set before LoadPopup, so they are in place when the booster
    // popup enters.
    StateBoosterSelection::values.OpenWhenRestart = true;
    StateBoosterSelection::values.LastScreen = ScreenNames::PAUSE;
    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    screens->ExitPopUp();
    screens->LoadPopup(ScreenNames::BOOSTER_SELECT);
}

void StatePause::OnSoundClicked() {
    OptionActions::FlipSound();
    // Has to follow the flip, since RefreshSwitches reads the setting back from GameData.
    RefreshSwitches();
}

void StatePause::OnVibrateClicked() {
    OptionActions::FlipVibrate();
    RefreshSwitches();
}

void StatePause::OnRatingClicked() { RatingCotroller::Rate(); }

void StatePause::OnLeaderboardClicked() { OptionActions::ShowLeaderboard(); }

void StatePause::RefreshSwitches() {
    OptionActions::ShowSwitch(Sound.Get(), GameData::GetIsSound(), SoundOn, SoundOff);
    OptionActions::ShowSwitch(Vibrate.Get(), GameData::GetIsVibrate(), VibrateOn, VibrateOff);
}

void StatePause::CloseAndResume() {
    ClosePopup();
    // Without a level controller only OnResume is skipped; the combo bar is resumed either way.
    if (GameManager* level = SceneLookup::LevelController()) level->OnResume();
    ComboBar::ResumeCombo();
}

void StatePause::CloseAndGoHome() {
    ClosePopup();
    // The popup's close has begun before the state changes.
    engine::DelayedCall(
        0.0f,
        [] {
            // Both objects are looked up when the delayed call runs, not at the click, and each is
            // used only if found, so a missing one does not stop the other's step.
            if (StateManager* screens = SceneLookup::Screens())
                screens->LoadState(ScreenNames::HOME);
            if (GameManager* level = SceneLookup::LevelController()) level->OnGameToHome();
        },
        true);
}
