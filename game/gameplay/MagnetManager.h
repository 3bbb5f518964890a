// The magnet pre-booster: once a level's objects have landed it sweeps in, carries up to five
// triples off the play area on its two arms and sweeps out, then lets play start.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DragableObject;

class MagnetManager : public MonoSingleton<MagnetManager> {
public:
    static constexpr int MAX_KINDS = 5;
    // Five triples; a multiple of three, so every kind keeps whole triples in play.
    static constexpr int MAX_OBJECTS = 15;
    // x of the magnet when it enters, holds and leaves.
    static constexpr float START_X = -6.0f;
    static constexpr float HOLD_X = 0.0f;
    static constexpr float END_X = 6.0f;
    static constexpr float MOVE_DURATION = 0.5f;
    // Seconds between the start of the entry and the start of the exit.
    static constexpr float HOLD_DURATION = 1.0f;
    // Height of the magnet Create builds: above the heap, below the camera.
    static constexpr float MAGNET_HEIGHT = 3.0f;

    // Scene references: the magnet (hidden when idle) and its two arms.
    engine::Ref<engine::GameObject> Magnet;
    engine::Ref<engine::Transform> LeftMagnet;
    engine::Ref<engine::Transform> RightMagnet;

    // Runs the magnet while the selection controller is still spawning; clears its spawning
    // flag when the magnet has left.
    void DoMagnetThing(float delay = 0);
    // Shows or hides the magnet.
    void SetActive(bool isActive);

    // The objects the magnet takes: every object (in list order) of the first MAX_KINDS
    // distinct kinds, kind by kind, stopping at MAX_OBJECTS.
    static std::vector<DragableObject*> ChooseMagnetObjects(const std::vector<DragableObject*>& objects);

    // A manager with its magnet model (hidden, waiting at START_X, MAGNET_HEIGHT over z = 0)
    // on a new object under `parent`, or a scene root without one.
    static MagnetManager& Create(engine::Transform* parent = nullptr);

private:
    // Hangs the taken objects on the arms, alternately right and left.
    void Grab(const std::vector<DragableObject*>& taken);
    // Returns the taken objects to the pool and lets play start.
    void Release(const std::vector<DragableObject*>& taken);
};
