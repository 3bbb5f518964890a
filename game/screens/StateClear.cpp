/*
 * Runs the popup shown after a cleared level. Entering picks the next button or the chest notice,
 * then blocks touches until the pack progress has filled, or frees them at once when there is
 * nothing to fill. Next and Home both close the popup before loading what follows, and Home may
 * show an interstitial first. The static values decide whether the pack block shows on this entry.
 */
#include "game/screens/StateClear.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsLimiter.h"
#include "game/ads/AdsManager.h"
#include "game/audio/AudioSystem.h"
#include "game/core/ScreenNames.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/levels/NewPackController.h"
#include "game/screens/RatingCotroller.h"
#include "game/screens/SceneLookup.h"

namespace {

constexpr float PERCENT = 100.0f;
constexpr float HALF = 0.5f;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

int ClearedLevel() {
    const GameManager* level = SceneLookup::LevelController();
    return level ? level->currentLevel : 0;
}

}  // namespace

int StateClear::RoundHalfToEven(float value) {
    const double exact = static_cast<double>(value);
    double rounded = std::floor(exact + HALF);
    // Adding a half and flooring rounds halves up, so an odd result of an exact half steps back:
    // 62.5 gives 63 and then 62, while 37.5 gives 38 and stays.
    if (rounded - exact == HALF && std::fmod(rounded, 2.0) != 0.0) rounded -= 1.0;
    return static_cast<int>(rounded);
}

std::string StateClear::PercentText(float share) { return "%" + std::to_string(RoundHalfToEven(share * PERCENT)); }

bool StateClear::IsChestReady() {
    if (GameData::GetStarChestProgress() == GameData::STAR_CHEST_MAX) return true;
    // The stored level is 0-based, hence the + 1 before it is compared with the next chest's
    // number times the period.
    return GameData::GetCurrentLevel() + 1 >= GameData::GetLevelChestRewardNext() * GameData::LEVEL_CHEST_PERIOD;
}

void StateClear::OnEnter(bool isAnim) {
    // Stops a progress tween left from an earlier showing, which would go on moving the bar and
    // release the touches too early.
    engine::Tweens::KillTarget(*this);
    ++count;
    AudioSystem::instance.playEffect(WIN_SOUND);
    if (_canvasGroup) {
        // A fade-out still running from OnExit would pull the alpha back down to 0.
        engine::Tweens::KillTarget(*_canvasGroup);
        _canvasGroup->SetAlpha(1.0f);
    }
    GameState::OnEnter(isAnim);

    SetShown(NewPackPart.Get(), values.ShouldShowNewPackPart);
    const bool chestReady = IsChestReady();
    if (ButtonNext) SetShown(&ButtonNext->GetGameObject(), !chestReady);
    if (TextReward) SetShown(&TextReward->GetGameObject(), chestReady);

    const bool packLeft = NewPackController::HasPackToUnlock();
    SetShown(HasPackToUnlockPart.Get(), packLeft);
    SetShown(NoPackToUnlockPart.Get(), !packLeft);
    if (!packLeft) {
        SetTakesTouches(true);
        return;
    }
    // Every path through ShowPackProgress has to allow touches again; the back key does nothing
    // here, so the player would otherwise be stuck.
    SetTakesTouches(false);
    ShowPackProgress();
}

void StateClear::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    if (_canvasGroup) engine::DoFade(*_canvasGroup, 0.0f, durationOut);
    values.ShouldShowNewPackPart = true;
}

void StateClear::OnKeyBack() {}

void StateClear::ShowPackProgress() {
    const int progress = NewPackController::GetLevelProgressUnlockPack();
    const int needed = NewPackController::LevelsToUnlockNewPack();
    // Keeps the division below away from zero and the starting share from going negative.
    if (progress <= 0 || needed <= 0) {
        SetProgress(0.0f);
        SetTakesTouches(true);
        return;
    }
    // The bar starts at the share before this clear: with progress 3 of 5 it runs from 0.4 to 0.6,
    // and the text from "%40" to "%60".
    const float from = static_cast<float>(progress - 1) / static_cast<float>(needed);
    const float to = static_cast<float>(progress) / static_cast<float>(needed);
    SetProgress(from);
    engine::DoVirtualFloat(from, to, PROGRESS_DURATION, [this](float share) { SetProgress(share); })
        .SetDelay(PROGRESS_DELAY)
        .SetTarget(*this)
        .OnComplete([this] { SetTakesTouches(true); });
}

void StateClear::SetProgress(float share) {
    if (ProgressImage) ProgressImage->SetFillAmount(share);
    if (ProgressText) ProgressText->SetText(PercentText(share));
}

void StateClear::SetTakesTouches(bool takes) {
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(takes);
}

// Not a plain query: choosing the rating prompt also records the event under RATING_KEY, so call
// it once per press.
std::string_view StateClear::ChooseNext() const {
    const bool offered = ClearedLevel() == RATING_LEVEL || count == RATING_SHOWING;
    if (!offered || RatingCotroller::isRated()) return ScreenNames::BOOSTER_SELECT;
    if (!TimeFromEventHelper::MeetConditionToExecuteNextEvent(RATING_KEY)) return ScreenNames::BOOSTER_SELECT;
    TimeFromEventHelper::OnEventExecute(RATING_KEY);
    return ScreenNames::RATING;
}

void StateClear::OnNextClicked() {
    const std::string_view next = ChooseNext();
    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    screens->ExitPopUp();
    screens->LoadPopup(next);
}

void StateClear::OnHomeClicked() {
    const int level = ClearedLevel();
    // Clearing either of the first two levels goes home without an ad.
    const bool interstitial = VUzizuzezo::Ads::AdsLimiter::CanShowInter(VUzizuzezo::Ads::AdsLimitType::Normal) &&
                              level != 0 && level != 1;
    if (!interstitial) {
        GoHome();
        return;
    }
    VUzizuzezo::Ads::AdsManager::I()->ShowInterstitial([](bool) { GoHome(); }, HOME_AD_REASON, true, false);
}

void StateClear::GoHome() {
    if (StateManager* screens = SceneLookup::Screens()) screens->ExitPopUp();
    // The switch waits for a later tick, after the popup's exit has been started. The screens are
    // looked up again then instead of being captured, since they may be gone.
    engine::DelayedCall(0.0f, [] {
        if (StateManager* screens = SceneLookup::Screens()) screens->LoadState(ScreenNames::HOME);
        if (GameManager* controller = SceneLookup::LevelController()) controller->OnGameToHome();
    });
}
