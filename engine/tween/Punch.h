// The shape of a punch: a kick towards the punch vector that swings back and forth with
// decaying strength and settles exactly where it started.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

inline constexpr int DEFAULT_PUNCH_VIBRATO = 10;
inline constexpr float DEFAULT_PUNCH_ELASTICITY = 1.0f;

// Swings in a punch of `duration` seconds at `vibrato` swings per second (at least two).
int PunchSwings(float duration, int vibrato);

// Offset from the start at progress `t` in [0, 1]. The first swing reaches `punch`; each
// following swing is weaker, and the swings back go past the start by `elasticity` (0..1) of
// their strength: 1 swings fully through, 0 stops at the start.
Vector3 PunchOffset(Vector3 punch, float t, int swings, float elasticity);

}  // namespace engine
