// Connects what the level tells (its events) to the screens of the game scene: the in-game
// screen shows matches, stars and the boosters and keeps its part of the in-level save; the
// state machine opens the popups the level asks for and shields the screens once it is cleared.
// A screen destroyed before the level simply stops listening.
#pragma once

class GameManager;
class StateManager;

namespace LevelScreenLinks {

void Connect(GameManager& level, StateManager& screens);

}  // namespace LevelScreenLinks
