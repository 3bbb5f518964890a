// The 3D half of the game scene: the main camera and the light, the floor and the four walls,
// the managers of the play area (selection, walls, catalogue, magnet, pile rig), the match
// effects and the falling rattle, with their references set.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

class GameLogicController;
class GameManager;
class WallManager;

// What the rest of the scene refers to.
struct PlayArea {
    engine::Camera* camera = nullptr;
    GameLogicController* selection = nullptr;
    WallManager* walls = nullptr;
    std::vector<engine::Transform*> wallBodies;
    // World markers the HUD places itself by.
    engine::Transform* boosterMarker = nullptr;
    engine::Transform* comboBarMarker = nullptr;
};

class PlayAreaBuilder {
public:
    PlayAreaBuilder() = delete;

    // Builds the play area into `scene`; `level` receives the pile rig and the outline colour.
    static PlayArea Build(engine::Scene& scene, GameManager& level);

    // The layer collision settings of the game: objects taken out of play touch nothing.
    static void ApplyLayerCollisions();

private:
    static engine::Camera& AddCameraAndLight(engine::Scene& scene);
    static void AddFloor(engine::Scene& scene);
    static std::vector<engine::Transform*> AddWalls(engine::Scene& scene);
    static void AddPileRig(engine::Scene& scene, GameManager& level);
    // The magnet, the match bursts and the tutorial's glow.
    static void AddEffects(engine::Scene& scene);
    static void AddSpawnSounds(engine::Scene& scene);
    static engine::Transform& AddMarker(engine::Scene& scene, const char* name, engine::Vector3 position);
};
