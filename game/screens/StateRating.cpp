/*
 * Closes the rating popup and opens the booster selection from either button; the rate button asks
 * for the rating between those steps, even when no screen manager is found.
 */
#include "game/screens/StateRating.h"

#include "game/screens/RatingCotroller.h"
#include "game/screens/SceneLookup.h"

void StateRating::OnRateClicked() {
    StateManager* screens = SceneLookup::Screens();
    if (screens) screens->ExitPopUp();
    RatingCotroller::Rate();
    if (screens) screens->LoadPopup(BOOSTER_SELECTION);
}

void StateRating::OnCloseClicked() {
    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    screens->ExitPopUp();
    screens->LoadPopup(BOOSTER_SELECTION);
}
