// The game scene: everything a level is played in, with the references between its parts, as
// its editor file would hold them. The level controller is its first object so it wakes first;
// the screens come last.
#pragma once

#include <optional>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

class StateManager;

class GameScene {
public:
    GameScene() = delete;

    static constexpr const char* NAME = "GamePlay";

    // Starts from the scene's own defaults (SettableValues::ResetForGameScene) and returns the
    // scene's state machine.
    static StateManager& Build(engine::Scene& scene);
    // Registers the scene under NAME; with `startLevel` it starts that level before its first
    // frame instead of waiting on the home screen.
    static void Register(engine::SceneManager& scenes, std::optional<int> startLevel = std::nullopt);
};
