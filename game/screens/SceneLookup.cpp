/*
 * Finds the game screen through the state machine, null without one.
 */
#include "game/screens/SceneLookup.h"

#include "game/screens/StateGame.h"

StateGame* SceneLookup::GameScreen() {
    StateManager* screens = Screens();
    return screens ? screens->StateGame.Get() : nullptr;
}
