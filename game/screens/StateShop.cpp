/*
 * Runs the coin shop. OnEnter resets the row layout, Update keeps count-downs and reward buttons
 * current while the canvas is enabled, and the purchase handlers credit GameData before starting
 * the coin flight in DoAnimIncreaseGem. The special rows are rearranged by AfterBoughSpecialPack,
 * which rereads what is stored, so a purchase has to be recorded before it runs. Free and video
 * coins are limited by event times kept under their keys, with a daily counter on top for videos.
 * OnExit passes the changed balance and counts on to the other screens.
 */
#include "game/screens/StateShop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/data/StoredCounter.h"
#include "game/gameplay/LightEffectNoLoop.h"
#include "game/levels/Constant.h"
#include "game/meta/RemoveAdButtonController.h"
#include "game/meta/SpecialOfferController.h"
#include "game/screens/CoinBurst.h"
#include "game/screens/CoinPart.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/ShopBundle.h"
#include "game/screens/ShopPack.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateHome.h"
#include "game/screens/StateTimeUp.h"
#include "game/services/TrackingManager.h"

namespace {

using Ads = VUzizuzezo::Ads::AdsManager;
namespace prefs = engine::PlayerPrefs;

// Stored under BEGINNER_KEY when the beginner bundle is bought; another value reads as not taken.
constexpr int BEGINNER_TAKEN = 1;

StateManager* Screens() { return SceneLookup::Screens(); }

StateHome* Home() {
    StateManager* screens = Screens();
    return screens ? screens->StateHome.Get() : nullptr;
}

// Turns a missing row into a missing object, so the helpers below skip scene references that were
// left empty.
engine::GameObject* ObjectOf(const engine::Component* row) { return row ? &row->GetGameObject() : nullptr; }

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Component* row, bool active) { SetActive(ObjectOf(row), active); }

bool IsActive(const engine::Component* row) { return row && row->GetGameObject().ActiveSelf(); }

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetSiblingIndex(const engine::Component* row, int index) {
    if (row) row->GetTransform().SetSiblingIndex(index);
}

bool CanvasEnabled(const engine::Canvas* canvas) { return canvas && canvas->Enabled(); }

// "hh:mm:ss" of the hours, minutes and seconds within the day of a span; zero once it is over.
std::string ClockText(TimeFromEventHelper::Ticks span) {
    // Rounds down first and clamps after: half a second past the end becomes -1 and then 0, so no
    // minus sign can reach the text.
    const auto seconds = std::max<long long>(std::chrono::floor<std::chrono::seconds>(span).count(), 0);
    // Whole days are dropped: a span of 90061 seconds is 25 hours, 1 minute and 1 second, and
    // shows as 01:01:01.
    const long long hours = seconds / 3600 % 24;
    const long long minutes = seconds / 60 % 60;
    char text[16] = {};
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds % 60);
    return text;
}

// A new calendar day (UTC) brings the day's advertisements back.
void ForgetYesterdaysVideoCoins() {
    // Called on entry and again from Update, so the allowance also returns when midnight passes
    // with the shop open. Deleting the count leaves the event time alone, so the deletion simply
    // repeats until the next rewarded video stamps the new day.
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(StateShop::VIDEO_COIN_KEY)) {
        prefs::DeleteKey(StateShop::VIDEO_COIN_COUNT);
    }
}

bool BeginnerTaken() { return prefs::GetInt(StateShop::BEGINNER_KEY) == BEGINNER_TAKEN; }

bool AdsRemoved() { return Ads::I()->IsAdsRemoved(); }

// The home screen's special offer entry is showing; a scene without one leaves the decision to
// the controller alone.
bool HomeOffersSpecial() {
    // With no home entry to ask, answers true, so that CanShowSpecial alone decides in
    // CheckSpecialPacks.
    StateHome* home = Home();
    if (!home || !home->ButtonSpecialOffer) return true;
    return home->ButtonSpecialOffer->GetGameObject().ActiveSelf();
}

void ShowBundle(ShopBundle* row, int coin, int hint, int freeze) {
    if (row) row->UpdateUI(coin, hint, freeze);
}

void ShowPack(ShopPack* row, int coin) {
    if (row) row->UpdateUI(coin);
}

void TrackClick(const std::string& name) { VUzizuzezo::TrackingManager::I()->TrackEvent("clickButton", "name", name); }

}  // namespace

void StateShop::Start() {
    ShowBundle(SpecialBeginner.Get(), Constant::BEGINNER_COIN, Constant::BEGINNER_HINT, Constant::BEGINNER_FREEZE);
    ShowBundle(Master.Get(), Constant::MASTER_COIN, Constant::MASTER_HINT, Constant::MASTER_FREEZE);
    ShowBundle(Super.Get(), Constant::SUPER_COIN, Constant::SUPER_HINT, Constant::SUPER_FREEZE);
    ShowBundle(Mega.Get(), Constant::MEGA_COIN, Constant::MEGA_HINT, Constant::MEGA_FREEZE);
    ShowBundle(Giant.Get(), Constant::GIANT_COIN, Constant::GIANT_HINT, Constant::GIANT_FREEZE);
    ShowBundle(Legend.Get(), Constant::LEGEND_COIN, Constant::LEGEND_HINT, Constant::LEGEND_FREEZE);
    ShowPack(Pack1.Get(), Constant::PACK1_COIN);
    ShowPack(Pack2.Get(), Constant::PACK2_COIN);
    ShowPack(Pack3.Get(), Constant::PACK3_COIN);
    ShowPack(Pack4.Get(), Constant::PACK4_COIN);
    ShowPack(Pack5.Get(), Constant::PACK5_COIN);
    ShowPack(Pack6.Get(), Constant::PACK6_COIN);
    // A list filled in the scene is kept as it is. The search runs once, so coin widgets created
    // later are not among those OnExit refreshes.
    if (CoinParts.empty()) {
        for (CoinPart* part : engine::FindObjectsOfType<CoinPart>(true)) CoinParts.emplace_back(part);
    }
}

void StateShop::Update() {
    // Nothing below is worth refreshing while the shop's canvas is off.
    if (!CanvasEnabled(ScreenCanvas())) return;
    StateHome* home = Home();
    // The count-down is copied as text from the home screen instead of being worked out again, so
    // both show the same time. Without a home screen the copies keep their last text.
    if (const engine::Text* source = home ? home->TimeLeft.Get() : nullptr) {
        for (const engine::Ref<engine::Text>& copy : TimeLefts) SetText(copy.Get(), source->GetText());
    }
    // Has to come before UpdateVideoCoins, which turns the button off again when the day's
    // allowance is used up, even if an advertisement is ready.
    SetInteractable(VideoReward.Get(), Ads::I()->IsRewardAvailable());
    UpdateFreeCoins();
    UpdateVideoCoins();
}

void StateShop::OnEnter(bool isAnim) {
    RemoveAdButtonController::I()->OnOpenShop();
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
    Ads::I()->HideBanner();
    GameState::OnEnter(isAnim);
    // Unlike other popups the shop hides what lies beneath it.
    ExtensionMethods::SetAlpha(background.Get(), 1.0f);
    // Undoes an earlier OnMoreClicked: the extra rows are hidden, the video row returns to its
    // usual place and the button for more offers comes back.
    for (const engine::Ref<engine::GameObject>& row : DisableOnEnterObjects) SetActive(row.Get(), false);
    SetSiblingIndex(PackVideo.Get(), VIDEO_ROW_INDEX);
    SetActive(ButtonMoreOffers.Get(), true);
    SetText(CoinValue.Get(), std::to_string(GameData::GetGem()));
    // Must precede the count, or the first visit of a new day would show what was left yesterday.
    ForgetYesterdaysVideoCoins();
    ShowVideoCoinCount();
    CheckSpecialPacks();
    // Only scroll handling may follow this return; a step added below it would be skipped in a
    // scene without a scroll view.
    if (!Scroll) return;
    // Ends a fling left from the last visit, which could otherwise carry the list away from the
    // top after the reset.
    Scroll->StopMovement();
    if (engine::RectTransform* content = Scroll->Content()) content->SetAnchoredPosition({0.0f, 0.0f});
    Scroll->SetVerticalNormalizedPosition(1.0f);
    // The short list stays fixed until OnMoreClicked reveals the extra rows and unlocks scrolling.
    Scroll->SetVertical(false);
}

void StateShop::OnExit(bool isAnim) {
    // Coins may have been gained here, so the coin widgets elsewhere read the balance again.
    for (const engine::Ref<CoinPart>& part : CoinParts) {
        if (part) part->UpdateCoinText();
    }
    RemoveAdButtonController::I()->EnterHome();
    StateManager* screens = Screens();
    StateTimeUp* timeUp = screens ? screens->StateTimeUp.Get() : nullptr;
    // The banner hidden in OnEnter comes back, except when the time-up popup is still showing
    // beneath the shop.
    if (!timeUp || !CanvasEnabled(timeUp->ScreenCanvas())) Ads::I()->ShowBanner();
    // The time-up popup shares the daily video count, which may have dropped during this visit.
    if (timeUp) timeUp->UpdateVideoCoinCount();
    if (screens && screens->StateGame) screens->StateGame->UpdateBoosterUI();
    if (_canvasGroup) engine::DoFade(*_canvasGroup, 0.0f, durationOut);
    GameState::OnExit(isAnim);
    StateHome* home = Home();
    // The offer entry is refreshed just when the home screen is really on display; the shop can
    // also be closed over a level.
    if (home && home->GetGameObject().ActiveInHierarchy() && CanvasEnabled(home->ScreenCanvas())) {
        home->UpdateSpecialOfferAvailability();
    }
}

void StateShop::CheckSpecialPacks() {
    // While an offer runs, exactly one of the two special rows is turned on and Super is left as
    // it was. Otherwise both are hidden and Super is turned on in their place.
    if (SpecialOfferController::CanShowSpecial() && HomeOffersSpecial()) {
        const bool noAds = SpecialOfferController::ShouldShowRemoveAd();
        SetActive(SpecialNoAds.Get(), noAds);
        SetActive(SpecialBeginner.Get(), !noAds);
        return;
    }
    SetActive(SpecialBeginner.Get(), false);
    SetActive(SpecialNoAds.Get(), false);
    SetActive(Super.Get(), true);
}

void StateShop::AfterBoughSpecialPack() {
    // Reads the stored flag, not which row was tapped, so OnBoughtBeginner has to write it before
    // the coin flight ends.
    if (BeginnerTaken()) {
        SetActive(SpecialBeginner.Get(), false);
        SetActive(Super.Get(), true);
    }
    if (!AdsRemoved()) return;
    SetActive(SpecialNoAds.Get(), false);
    SetActive(NoAd.Get(), false);
    // Super stands in for the special rows, so it waits while the beginner row is still on offer.
    // Buying no-ads with that row open removes the no-ads rows and leaves Super unchanged.
    if (!IsActive(SpecialBeginner.Get())) SetActive(Super.Get(), true);
}

void StateShop::OnFreeClicked() {
    TakeCoins(Constant::FREE_COIN);
    // Starts the six-hour wait; UpdateFreeCoins sees it at the next Update and turns the button
    // off.
    TimeFromEventHelper::OnEventExecute(FREE_COIN_KEY);
}

void StateShop::OnVideoClicked() {
    // The advertisement may answer after the shop is gone. The Ref can be tested at that point,
    // which a captured plain pointer could not.
    const engine::Ref<StateShop> self(this);
    Ads::I()->ShowRewardVideo(
        [self](bool rewarded) {
            if (self) self->OnVideoRewarded(rewarded);
        },
        VIDEO_PLACEMENT);
}

void StateShop::OnVideoRewarded(bool rewarded) {
    // An advertisement that ends without a reward costs nothing from the daily allowance.
    if (!rewarded) return;
    TakeCoins(Constant::VIDEO_COIN);
    // The time stamp belongs with the count below: without it the next Update would still see a
    // past day and delete the count just added.
    TimeFromEventHelper::OnEventExecute(VIDEO_COIN_KEY);
    StoredCounter::Increase(VIDEO_COIN_COUNT, 0, 0);
    ShowVideoCoinCount();
}

void StateShop::OnMoreClicked() {
    for (const engine::Ref<engine::GameObject>& row : DisableOnEnterObjects) SetActive(row.Get(), true);
    // Comes after the loop because the loop may have turned the no-ads row on. That row is
    // pointless once ads are removed, and a duplicate while the special no-ads bundle shows;
    // without it the video row moves up from 9 to 8.
    if (AdsRemoved() || IsActive(SpecialNoAds.Get())) {
        SetActive(NoAd.Get(), false);
        SetSiblingIndex(PackVideo.Get(), VIDEO_ROW_INDEX_WITHOUT_NO_ADS);
    } else {
        SetSiblingIndex(PackVideo.Get(), VIDEO_ROW_INDEX);
    }
    SetActive(ButtonMoreOffers.Get(), false);
    if (Scroll) Scroll->SetVertical(true);
}

void StateShop::OnCloseClicked() {
    if (StateManager* screens = Screens()) screens->ExitPopUp();
}

void StateShop::OnClickRemoveAdShop() { TrackClick("removeAdShop"); }

void StateShop::OnClickRemoveAdSpecialShop() { TrackClick("removeAdSpecialShop"); }

void StateShop::OnBoughtBeginner() {
    GameData::IncreaseGem(Constant::BEGINNER_COIN);
    GameData::IncreaseHint(Constant::BEGINNER_HINT);
    GameData::IncreaseFreeze(Constant::BEGINNER_FREEZE);
    GameData::IncreaseMagnet(Constant::BEGINNER_HINT);
    GameData::IncreaseTimeBooster(Constant::BEGINNER_FREEZE);
    // Written before the animation starts, since AfterBoughSpecialPack reads it at the end of the
    // flight to retire the beginner row.
    prefs::SetInt(BEGINNER_KEY, BEGINNER_TAKEN);
    VUzizuzezo::TrackingManager::I()->TrackEvent("boughtBeginnerSpecial", "location", std::string("sceneShop"));
    SpecialOfferController::I()->ResetSpecialOffer();
    PlayCoinAnimation(Constant::BEGINNER_COIN, true);
}

void StateShop::OnBoughtSpecialNoAds() {
    GameData::IncreaseGem(Constant::SPECIAL_COIN);
    // Done before the flight, at whose end AfterBoughSpecialPack asks whether ads are removed.
    Ads::I()->PurchaseRemoveAds();
    SpecialOfferController::I()->ResetSpecialOffer();
    PlayCoinAnimation(Constant::SPECIAL_COIN, true);
}

void StateShop::OnBoughtNoAds() {
    Ads::I()->PurchaseRemoveAds();
    SpecialOfferController::I()->ResetSpecialOffer();
    // No coins are granted here, so there is no flight to wait for and the rows change at once.
    AfterBoughSpecialPack();
}

void StateShop::OnBoughtMaster() { TakeBundle(Constant::MASTER_COIN, Constant::MASTER_HINT, Constant::MASTER_FREEZE); }

void StateShop::OnBoughtSuper() { TakeBundle(Constant::SUPER_COIN, Constant::SUPER_HINT, Constant::SUPER_FREEZE); }

void StateShop::OnBoughtMega() { TakeBundle(Constant::MEGA_COIN, Constant::MEGA_HINT, Constant::MEGA_FREEZE); }

void StateShop::OnBoughtGiant() { TakeBundle(Constant::GIANT_COIN, Constant::GIANT_HINT, Constant::GIANT_FREEZE); }

void StateShop::OnBoughtLegendary() {
    TakeBundle(Constant::LEGEND_COIN, Constant::LEGEND_HINT, Constant::LEGEND_FREEZE);
}

void StateShop::OnBoughtPack01() { TakeCoins(Constant::PACK1_COIN); }

void StateShop::OnBoughtPack02() { TakeCoins(Constant::PACK2_COIN); }

void StateShop::OnBoughtPack03() { TakeCoins(Constant::PACK3_COIN); }

void StateShop::OnBoughtPack04() { TakeCoins(Constant::PACK4_COIN); }

void StateShop::OnBoughtPack05() { TakeCoins(Constant::PACK5_COIN); }

void StateShop::OnBoughtPack06() { TakeCoins(Constant::PACK6_COIN); }

int StateShop::VideoCoinsLeft() {
    // The counter holds videos taken, not videos left, so deleting it restores the full allowance.
    return Constant::VIDEO_COIN_PER_DAY - StoredCounter::Read(VIDEO_COIN_COUNT, 0, 0, Constant::VIDEO_COIN_PER_DAY);
}

void StateShop::TakeBundle(int coin, int hint, int freeze) {
    GameData::IncreaseGem(coin);
    GameData::IncreaseHint(hint);
    GameData::IncreaseFreeze(freeze);
    // Magnets and time boosters have no amounts of their own: they follow hint and freeze. A
    // bundle with hint 2 and freeze 3 grants 2 hints, 2 magnets, 3 freezes and 3 time boosters.
    // OnBoughtBeginner pairs them the same way.
    GameData::IncreaseMagnet(hint);
    GameData::IncreaseTimeBooster(freeze);
    PlayCoinAnimation(coin, false);
}

void StateShop::TakeCoins(int coin) {
    GameData::IncreaseGem(coin);
    PlayCoinAnimation(coin, false);
}

void StateShop::PlayCoinAnimation(int volume, bool isFromSpecial) {
    // The callers have credited the coins by now, so volume serves the flight and must match the
    // amount they granted.
    StartCoroutine(DoAnimIncreaseGem(volume, isFromSpecial));
}

engine::Coroutine StateShop::DoAnimIncreaseGem(int volume, bool isFromSpecial) {
    // The burst starts from the moving panel, or from the shop's own transform when the scene has
    // no panel.
    engine::Transform* centre = moveablePanel ? &moveablePanel->GetTransform() : &GetTransform();
    co_await CoinBurst::PayOut(CoinTemplate.get(), centre, Coin.Get(), CoinValue.Get(), volume);
    // Waits for the payout to finish, so the bought row does not vanish while its coins are still
    // flying.
    if (isFromSpecial) AfterBoughSpecialPack();
    for (const engine::Ref<LightEffectNoLoop>& sparkle : CoinShiny) {
        if (sparkle) sparkle->DoAnim();
    }
}

void StateShop::UpdateFreeCoins() {
    using namespace std::chrono;
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(FREE_COIN_KEY, FREE_COIN_HOURS)) {
        SetInteractable(FreeReward.Get(), true);
        SetText(FreeCoinTimeText.Get(), FREE_TEXT);
        return;
    }
    SetInteractable(FreeReward.Get(), false);
    const TimeFromEventHelper::Ticks wait = hours{FREE_COIN_HOURS};
    // Wait minus time passed: 2 hours 30 minutes after the last free coins the text reads
    // 03:30:00.
    SetText(FreeCoinTimeText.Get(), ClockText(wait - TimeFromEventHelper::TimeFromEvent(FREE_COIN_KEY)));
}

void StateShop::UpdateVideoCoins() {
    ForgetYesterdaysVideoCoins();
    const bool left = VideoCoinsLeft() > 0;
    SetActive(VideoBadge.Get(), left);
    SetActive(VideoImage.Get(), left);
    // The clock and the badge exclude each other: the badge and icon show while videos are left,
    // the clock once none are.
    SetActive(VideoTimeText ? &VideoTimeText->GetGameObject() : nullptr, !left);
    if (left) {
        ShowVideoCoinCount();
        return;
    }
    // Overrides the availability Update has just set, so this must stay the later of the two.
    SetInteractable(VideoReward.Get(), false);
    SetText(VideoTimeText.Get(), ClockText(TimeFromEventHelper::TimeToNewDay(VIDEO_COIN_KEY)));
}

void StateShop::ShowVideoCoinCount() { SetText(VideoCoinCount.Get(), std::to_string(VideoCoinsLeft())); }
