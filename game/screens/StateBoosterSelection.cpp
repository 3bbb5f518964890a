/*
 * Prepares the popup before a level, lets the player switch two pre-boosters and then starts the
 * level. The switches live in the preferences, not in this object: entering and clicking write
 * them, and StartLevel reads them to spend the stock. StartLevel checks neither lock nor stock, so
 * OnEnter has to switch off locked and empty slots first. Play may pass through an interstitial
 * before StartLevel. The static values bring in how the popup was opened, which decides the
 * tracking and how the level is started.
 */
#include "game/screens/StateBoosterSelection.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsLimiter.h"
#include "game/ads/AdsManager.h"
#include "game/core/ScreenNames.h"
#include "game/data/GameData.h"
#include "game/gameplay/ClockController.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateGame.h"
#include "game/services/GameEventLog.h"
#include "game/services/TrackingManager.h"

namespace {

constexpr const char* AD_REASON = "StartNewLevel";

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowStock(engine::Text* text, int stock) {
    // An empty stock keeps the last number: the out-of-stock look covers it.
    if (text && stock > 0) text->SetText(std::to_string(stock));
}

}  // namespace

bool StateBoosterSelection::IsMagnetActive() { return PreBoosterChoice::IsMagnetActive(); }

bool StateBoosterSelection::IsTimeActive() { return PreBoosterChoice::IsTimeActive(); }

void StateBoosterSelection::OnEnter(bool isAnim) {
    if (RtMain) RtMain->SetSizeDelta({MAIN_WIDTH, MAIN_HEIGHT});
    // Kept in a member because the static flag is cleared at the end of this method, while
    // TrackLevelStart needs the answer later, when Play is pressed.
    _openedFromHome = values.IsFromHome;
    Show(ButtonClose.Get(), values.IsFromHome);

    const int level = GameData::GetCurrentLevel();
    if (LevelText) LevelText->SetText("LEVEL " + std::to_string(level + 1));
    isAnimating = true;
    if (ButtonPlay) ButtonPlay->SetInteractable(true);
    // Only the guard of this opening may end it.
    engine::Tweens::KillTarget(*this);
    engine::DelayedCall(
        durationIn, [this] { isAnimating = false; }, true)
        .SetTarget(*this);

    // The comparison uses the stored 0-based level: at 13 the title reads "LEVEL 14" and the
    // magnet is still locked, at 14 it unlocks.
    const bool magnetUnlocked = level > MAGNET_LOCKED_UP_TO;
    ShowUnlocked(MagnetLockedPart.Get(), MagnetUnlockedPart.Get(), magnetUnlocked);
    if (!magnetUnlocked) SwitchOff(MagnetSlot());
    const bool timeUnlocked = level > TIME_LOCKED_UP_TO;
    ShowUnlocked(TimeLockedPart.Get(), TimeUnlockedPart.Get(), timeUnlocked);
    if (!timeUnlocked) SwitchOff(TimeSlot());
    // Has to come after the lock checks. They write 0 to the switch of a locked slot, and this
    // call reads the switches back; in the other order a remembered 1 would stay on for a locked
    // booster.
    CheckHistoryAndUpdateUI();

    // OnExit fades the group to 0, so a popup opened again would otherwise start out invisible.
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
    GameState::OnEnter(isAnim);
    values.IsFromHome = false;
}

void StateBoosterSelection::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    if (_canvasGroup) engine::DoFade(*_canvasGroup, 0.0f, durationOut);
}

void StateBoosterSelection::OnKeyBack() {}

// SwitchOff stores 0 as well as changing the look, so a booster that ran out does not switch
// itself on again once its stock is refilled.
void StateBoosterSelection::CheckHistoryAndUpdateUI() {
    const PreBooster magnet = MagnetSlot();
    const PreBooster time = TimeSlot();
    ShowStock(MagnetQuantity.Get(), magnet.stock);
    ShowStock(TimeQuantity.Get(), time.stock);
    if (IsMagnetActive() && magnet.stock > 0) {
        SwitchOn(magnet);
    } else {
        SwitchOff(magnet);
    }
    if (IsTimeActive() && time.stock > 0) {
        SwitchOn(time);
    } else {
        SwitchOff(time);
    }
}

void StateBoosterSelection::OnMagnetClicked() { OnSlotClicked(MagnetSlot(), ScreenNames::SHOP_MAGNET); }

void StateBoosterSelection::OnTimeBoosterClicked() { OnSlotClicked(TimeSlot(), ScreenNames::SHOP_TIME); }

void StateBoosterSelection::OnCloseClicked() {
    if (StateManager* screens = SceneLookup::Screens()) screens->ExitPopUp();
}

void StateBoosterSelection::OnPlayClicked() {
    if (isAnimating) return;
    if (StateManager* screens = SceneLookup::Screens()) screens->ExitPopUpAll();
    using VUzizuzezo::Ads::AdsLimiter;
    const bool adAllowed = AdsLimiter::CanShowInter(VUzizuzezo::Ads::AdsLimitType::Normal);
    // The first level starts without an interstitial, whatever the limiter says.
    if (GameData::GetCurrentLevel() == 0 || !adAllowed) {
        StartLevel();
        return;
    }
    // The level starts only after the ad and a further delay, when this popup has long been
    // closed. The reference is tested at that point, so nothing is started on a popup that no
    // longer exists.
    const engine::Ref<StateBoosterSelection> self(this);
    VUzizuzezo::Ads::AdsManager::I()->ShowInterstitial(
        [self](bool) {
            engine::DelayedCall(
                START_AFTER_AD_DELAY,
                [self] {
                    if (self) self->StartLevel();
                },
                true);
        },
        AD_REASON, true, false);
}

// The stock is read when the slot is built, so build a new slot after the stock changes rather
// than keeping an old one.
StateBoosterSelection::PreBooster StateBoosterSelection::MagnetSlot() const {
    return {MagnetKey, MagnetActivePart.Get(), MagnetDisactivePart.Get(), MagnetOutOfStockPart.Get(),
            GameData::GetMagnet()};
}

StateBoosterSelection::PreBooster StateBoosterSelection::TimeSlot() const {
    return {TimeKey, TimeActivePart.Get(), TimeDisactivePart.Get(), TimeOutOfStockPart.Get(),
            GameData::GetTimeBooster()};
}

void StateBoosterSelection::SwitchOn(const PreBooster& slot) {
    engine::PlayerPrefs::SetInt(slot.key, 1);
    Show(slot.active, true);
    Show(slot.inactive, false);
    Show(slot.outOfStock, false);
}

// With the booster off, exactly one of the other two looks shows: out of stock at 0 or less,
// inactive otherwise.
void StateBoosterSelection::SwitchOff(const PreBooster& slot) {
    engine::PlayerPrefs::SetInt(slot.key, 0);
    Show(slot.active, false);
    const bool outOfStock = slot.stock <= 0;
    Show(slot.outOfStock, outOfStock);
    Show(slot.inactive, !outOfStock);
}

void StateBoosterSelection::ShowUnlocked(engine::GameObject* locked, engine::GameObject* unlocked, bool isUnlocked) {
    Show(locked, !isUnlocked);
    Show(unlocked, isUnlocked);
}

void StateBoosterSelection::OnSlotClicked(const PreBooster& slot, std::string_view shop) {
    // Stock is tested before the switch, so an empty slot leads to its shop even if its preference
    // still says 1.
    if (slot.stock <= 0) {
        if (StateManager* screens = SceneLookup::Screens()) {
            screens->ExitPopUp();
            screens->LoadPopup(shop);
        }
        return;
    }
    if (engine::PlayerPrefs::GetInt(slot.key, 0) == 1) {
        SwitchOff(slot);
        return;
    }
    SwitchOn(slot);
}

void StateBoosterSelection::StartLevel() {
    const int level = GameData::GetCurrentLevel();
    VUzizuzezo::TrackingManager& tracking = *VUzizuzezo::TrackingManager::I();
    // Spending leaves the switch at 1, so the choice carries over to the next level. With a stock
    // of 1, this start takes it to 0 and the next opening switches the slot off.
    if (IsMagnetActive()) {
        tracking.TrackEvent("startWithMagnet");
        GameData::IncreaseMagnet(-1);
    }
    if (IsTimeActive()) {
        tracking.TrackEvent("startWithExtraTime");
        GameData::IncreaseTimeBooster(-1);
    }
    // Must run before the values are cleared below, since it reads OpenWhenRestart and LastScreen.
    TrackLevelStart(level + 1);

    // Stays off until the next OnEnter, so a further press cannot spend the boosters twice.
    if (ButtonPlay) ButtonPlay->SetInteractable(false);
    GameManager* levelController = SceneLookup::LevelController();
    if (levelController) {
        if (ClockController* clock = levelController->GetClock()) clock->_Reset();
        levelController->StartNewLevel(values.OpenWhenRestart);
    }
    // The replay marks are used up here; left set, the next ordinary start would be tracked as a
    // replay.
    values.OpenWhenRestart = false;
    values.LastScreen.clear();

    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    screens->LoadState(ScreenNames::GAME);
    if (StateGame* game = screens->StateGame.Get()) {
        if (level > 0) game->ShowTimeProgress();
        game->UpdateLevelText();
    }
}

// An ordinary start is labelled by where the popup was opened. A restart from pause leaves a level
// unfinished, so its end is logged before the new start; after a fail only the start is logged
// here.
void StateBoosterSelection::TrackLevelStart(int shownLevel) const {
    if (!values.OpenWhenRestart) {
        GameEventLog::TrackLevelStart(shownLevel, _openedFromHome ? "play_home" : "play_next");
        return;
    }
    if (values.LastScreen == ScreenNames::FAIL) {
        GameEventLog::TrackLevelStart(shownLevel, "replay");
        return;
    }
    if (values.LastScreen == ScreenNames::PAUSE) {
        GameEventLog::TrackLevelEnd(shownLevel, false, "restart");
        GameEventLog::TrackLevelStart(shownLevel, "restart");
    }
}
