// Builds the in-game screen's heads-up display under a canvas and wires every scene reference
// of the screen, the level clock and the combo bar to it, so a scene only has to call it. The
// look follows the game's UI kit (UiStyle, UiIcons); the layout values live in the .cpp.
#pragma once

namespace engine {
class Canvas;
}  // namespace engine

class ClockController;
class ComboBar;
class StateGame;

struct StateGameUi {
    StateGame* screen = nullptr;
    ClockController* clock = nullptr;
    ComboBar* comboBar = nullptr;
};

// Puts the screen on the canvas's object (named "Game", the state's name; the screen is added
// unless it is there already) and builds the HUD below it for the 1080 x 1920 reference (a
// canvas scaler is added when the canvas has none). The scene still sets the world markers
// worldTransformBooster and worldTransformComboBar, and CameraMain when there is no main camera
// yet. UiIcons must be installed first for the icons to show.
StateGameUi BuildStateGameUi(engine::Canvas& canvas);
