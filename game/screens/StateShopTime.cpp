/*
 * Adds three extra-time boosters per purchase and reloads the booster selection once this popup
 * has been exited.
 */
#include "game/screens/StateShopTime.h"

#include "game/data/GameData.h"
#include "game/screens/SceneLookup.h"

void StateShopTime::OnCloseClicked() {
    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    screens->ExitPopUp();
    screens->LoadPopup("StateBoosterSelect");
}

void StateShopTime::Grant() const { GameData::IncreaseTimeBooster(timeQuantity); }
