// Starts a level straight away: the profile's level becomes N, the clock is reset, the level
// controller starts the level and the screens switch to the in-game state, as the play path
// through the home screen and the booster selection does. Placed last in a scene, it does so
// before the scene's first frame, once every other component has started.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
}  // namespace engine

class LevelLauncher : public engine::Component {
public:
    explicit LevelLauncher(int levelToStart) : level(levelToStart) {}

    // The 0-based level to start; 0 is the tutorial.
    int level = 0;

    void Start() override;

    static void StartLevel(int level);
    // Adds a launcher for `level` as the scene's last root object.
    static LevelLauncher& AddTo(engine::Scene& scene, int level);
};
