#include "engine/tween/Punch.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Where swing `i` of `swings` ends, as a multiple of the punch.
float Peak(int i, int swings, float elasticity) {
    if (i <= 0 || i >= swings) return 0.0f;
    float strength = static_cast<float>(swings - i) / static_cast<float>(swings - 1);
    return i % 2 != 0 ? strength : -strength * elasticity;
}

}  // namespace

int PunchSwings(float duration, int vibrato) {
    float swings = std::round(std::max(duration, 0.0f) * static_cast<float>(std::max(vibrato, 1)));
    return std::max(2, static_cast<int>(std::min(swings, 1000.0f)));
}

Vector3 PunchOffset(Vector3 punch, float t, int swings, float elasticity) {
    if (!(t > 0.0f) || t >= 1.0f) return Vector3::Zero();
    swings = std::max(swings, 2);
    elasticity = Mathf::Clamp01(elasticity);
    float position = t * static_cast<float>(swings);
    int swing = std::min(static_cast<int>(position), swings - 1);
    float u = position - static_cast<float>(swing);
    float from = Peak(swing, swings, elasticity);
    float to = Peak(swing + 1, swings, elasticity);
    // Eased within each swing so the motion turns smoothly at every peak.
    float smooth = (1.0f - std::cos(Mathf::PI * u)) * 0.5f;
    return punch * (from + (to - from) * smooth);
}

}  // namespace engine
