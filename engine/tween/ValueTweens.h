// Tweens of plain values on the current engine's tween manager: any float, Vector2, Vector3
// or Color through a getter and a setter, virtual floats and delayed calls.
#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// From the getter's value when the tween starts (after its delay) to `end`.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

// A float from `from` to `to`, handed to `onValue` on each update; it has no target.
Tween DoVirtualFloat(float from, float to, float duration, std::function<void(float)> onValue);

// Calls `callback` (as the tween's OnComplete) after `delay` seconds.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

}  // namespace engine
