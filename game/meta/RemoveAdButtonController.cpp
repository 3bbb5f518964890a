/*
 * Turns groups of offer buttons on or off when the home screen, the shop or the special offer
 * opens; each method switches on its own group, then switches off buttons of the other screens.
 */
#include "game/meta/RemoveAdButtonController.h"

#include <initializer_list>

#include "engine/core/GameObject.h"

namespace {

// Null entries are skipped, so a scene may leave buttons unassigned.
void SetActive(std::initializer_list<engine::GameObject*> buttons, bool active) {
    for (engine::GameObject* button : buttons) {
        if (button) button->SetActive(active);
    }
}

}  // namespace

void RemoveAdButtonController::EnterHome() {
    SetActive({removeHome}, true);
    SetActive({removeShop, removeShopSpecial, removeSpecialState}, false);
}

void RemoveAdButtonController::OnOpenShop() {
    SetActive({removeShop, removeShopSpecial, specialShop}, true);
    SetActive({removeHome, removeSpecialState, specialSpecialState}, false);
}

void RemoveAdButtonController::OnOpenSpecialOffer() {
    SetActive({removeSpecialState, specialSpecialState}, true);
    SetActive({removeHome, removeShop, removeShopSpecial, specialShop}, false);
}
