/*
 * Runs the home menu, which OnEnter rebuilds each time from GameData, the remote configuration and
 * the offer controllers. While home is shown the main camera draws nothing; OnExit gives its
 * culling mask back so that the next screen shows through the fade. Update refreshes the offer
 * countdowns at the pace of _timer, under the open shop as well. `count` holds the entries so far
 * and tells CheckToShowPopupUpOffer which one is the first. Most buttons just open a popup, while
 * Play either opens the booster selection or resumes a saved level.
 */
#include "game/screens/StateHome.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/ads/SessionFlag.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/ScreenNames.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/core/UsDateParser.h"
#include "game/core/Utility.h"
#include "game/data/GameData.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/LightAnimation.h"
#include "game/matchpass/MatchPassManager.h"
#include "game/meta/PiggyBankController.h"
#include "game/meta/RemoveAdButtonController.h"
#include "game/meta/SpecialOfferController.h"
#include "game/meta/StateEventOffer.h"
#include "game/meta/StatePiggyBank.h"
#include "game/meta/StateSpecialOffer.h"
#include "game/screens/CoinBurst.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateBoosterSelection.h"
#include "game/screens/StateOpenChest.h"
#include "game/screens/StateShop.h"
#include "game/screens/UITheme.h"
#include "game/screens/UIThemeParticle.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "game/services/PlatformServices.h"
#include "game/services/TrackingManager.h"

namespace {

using std::chrono::seconds;
using DavoViziz::MatchPass::MatchPassButton;
using DavoViziz::MatchPass::MatchPassManager;
using VUzizuzezo::Utility;

constexpr const char* REMOVE_AD_EVENT = "clickButton";
constexpr const char* REMOVE_AD_PARAMETER = "name";
constexpr const char* REMOVE_AD_PLACE = "removeAdHome";
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_DAY = 86400;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

// Asks about the whole hierarchy, so a button under an inactive parent counts as hidden.
bool IsActive(const engine::Component* component) {
    return component && component->GetGameObject().ActiveInHierarchy();
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// A screen counts as shown while its canvas is enabled; a missing screen or canvas counts as not
// shown.
bool CanvasShown(const GameState* screen) {
    const engine::Canvas* canvas = screen ? screen->ScreenCanvas() : nullptr;
    return canvas && canvas->Enabled();
}

// Joins the numbers with colons, padding each to at least two digits without cutting longer ones:
// 5, 7 and 123 give "05:07:123". The buffer has room for the longest 64-bit value with its sign.
std::string TwoDigitGroups(std::initializer_list<long long> parts) {
    std::string text;
    for (long long part : parts) {
        char buffer[24] = {};
        std::snprintf(buffer, sizeof(buffer), "%02lld", part);
        if (!text.empty()) text += ':';
        text += buffer;
    }
    return text;
}

StateManager* Screens() { return SceneLookup::Screens(); }

void OpenPopup(std::string_view name) {
    if (StateManager* screens = Screens()) screens->LoadPopup(name);
}

// Without an ads manager the answer is false, and the remove-ads button is left alone.
bool AdsRemoved() {
    auto* ads = SceneLookup::Existing<VUzizuzezo::Ads::AdsManager>();
    return ads && ads->IsAdsRemoved();
}

// The helper tells whether the event may run again; callers here need the opposite.
bool HappenedToday(const char* eventKey) { return !TimeFromEventHelper::MeetConditionToExecuteNextEvent(eventKey); }

}  // namespace

void StateHome::Start() {
    ResolveSceneReferences();
    ReadEventOffer();
}

void StateHome::Update() {
    // The shop keeps the tick alive as well, because an offer that renews also has to refresh the
    // shop's special packs.
    if (!CanvasShown(this) && !CanvasShown(stateShop.Get())) return;
    _timer.Update();
    // Limits the refresh to the timer's interval, so the countdown texts are not rebuilt on each
    // frame.
    if (!_timer.IsReachLimitTime()) return;
    UpdateSpecialOffer();
    _timer.Reset();
}

void StateHome::OnEnter(bool isAnim) {
    // Both calls return at once when their work is already done, so repeating them is cheap and
    // entering does not depend on Start having run.
    ResolveSceneReferences();
    ReadEventOffer();
    ApplyTheme();
    // Closing every popup on the way here leaves this group as the popups left it; an offer
    // this entry opens hides it again.
    ShowTopRightFunctionButton();
    if (GameManager* level = SceneLookup::LevelController()) level->isStarted = false;
    RemoveAdButtonController::I()->EnterHome();
    // Placed after EnterHome so that removed ads have the last word on this button.
    if (AdsRemoved()) SetActive(ButtonRemoveAd.Get(), false);
    UpdateSpecialOfferAvailability();

    if (_canvasGroup) {
        // A fade-out of the last exit may still run.
        engine::Tweens::KillTarget(*_canvasGroup);
        _canvasGroup->SetAlpha(1.0f);
    }
    SetText(TextLevel.Get(), LEVEL_PREFIX + std::to_string(GameData::GetCurrentLevel() + 1));
    if (ImageSetting) {
        // From zero, so the icon fades in fully even when the last fade-out was cut short.
        ExtensionMethods::SetAlpha(ImageSetting.Get(), 0.0f);
        engine::Tweens::KillTarget(*ImageSetting);
        engine::DoFade(*ImageSetting, 1.0f, SETTING_FADE_DURATION);
    }
    if (moveablePanel && isAnim) {
        engine::Transform& panel = moveablePanel->GetTransform();
        engine::Tweens::KillTarget(panel);
        panel.SetLocalScale(engine::Vector3::One() * PANEL_START_SCALE);
        engine::DoScale(panel, 1.0f, durationIn);
    } else if (moveablePanel) {
        moveablePanel->SetAnchors(_anchorMin, _anchorMax);
    }

    UpdatePiggyBankUI();
    UpdateCoinQuanlity();
    UpdateProgressChest();
    // Goes ahead of the automatic popups, since CheckToShowPopupUpOffer asks the same manager
    // whether to show the pass.
    if (MatchPassManager* pass = MatchPassManager::I()) {
        pass->CheckMatchPassAvailable(FirebaseRemoteConfigMgr::values.MatchPassData);
    }
    // A false value skips the automatic popups for a single entry; the next line switches them on
    // again for the following ones.
    if (automaticPopups) CheckToShowPopupUpOffer();
    automaticPopups = true;
    // Raised after the popup check, so the first entry still sees 0 there.
    ++count;
    CoverPlayArea();
}

void StateHome::OnExit(bool isAnim) {
    (void)isAnim;
    // The next screen shows through the fade.
    UncoverPlayArea();
    // Lights and pulses go on until the fade is over, so nothing on the screen stops dead while it
    // can still be seen.
    auto afterFade = [this] {
        Utility::StopAnimation(LIGHT_SPECIAL_OFFER);
        Utility::StopAnimation(LIGHT_EVENT_OFFER);
        StopChestPulses();
        if (MatchPassButton* button = MatchPassButton::I()) button->OnExit();
    };
    // The cleanup hangs on the icon's fade, which replaces a fade-in that may still be running.
    // Without an icon a delayed call of the same length does the job.
    if (ImageSetting) {
        engine::Tweens::KillTarget(*ImageSetting);
        engine::DoFade(*ImageSetting, 0.0f, SETTING_FADE_DURATION).OnComplete(afterFade);
    } else {
        engine::DelayedCall(SETTING_FADE_DURATION, afterFade).SetTarget(*this);
    }
    if (_canvasGroup) {
        engine::Tweens::KillTarget(*_canvasGroup);
        engine::DoFade(*_canvasGroup, 0.0f, durationOut);
    }
}

void StateHome::CoverPlayArea() {
    engine::Camera* camera = engine::Camera::Main();
    // Covering twice would store the emptied mask as the one to restore and leave the play area
    // hidden for good, so a second call does nothing.
    if (coveredCamera_ || !camera) return;
    coveredCamera_ = camera;
    // Saved before it is cleared. A mask of 0 selects no layer, so the camera draws none of the
    // play area.
    coveredMask_ = camera->cullingMask;
    camera->cullingMask = 0;
}

void StateHome::UncoverPlayArea() {
    // The camera may be gone by now, in which case there is no mask to give back. Clearing the
    // reference afterwards lets the next entry cover again, and makes an extra call harmless.
    if (engine::Camera* camera = coveredCamera_.Get()) camera->cullingMask = coveredMask_;
    coveredCamera_ = {};
}

void StateHome::OnKeyBack() {
    StateManager* screens = Screens();
    if (!screens || screens->IsBusy()) return;
    // While one of these popups is on show, the back key must not send the app to the background.
    for (std::string_view name : {ScreenNames::SHOP, ScreenNames::SETTING, ScreenNames::OPEN_CHEST}) {
        if (CanvasShown(screens->FindPopupByName(name))) return;
    }
    // The platform hook is optional; where it is not set, the key leaves a log line and nothing
    // more.
    if (!PlatformServices::values.MoveTaskToBack) {
        engine::Log::Info("Back key on the home screen: the app would go to the background");
        return;
    }
    PlatformServices::values.MoveTaskToBack();
}

void StateHome::ShowTopRightFunctionButton() { SetActive(TRButton.Get(), true); }

void StateHome::HideTopRightFunctionButton() { SetActive(TRButton.Get(), false); }

void StateHome::UpdateCoinQuanlity() { SetText(CoinQuanlity.Get(), CoinBurst::Number(GameData::GetGem())); }

void StateHome::DoAnimIncreaseGem(int volume) {
    // The balance is raised before the coins fly, so the gems are kept even if the animation is
    // cut short.
    GameData::IncreaseGem(volume);
    StartCoroutine(CoinBurst::PayOut(CoinTemplate.get(), CoinLayer.Get(), Coin.Get(), CoinQuanlity.Get(), volume));
}

// Levels count from 0, hence the + 1. With a period of 5 and the second chest next, the goal is
// 10, which is reached at level index 9.
bool StateHome::IsLevelChestReady() {
    return GameData::GetCurrentLevel() + 1 >= GameData::GetLevelChestRewardNext() * GameData::LEVEL_CHEST_PERIOD;
}

// Tests for equality, so the progress has to stop at STAR_CHEST_MAX and not run past it.
bool StateHome::IsStarChestReady() { return GameData::GetStarChestProgress() == GameData::STAR_CHEST_MAX; }

void StateHome::UpdateProgressChest() {
    const int level = GameData::GetCurrentLevel();
    const int next = GameData::GetLevelChestRewardNext();
    const int stars = GameData::GetStarChestProgress();
    const int period = GameData::LEVEL_CHEST_PERIOD;
    // Shows the 1-based level against the goal of the next chest, the same two numbers
    // IsLevelChestReady compares.
    SetText(TextLevelChestProgress.Get(), std::to_string(level + 1) + "/" + std::to_string(next * period));
    SetText(TextStarChestProgress.Get(), std::to_string(stars) + "/" + std::to_string(GameData::STAR_CHEST_MAX));
    // The bar shows the levels played since the last chest: one fifth per level.
    const float levelFill = static_cast<float>(level - period * next + period + 1) / static_cast<float>(period);
    // With a period of 5, level index 6 and chest 2 next, the fill is (6 - 10 + 5 + 1) / 5 = 0.4,
    // beside the text "7/10".
    if (ImageProgressLevel) ImageProgressLevel->SetFillAmount(levelFill);
    if (ImageProgressStar) {
        ImageProgressStar->SetFillAmount(static_cast<float>(stars) / static_cast<float>(GameData::STAR_CHEST_MAX));
    }
    // Old pulses go first. ShowChest overwrites the sequence handles, and a loop still running
    // would then be out of reach and would pull at the same icon as the new one.
    StopChestPulses();
    ShowChest(IsLevelChestReady(), ButtonLevelChest.Get(), LevelChestCompletePart.Get(), LevelChestIncompletePart.Get(),
              LevelChestImage.Get(), SequenceLevelChest);
    ShowChest(IsStarChestReady(), ButtonStarChest.Get(), StarChestCompletePart.Get(), StarChestInconpletePart.Get(),
              StarChestImage.Get(), SequenceStarChest);
}

// Sets button, look and pulse for one chest. It stops no earlier pulse itself; the caller has to
// have called StopChestPulses.
void StateHome::ShowChest(bool ready, engine::Button* button, engine::GameObject* readyLook,
                          engine::GameObject* waitingLook, engine::RectTransform* icon, engine::Sequence& pulse) {
    if (button) button->SetInteractable(ready);
    SetActive(readyLook, ready);
    SetActive(waitingLook, !ready);
    if (!ready || !icon) return;
    engine::Transform& transform = icon->GetTransform();
    // Yoyo plays each second pass backwards, so a single scale tween gives both the swelling and
    // the shrinking.
    pulse = engine::DoSequence()
                .Append(engine::DoScale(transform, CHEST_PULSE_SCALE, CHEST_PULSE_DURATION))
                .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo)
                .SetTarget(transform);
}

void StateHome::StopChestPulses() {
    SequenceLevelChest.Kill();
    SequenceStarChest.Kill();
    for (engine::RectTransform* icon : {LevelChestImage.Get(), StarChestImage.Get()}) {
        // A killed tween leaves the icon at whatever size it had reached, so the scale is set back
        // by hand.
        if (icon) icon->GetTransform().SetLocalScale(engine::Vector3::One());
    }
}

// Gives one of three states: hidden below PIGGY_BANK_LEVEL, shown and still, or shown and wiggling
// when the bank can be bought.
void StateHome::UpdatePiggyBankUI() {
    if (GameData::GetCurrentLevel() < PIGGY_BANK_LEVEL) {
        Utility::StopAnimation(LIGHT_PIGGY_BANK);
        SetActive(ButtonPiggyBank.Get(), false);
        return;
    }
    SetActive(ButtonPiggyBank.Get(), true);
    Utility::PlayAnimation(LIGHT_PIGGY_BANK);
    if (PiggyBankController::CanBuy()) {
        StartPiggyWiggle();
        return;
    }
    StopPiggyWiggle();
}

void StateHome::StartPiggyWiggle() {
    // Stopping first leaves a single loop running, however often the home screen is entered.
    StopPiggyWiggle();
    if (!PiggyBank) return;
    engine::Transform& icon = PiggyBank->GetTransform();
    // The pause belongs to the sequence, so it comes between the wiggles on each loop.
    piggyBankSequence = engine::DoSequence()
                            .Append(engine::DoPunchRotation(icon, {0.0f, 0.0f, PIGGY_WIGGLE_DEGREES},
                                                            PIGGY_WIGGLE_DURATION, PIGGY_WIGGLE_VIBRATO,
                                                            PIGGY_WIGGLE_ELASTICITY))
                            .AppendInterval(PIGGY_WIGGLE_PAUSE)
                            .SetLoops(engine::INFINITE_LOOPS)
                            .SetTarget(icon);
}

void StateHome::StopPiggyWiggle() {
    piggyBankSequence.Kill();
    // Brings the icon upright again, as a wiggle killed midway leaves it tilted.
    if (PiggyBank) PiggyBank->GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
}

// Goes by the button on the screen and not by the offer's own state, so it is right only after the
// button has been switched.
bool StateHome::IsSpecialOfferShown() const { return ButtonSpecialOffer && ButtonSpecialOffer->IsActiveAndEnabled(); }

void StateHome::UpdateSpecialOfferAvailability() {
    if (SpecialOfferController::CanShowSpecial()) {
        SetActive(ButtonSpecialOffer.Get(), true);
        Utility::PlayAnimation(LIGHT_SPECIAL_OFFER);
    } else {
        Utility::StopAnimation(LIGHT_SPECIAL_OFFER);
        SetActive(ButtonSpecialOffer.Get(), false);
    }
    UpdatePrizeBoxSprite();
    // Has to come after the switch above, because the position depends on whether the special
    // offer button is showing.
    UpdateButtonMatchPassPosition();
}

void StateHome::UpdatePrizeBoxSprite() {
    if (PrizeBox) PrizeBox->SetSprite(SpecialOfferController::ShouldShowRemoveAd() ? BluePrizeBox : RedPrizeBox);
}

// The index picks the same entry in both lists: index 1 shows the second graphic of each and hides
// the others. Above EVENT_OFFER_LAST_PACK no pack is left, and the button goes away.
void StateHome::UpdateEventOfferAvailable() {
    const int index = StateEventOffer::EventOfferIndex();
    if (index > EVENT_OFFER_LAST_PACK) {
        HideEventOffer();
        return;
    }
    for (const std::vector<engine::Ref<engine::GameObject>>* graphics : {&HalloweenGraphics, &HalloweenGraphics01}) {
        for (std::size_t i = 0; i < graphics->size(); ++i) {
            SetActive((*graphics)[i].Get(), static_cast<int>(i) == index);
        }
    }
}

void StateHome::HideEventOffer() {
    Utility::StopAnimation(LIGHT_EVENT_OFFER);
    SetActive(ButtonEventOffer.Get(), false);
}

void StateHome::UpdateButtonMatchPassPosition() {
    // Looked up once and kept. As long as the button does not exist, each call tries again.
    if (!_rtMatchPassbutton) {
        if (MatchPassButton* button = MatchPassButton::I()) {
            _rtMatchPassbutton = &engine::RectTransform::Of(button->GetGameObject());
        }
    }
    if (!_rtMatchPassbutton || !ButtonSpecialOffer) return;
    engine::Vector2 position = _rtMatchPassbutton->AnchoredPosition();
    // Sits below the special offer button while that one is shown, and otherwise moves up into its
    // place. The horizontal position stays as it is.
    position.y = IsSpecialOfferShown()
                     ? MATCH_PASS_Y_BELOW_SPECIAL
                     : engine::RectTransform::Of(ButtonSpecialOffer->GetGameObject()).AnchoredPosition().y;
    _rtMatchPassbutton->SetAnchoredPosition(position);
}

void StateHome::UpdateSpecialOffer() {
    SpecialOfferController& offer = *SpecialOfferController::I();
    // Run before the remaining time is read, so the branches below work with the controller's
    // current state.
    offer._Update();
    if (offer.TimeToNextSpecialOffer() > seconds::zero()) {
        SetText(TimeLeft.Get(), FormatSpecialTimeLeft(offer.TimeToNextSpecialOffer()));
    } else if (SpecialOfferController::CanShowSpecial()) {
        // The countdown has run out but an offer may be shown, so a new round begins. The home
        // button and the shop's packs are then refreshed to match it.
        offer.ResetSpecialOffer();
        UpdateSpecialOfferAvailability();
        if (stateShop) stateShop->CheckSpecialPacks();
    } else {
        Utility::StopAnimation(LIGHT_SPECIAL_OFFER);
        SetActive(ButtonSpecialOffer.Get(), false);
    }

    if (!IsActive(ButtonEventOffer.Get())) {
        // The special offer button may have come or gone just above, so the match pass button is
        // lined up again.
        UpdateButtonMatchPassPosition();
        return;
    }
    // Both sides are local times without a zone, so their difference is the time left on the
    // player's own clock.
    const seconds left = endDate - LocalNow();
    SetText(TimeLeftEventOffer.Get(), FormatEventTimeLeft(left));
    // Comes after the text, which has reached all zeros by then. Once hidden, the button fails the
    // activity test above and this part is skipped on later ticks.
    if (left <= seconds::zero()) HideEventOffer();
}

// Opens at most one popup per entry, in order of rank: the match pass first, then on the first
// entry the event or special offer, then the piggy bank.
void StateHome::CheckToShowPopupUpOffer() {
    StateManager* screens = Screens();
    if (!screens) return;
    MatchPassManager* pass = MatchPassManager::I();
    if (pass && pass->CheckToShowMatchPass(count == 0)) return;

    const bool piggyBankDue = !HappenedToday(AutoShowPiggyBank) && PiggyBankController::CanBuy();
    // `count` is 0 on the first entry alone, since OnEnter raises it after this check. A player
    // still on level 0 gets no offer.
    if (GameData::GetCurrentLevel() != 0 && count == 0 && IsSpecialOfferShown()) {
        if (!HappenedToday(AutoShowSpecialOffer)) {
            // The popups read the flags while the opening's first step runs.
            StateSpecialOffer::values.ShouldShowWithoutAnim = true;
            StateEventOffer::values.ShouldShowWithoutAnim = true;
            screens->LoadPopup(StateEventOffer::HasSomeThingToBuy() ? ScreenNames::EVENT_OFFER
                                                                    : ScreenNames::SPECIAL_OFFER);
            // Reset right after the call, so a popup opened later from a button does not inherit
            // the flags.
            StateSpecialOffer::values.ShouldShowWithoutAnim = false;
            StateEventOffer::values.ShouldShowWithoutAnim = false;
        } else if (piggyBankDue) {
            StatePiggyBank::values.ShouldShowWithoutAnim = true;
            screens->LoadPopup(ScreenNames::PIGGY_BANK);
            StatePiggyBank::values.ShouldShowWithoutAnim = false;
        }
        // Leaves even when nothing was opened, which keeps the piggy bank from following an offer
        // on the same entry.
        return;
    }
    if (piggyBankDue) screens->LoadPopup(ScreenNames::PIGGY_BANK);
}

void StateHome::OnPlayClicked() {
    StateManager* screens = Screens();
    if (!screens || screens->IsBusy()) return;
    // With no saved level to resume, the start is left to the booster selection; the two flags
    // tell that popup where it was opened from.
    if (!GameData::HasSaveGame()) {
        StateBoosterSelection::values.IsFromHome = true;
        StateBoosterSelection::values.OpenWhenRestart = false;
        screens->LoadPopup(ScreenNames::BOOSTER_SELECT);
        return;
    }
    screens->EnableShield();
    GameManager* level = SceneLookup::LevelController();
    // The clock is reset before the game screen loads, so no old time is left on it for the
    // resumed level.
    if (ClockController* clock = level ? level->GetClock() : nullptr) clock->_Reset();
    screens->LoadState(ScreenNames::GAME);
    // Captures nothing and looks the controller up again, so it relies neither on this screen nor
    // on the pointer fetched above still being valid after the delay.
    engine::DelayedCall(
        RESTORE_DELAY,
        [] {
            if (GameManager* controller = SceneLookup::LevelController()) controller->OnPlayClicked();
        },
        true);
}

void StateHome::OnShopClicked() { OpenPopup(ScreenNames::SHOP); }

void StateHome::OnSettingClicked() { OpenPopup(ScreenNames::SETTING); }

void StateHome::OnStarChestClicked() {
    // Set before the popup opens, because both chests share it and this flag is what tells them
    // apart.
    StateOpenChest::values.IsStarChest = true;
    OpenPopup(ScreenNames::OPEN_CHEST);
    // The progress is used up as soon as the chest opens. The refresh that follows then locks the
    // button, so the same chest cannot be claimed twice.
    GameData::ResetStarChestProgress();
    UpdateProgressChest();
}

void StateHome::OnLevelChestClicked() {
    StateOpenChest::values.IsStarChest = false;
    OpenPopup(ScreenNames::OPEN_CHEST);
    // Moves on to the next level chest, so the refresh below measures progress against the new
    // goal.
    GameData::OnClaimLevelChest();
    UpdateProgressChest();
}

void StateHome::OnSpecialClicked() { OpenPopup(ScreenNames::SPECIAL_OFFER); }

void StateHome::OnEventClicked() { OpenPopup(ScreenNames::EVENT_OFFER); }

void StateHome::OnPiggyBankClicked() { OpenPopup(ScreenNames::PIGGY_BANK); }

void StateHome::OnLeaderboardClicked() {
    VUzizuzezo::Ads::SessionFlag::values.Enable = false;
    if (!PlatformServices::values.ShowLeaderboardsUI) {
        engine::Log::Warning("No leaderboard service to show");
        return;
    }
    PlatformServices::values.ShowLeaderboardsUI();
}

void StateHome::OnNoAdsBought() {
    // Recorded first, since the special offer refresh at the end picks its bundle by this
    // entitlement.
    VUzizuzezo::Ads::AdsManager::I()->PurchaseRemoveAds();
    // The entitlement changes which special bundle is on and leaves nothing for this button.
    SetActive(ButtonRemoveAd.Get(), false);
    UpdateSpecialOfferAvailability();
}

// Reports the tap to tracking and does nothing else; the effects of a purchase are handled in
// OnNoAdsBought.
void StateHome::OnClickRemoveAdHome() {
    VUzizuzezo::TrackingManager::I()->TrackEvent(REMOVE_AD_EVENT, REMOVE_AD_PARAMETER, std::string(REMOVE_AD_PLACE));
}

void StateHome::OnRatingClicked() {}

// Hours do not roll over into days: 93784 s reads "26:03:04". A negative rest is shown as zero.
std::string StateHome::FormatSpecialTimeLeft(seconds left) {
    const long long total = std::max<long long>(left.count(), 0);
    return TwoDigitGroups({total / SECONDS_PER_HOUR, total % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
                           total % SECONDS_PER_MINUTE});
}

// Puts days in front of the hours: 93784 s reads "01:02:03:04". A negative rest is shown as zero.
std::string StateHome::FormatEventTimeLeft(seconds left) {
    const long long total = std::max<long long>(left.count(), 0);
    return TwoDigitGroups({total / SECONDS_PER_DAY, total % SECONDS_PER_DAY / SECONDS_PER_HOUR,
                           total % SECONDS_PER_HOUR / SECONDS_PER_MINUTE, total % SECONDS_PER_MINUTE});
}

// Adds the zone's offset at this very moment, so a change to or from daylight saving is followed.
// Flooring drops the fraction of a second, so the result can be compared with endDate.
std::chrono::local_seconds StateHome::LocalNow() {
    const engine::WallClock& clock = engine::Engine::Current().Clock();
    const engine::WallClock::TimePoint utc = clock.UtcNow();
    return std::chrono::local_seconds{
        std::chrono::floor<seconds>(utc.time_since_epoch() + clock.LocalOffset(utc))};
}

void StateHome::ResolveSceneReferences() {
    // Searches until the shop is found and keeps it from then on. The cast gives null for a popup
    // of another type, and the next call tries again.
    if (stateShop) return;
    if (StateManager* screens = Screens()) {
        stateShop = dynamic_cast<StateShop*>(screens->FindPopupByName(ScreenNames::SHOP));
    }
}

void StateHome::ReadEventOffer() {
    if (eventOfferRead_) return;
    // Set before the text is looked at, so the configuration is read a single time. An empty or
    // unreadable value leaves the event hidden and is not tried again.
    eventOfferRead_ = true;
    const std::string& offer = FirebaseRemoteConfigMgr::values.eventOffer;
    if (!offer.empty() && StateEventOffer::EventOfferIndex() <= EVENT_OFFER_LAST_PACK) {
        // Takes the text up to the first comma: "A,B" gives "A". Without a comma, find returns
        // npos and the whole text is used.
        const std::string_view firstPiece = std::string_view(offer).substr(0, offer.find(','));
        if (std::optional<std::chrono::local_seconds> end = UsDateParser::Parse(firstPiece)) {
            // Stored before the button is shown, because an active button makes UpdateSpecialOffer
            // count down to this date.
            endDate = *end;
            SetActive(ButtonEventOffer.Get(), true);
            UpdateEventOfferAvailable();
            return;
        }
    }
    HideEventOffer();
}

void StateHome::ApplyTheme() {
    const bool decor = FirebaseRemoteConfigMgr::values.EnableDecor;
    for (UITheme* theme : engine::FindObjectsOfType<UITheme>(true)) {
        theme->SetTheme(decor ? UITheme::THEME_1 : UITheme::THEME_DEFAULT);
    }
    // The argument `true` includes inactive objects. Without it, lights and particles switched off
    // here could not be found again when the decoration is turned back on.
    for (LightAnimation* light : engine::FindObjectsOfType<LightAnimation>(true)) SetActive(light, decor);
    for (UIThemeParticle* particle : engine::FindObjectsOfType<UIThemeParticle>(true)) SetActive(particle, decor);
}
