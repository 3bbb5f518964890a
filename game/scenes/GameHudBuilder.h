// The in-game canvas (the state "Game") and the gameplay components that live on or beside
// it: the touch surface of the play area, the HUD with the clock, the combo bar and the
// booster buttons, the tray, the tutorials' panels and hands, and the frost of a freeze.
#pragma once

#include "game/scenes/PlayAreaBuilder.h"

namespace engine {
class Scene;
class SafeAreaPanel;
}  // namespace engine

class ClockController;
class StateGame;

struct GameHud {
    StateGame* screen = nullptr;
    ClockController* clock = nullptr;
    engine::SafeAreaPanel* safeArea = nullptr;
};

class GameHudBuilder {
public:
    GameHudBuilder() = delete;

    static constexpr const char* TOUCH_SURFACE_NAME = "PlayAreaTouch";

    static GameHud Build(engine::Scene& scene, const PlayArea& area);
};
