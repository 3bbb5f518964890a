/*
 * Presents one of two bundles, chosen on entry by SpecialOfferController::ShouldShowRemoveAd, and
 * grants its content when bought. The same answer switches the two content parts and picks the
 * picture, so they agree. Both purchases record what was bought before PayCoins runs, because
 * PayCoins also refreshes the offer's availability on the home screen. While the popup is visible
 * its count-down is copied from the home screen, which keeps the time.
 */
#include "game/meta/StateSpecialOffer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/levels/Constant.h"
#include "game/meta/RemoveAdButtonController.h"
#include "game/meta/SpecialOfferController.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateHome.h"
#include "game/screens/StateShop.h"
#include "game/services/TrackingManager.h"

namespace {

StateHome* Home() {
    StateManager* screens = SceneLookup::Screens();
    return screens ? screens->StateHome.Get() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The bundle's coins fly into the home screen's balance; without one they are simply added.
void PayCoins(int coins) {
    StateHome* home = Home();
    if (!home) {
        GameData::IncreaseGem(coins);
        return;
    }
    home->DoAnimIncreaseGem(coins);
    home->UpdateSpecialOfferAvailability();
}

}  // namespace

void StateSpecialOffer::OnEnter(bool) {
    TimeFromEventHelper::OnEventExecute(StateHome::AutoShowSpecialOffer);
    RemoveAdButtonController::I()->OnOpenSpecialOffer();
    ExtensionMethods::SetAlpha(background.Get(), ENTER_BACKGROUND_ALPHA);
    // The argument of OnEnter is ignored; the flag decides and is cleared at the end, so it
    // affects a single entry.
    const bool animate = !values.ShouldShowWithoutAnim;
    if (_canvasGroup) {
        // The fade in needs a start at 0; without animation the group must be set to 1, since the
        // last exit faded it out.
        _canvasGroup->SetAlpha(animate ? 0.0f : 1.0f);
        if (animate) engine::DoFade(*_canvasGroup, 1.0f, durationIn);
    }
    const bool noAds = SpecialOfferController::ShouldShowRemoveAd();
    SetActive(RemoveAdpart.Get(), noAds);
    SetActive(MicsPart.Get(), !noAds);
    if (ImagePopUp) ImagePopUp->SetSprite(_spritePopups[noAds ? 1 : 0]);
    GameState::OnEnter(animate);
    values.ShouldShowWithoutAnim = false;
}

void StateSpecialOffer::OnExit(bool isAnim) {
    RemoveAdButtonController::I()->EnterHome();
    if (_canvasGroup) engine::DoFade(*_canvasGroup, 0.0f, durationOut);
    GameState::OnExit(isAnim);
}

void StateSpecialOffer::Update() {
    engine::Canvas* canvas = ScreenCanvas();
    // Nothing is copied while the canvas is switched off.
    if (!canvas || !canvas->Enabled() || !TimeLeft) return;
    StateHome* home = Home();
    if (home && home->TimeLeft) TimeLeft->SetText(home->TimeLeft->GetText());
}

void StateSpecialOffer::OnCloseClick() {
    if (StateManager* screens = SceneLookup::Screens()) screens->ExitPopUp();
}

void StateSpecialOffer::OnBoughtRemoveAdSpecial() {
    OnCloseClick();
    // Ads are removed before the coins are paid, so the refresh in PayCoins comes after the
    // purchase is registered.
    VUzizuzezo::Ads::AdsManager::I()->PurchaseRemoveAds();
    PayCoins(Constant::SPECIAL_COIN);
}

void StateSpecialOffer::OnBoughtMics() {
    VUzizuzezo::TrackingManager::I()->TrackEvent("boughtBeginnerSpecial", "location", std::string("sceneSpecialOffer"));
    // Marks the beginner bundle as taken before PayCoins has the home screen check the offer
    // again.
    engine::PlayerPrefs::SetInt(StateShop::BEGINNER_KEY, 1);
    GameData::IncreaseHint(Constant::BEGINNER_HINT);
    GameData::IncreaseFreeze(Constant::BEGINNER_FREEZE);
    // Magnets share the hint amount and time boosters the freeze amount, so changing either
    // constant changes two rewards.
    GameData::IncreaseMagnet(Constant::BEGINNER_HINT);
    GameData::IncreaseTimeBooster(Constant::BEGINNER_FREEZE);
    PayCoins(Constant::SPECIAL_COIN);
    OnCloseClick();
}

void StateSpecialOffer::OnClickRemove() {
    // Reports the tap and nothing else; the no-ads bundle is granted in OnBoughtRemoveAdSpecial.
    VUzizuzezo::TrackingManager::I()->TrackEvent("clickButton", "name", std::string("removeAdSceneSpecialOffer"));
}
