/*
 * Fixes the order of a booster purchase, while the subclasses supply price, item name, grant and
 * way of closing. Taps that cannot be paid for lead to the coin shop and leave the purchase open
 * for another try.
 */
#include "game/screens/StateShopBooster.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ScreenNames.h"
#include "game/data/GameData.h"
#include "game/screens/CoinPart.h"
#include "game/screens/SceneLookup.h"
#include "game/services/TrackingManager.h"

void StateShopBooster::OnEnter(bool isAnim) {
    if (TextPrice) TextPrice->SetText(std::to_string(Price()));
    if (CoinPart) CoinPart->UpdateCoinText();
    callOnce = false;
    GameState::OnEnter(isAnim);
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
}

void StateShopBooster::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    if (_canvasGroup) engine::DoFade(*_canvasGroup, 0.0f, durationOut);
}

void StateShopBooster::OnKeyBack() {}

void StateShopBooster::OnBuyClicked() {
    // Paid already: the coin shop must not open now, nor a second payment go through.
    if (callOnce) return;
    // Read once, so the check, the charge, the spending record and the count-down agree on one
    // amount.
    const int price = Price();
    if (GameData::GetGem() < price) {
        if (StateManager* screens = SceneLookup::Screens()) screens->LoadPopup(ScreenNames::SHOP);
        return;
    }
    callOnce = true;
    SetTakesTaps(false);
    // TracksBeforeGrant picks the side of the grant; either way the event goes out once.
    if (TracksBeforeGrant()) TrackPurchase();
    Grant();
    GameData::IncreaseGem(-price, ItemName());
    ::CoinPart::RecordSpending(ItemName(), price);
    if (!TracksBeforeGrant()) TrackPurchase();
    if (!CoinPart) {
        OnCloseClicked();
        return;
    }
    // The balance is already reduced; closing waits for the widget's callback, so this shop must
    // still exist then.
    CoinPart->IncreaseGemAndCallAction(-price, [this] { OnCloseClicked(); });
}

void StateShopBooster::TrackPurchase() const {
    VUzizuzezo::TrackingManager& tracking = *VUzizuzezo::TrackingManager::I();
    tracking.TrackEvent(ItemName());
    if (TracksLimited()) tracking.TrackLimitedEvent(ItemName());
}
