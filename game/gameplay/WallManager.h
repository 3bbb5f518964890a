// Measures the play area (the part of the floor the screen shows) from the main camera and the
// safe area, moves the four walls to its edges and hands out the edges and random points inside
// them. The camera looks straight down on the x-z plane, centred over the origin; screen right
// is +x and screen up is +z.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class WallManager : public MonoSingleton<WallManager> {
public:
    static constexpr float DEFAULT_SIDE_OFFSET = -2.55f;
    // Aspect of the reference 9:16 screen.
    static constexpr float REFERENCE_ASPECT = 0.5625f;

    // Scene references.
    engine::Ref<engine::Camera> CameraMain;
    engine::Ref<engine::Transform> TopBoundary;
    engine::Ref<engine::Transform> BotBoundary;
    engine::Ref<engine::Transform> LeftBoundary;
    engine::Ref<engine::Transform> RightBoundary;
    // World point under the screen's top-right corner: x half the visible width, z half the depth.
    engine::Vector3 screenBounds;
    // World point under (screen width, top of the safe-area panel); z marks the safe top.
    engine::Vector3 screenBoundsSafeArea;
    // Negative puts the wall outside the visible edge; the scene may replace the defaults.
    float leftOffset = DEFAULT_SIDE_OFFSET;
    float rightOffset = DEFAULT_SIDE_OFFSET;
    // (width / height) / REFERENCE_ASPECT from construction, capped at 1 in Awake.
    float ratioScale = 1.0f;

    WallManager();

    engine::Vector3 ScreenBounds() const { return screenBounds; }
    engine::Vector3 ScreenBoundsSafeArea() const { return screenBoundsSafeArea; }
    float RatioScale() const { return ratioScale; }

    void Awake() override;

    // Measures screenBounds and screenBoundsSafeArea (before the first frame).
    void Init();
    // Moves the walls to the limits.
    void UpdateBoundsObject();
    // z of the top and bottom walls, x of the left and right walls.
    float TopLimit() const;
    float BotLimit() const;
    float LeftLimit() const;
    float RightLimit() const;
    // A spawn point; the x range narrows slightly with each object number.
    engine::Vector3 RandomPosInBounce(int idx = 0) const;
    // A rescue point.
    engine::Vector3 GetRandomPosInBound(int index) const;

private:
    // The scene's camera, else the main camera.
    engine::Camera* ActiveCamera() const;
};
