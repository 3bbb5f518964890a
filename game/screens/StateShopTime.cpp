/*
 * Credits a bought extra-time pack and, on closing, takes this popup down before loading the
 * booster selection in its place.
 */
#include "game/screens/StateShopTime.h"

#include "game/core/ScreenNames.h"
#include "game/data/GameData.h"
#include "game/screens/SceneLookup.h"

void StateShopTime::OnCloseClicked() {
    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    screens->ExitPopUp();
    screens->LoadPopup(ScreenNames::BOOSTER_SELECT);
}

void StateShopTime::Grant() const { GameData::IncreaseTimeBooster(timeQuantity); }
