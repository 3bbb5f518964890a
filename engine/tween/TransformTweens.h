// Tween shortcuts for transforms on the current engine's tween manager. Each targets the
// transform (kill or pause them by it) and dies quietly with its object.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Punch.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class RotateMode : std::uint8_t {
    // Each Euler angle takes the shortest way round.
    Fast,
    // Angles are tweened as given, so 0 to 720 spins twice.
    FastBeyond360,
};

Tween DoMove(Transform& transform, Vector3 end, float duration);
Tween DoLocalMove(Transform& transform, Vector3 end, float duration);
// One world axis; the other two keep whatever they are at each update.
Tween DoMoveX(Transform& transform, float end, float duration);
Tween DoMoveY(Transform& transform, float end, float duration);
Tween DoMoveZ(Transform& transform, float end, float duration);
Tween DoLocalMoveX(Transform& transform, float end, float duration);
Tween DoLocalMoveY(Transform& transform, float end, float duration);
Tween DoLocalMoveZ(Transform& transform, float end, float duration);

// Local scale.
Tween DoScale(Transform& transform, Vector3 end, float duration);
Tween DoScale(Transform& transform, float end, float duration);

// World and local Euler angles in degrees.
Tween DoRotate(Transform& transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween DoLocalRotate(Transform& transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);

// Along a Catmull-Rom spline from the current position through `waypoints`, at constant
// speed. With SetRelative the waypoints are offsets from the start.
Tween DoPath(Transform& transform, std::vector<Vector3> waypoints, float duration);
Tween DoLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration);

// Punches of the local position, local scale and local Euler angles; they end exactly where
// they started. `vibrato`: swings per second; `elasticity` 0..1: how far the swings back go
// past the start.
Tween DoPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = DEFAULT_PUNCH_VIBRATO,
                      float elasticity = DEFAULT_PUNCH_ELASTICITY);
Tween DoPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = DEFAULT_PUNCH_VIBRATO,
                   float elasticity = DEFAULT_PUNCH_ELASTICITY);
Tween DoPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = DEFAULT_PUNCH_VIBRATO,
                      float elasticity = DEFAULT_PUNCH_ELASTICITY);

}  // namespace engine
