/*
 * Plays the losing sound on entry and leads out of a failed level. Restart does not start the
 * level itself: it marks the booster selection's static values and opens that popup, whose Play
 * button does. Home goes home whatever the ad's result.
 */
#include "game/screens/StateFail.h"

#include <string>

#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsLimiter.h"
#include "game/ads/AdsManager.h"
#include "game/audio/AudioSystem.h"
#include "game/core/ScreenNames.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateBoosterSelection.h"

namespace {
constexpr const char* LOSE_SOUND = "Lose Orchestral";
constexpr const char* AD_REASON = "LoseHome";
}  // namespace

void StateFail::OnEnter(bool isAnim) {
    AudioSystem::instance.playEffect(LOSE_SOUND, LOSE_SOUND_VOLUME);
    // Undoes the fade to 0 that OnExit left from an earlier showing.
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
    GameState::OnEnter(isAnim);
}

void StateFail::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    if (_canvasGroup) engine::DoFade(*_canvasGroup, 0.0f, durationOut);
}

void StateFail::OnKeyBack() {}

void StateFail::OnRestartClicked() {
    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    screens->ExitPopUp();
    // Both marks are read when Play starts the level, which is then tracked as a "replay", and
    // StartLevel clears them.
    StateBoosterSelection::values.OpenWhenRestart = true;
    StateBoosterSelection::values.LastScreen = ScreenNames::FAIL;
    screens->LoadPopup(ScreenNames::BOOSTER_SELECT);
}

void StateFail::OnHomeClicked() {
    using VUzizuzezo::Ads::AdsLimiter;
    if (!AdsLimiter::CanShowInter(VUzizuzezo::Ads::AdsLimitType::Normal)) {
        GoHome();
        return;
    }
    VUzizuzezo::Ads::AdsManager::I()->ShowInterstitial([](bool) { GoHome(); }, AD_REASON, true, false);
}

void StateFail::GoHome() {
    StateManager* screens = SceneLookup::Screens();
    if (screens) screens->ExitPopUp();
    // Captures nothing and looks the screens up again, since they may be gone by the time it runs.
    engine::DelayedCall(0.0f, [] {
        if (StateManager* later = SceneLookup::Screens()) later->LoadState(ScreenNames::HOME);
        if (GameManager* level = SceneLookup::LevelController()) level->OnGameToHome();
    });
}
