/*
 * Both answers close this popup before loading the booster selection; without a state manager,
 * rating still goes ahead, while declining does nothing.
 */
#include "game/screens/StateRating.h"

#include "game/core/ScreenNames.h"
#include "game/screens/RatingCotroller.h"
#include "game/screens/SceneLookup.h"

void StateRating::OnRateClicked() {
    StateManager* screens = SceneLookup::Screens();
    if (screens) screens->ExitPopUp();
    RatingCotroller::Rate();
    if (screens) screens->LoadPopup(ScreenNames::BOOSTER_SELECT);
}

void StateRating::OnCloseClicked() {
    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    screens->ExitPopUp();
    screens->LoadPopup(ScreenNames::BOOSTER_SELECT);
}
