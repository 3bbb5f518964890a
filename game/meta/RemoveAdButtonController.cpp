/*
 * Switches the offer buttons to match the screen being entered. Each entry point shows its own
 * no-ads buttons if the entitlement is not held, then hides those of the other screens.
 */
#include "game/meta/RemoveAdButtonController.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"

namespace {

using Buttons = std::initializer_list<engine::Ref<engine::GameObject>>;

void SetActive(Buttons buttons, bool active) {
    for (const engine::Ref<engine::GameObject>& button : buttons) {
        // Buttons are optional, so an empty reference is skipped.
        if (button) button->SetActive(active);
    }
}

// The no-ads buttons of the screen in front, unless the entitlement is already held.
void ShowNoAds(Buttons buttons) {
    // The entitlement is asked on every call, so a purchase shows at the next screen change.
    SetActive(buttons, !VUzizuzezo::Ads::AdsManager::I()->IsAdsRemoved());
}

}  // namespace

void RemoveAdButtonController::EnterHome() {
    ShowNoAds({removeHome});
    SetActive({removeShop, removeShopSpecial, removeSpecialState}, false);
}

void RemoveAdButtonController::OnOpenShop() {
    ShowNoAds({removeShop, removeShopSpecial});
    // Shown whether or not the entitlement is held.
    SetActive({specialShop}, true);
    SetActive({removeHome, removeSpecialState, specialSpecialState}, false);
}

void RemoveAdButtonController::OnOpenSpecialOffer() {
    ShowNoAds({removeSpecialState});
    SetActive({specialSpecialState}, true);
    SetActive({removeHome, removeShop, removeShopSpecial, specialShop}, false);
}
