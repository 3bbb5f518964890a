/*
 * Credits a bought magnet pack and, on closing, swaps this popup for the booster selection;
 * closing does nothing without a state manager.
 */
#include "game/screens/StateShopMagnet.h"

#include "game/core/ScreenNames.h"
#include "game/data/GameData.h"
#include "game/screens/SceneLookup.h"

void StateShopMagnet::OnCloseClicked() {
    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    screens->ExitPopUp();
    screens->LoadPopup(ScreenNames::BOOSTER_SELECT);
}

void StateShopMagnet::Grant() const { GameData::IncreaseMagnet(magnetQuantity); }
