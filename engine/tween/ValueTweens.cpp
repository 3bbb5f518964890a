/*
 * Builds value tweens by wrapping the caller's functions in a ValueDriver and giving it to the
 * current engine's manager, which plays it. The returned handle is for further settings, while the
 * driver belongs to the manager. A delayed call uses the same route without a driver.
 */
#include "engine/tween/ValueTweens.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueDriver.h"

namespace engine {
namespace {

// T is deduced from the std::function types, so getter, setter and end must agree on one value
// type; the overloads below fix it for callers.
template <typename T>
Tween ToValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto driver = std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end);
    return Engine::Current().Tweens().Create(std::move(driver), duration);
}

}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}

Tween DoVirtualFloat(float from, float to, float duration, std::function<void(float)> onValue) {
    // This constructor sets no getter, so Begin leaves the start at `from`. Going from 10 to 20,
    // an eased t of 0.25 passes 10 * 0.75 + 20 * 0.25 = 12.5 to onValue.
    auto driver = std::make_unique<ValueDriver<float>>(from, to, std::move(onValue));
    return Engine::Current().Tweens().Create(std::move(driver), duration);
}

// The tween has zero duration, so the delay supplies all the waiting: with a delay of 2 it
// completes, and calls back, once 2 seconds have passed. With ignoreTimeScale those are unscaled
// seconds.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return Engine::Current()
        .Tweens()
        .Create(nullptr, 0.0f)
        .SetDelay(delay)
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

}  // namespace engine
