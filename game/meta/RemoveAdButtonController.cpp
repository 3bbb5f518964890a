#include "game/meta/RemoveAdButtonController.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"

namespace {

void SetActive(std::initializer_list<engine::GameObject*> buttons, bool active) {
    for (engine::GameObject* button : buttons) {
        if (button) button->SetActive(active);
    }
}

// The no-ads buttons of the screen in front, unless the entitlement is already held.
void ShowNoAds(std::initializer_list<engine::GameObject*> buttons) {
    SetActive(buttons, !VUzizuzezo::Ads::AdsManager::I()->IsAdsRemoved());
}

}  // namespace

void RemoveAdButtonController::EnterHome() {
    ShowNoAds({removeHome});
    SetActive({removeShop, removeShopSpecial, removeSpecialState}, false);
}

void RemoveAdButtonController::OnOpenShop() {
    ShowNoAds({removeShop, removeShopSpecial});
    SetActive({specialShop}, true);
    SetActive({removeHome, removeSpecialState, specialSpecialState}, false);
}

void RemoveAdButtonController::OnOpenSpecialOffer() {
    ShowNoAds({removeSpecialState});
    SetActive({specialSpecialState}, true);
    SetActive({removeHome, removeShop, removeShopSpecial, specialShop}, false);
}
