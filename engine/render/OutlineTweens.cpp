#include "engine/render/OutlineTweens.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueDriver.h"

namespace engine {
namespace {

// The manager stops calling the driver once the outline's slot empties, so the raw pointer
// never outlives the component.
template <typename T, typename Get, typename Set>
Tween Make(Outline& outline, T end, float duration, Get get, Set set) {
    Outline* target = &outline;
    auto driver = std::make_unique<ValueDriver<T>>([target, get] { return get(*target); },
                                                   [target, set](T value) { set(*target, value); }, end);
    return Engine::Current().Tweens().Create(std::move(driver), duration).SetTarget(outline);
}

}  // namespace

Tween DoOutlineWidth(Outline& outline, float end, float duration) {
    return Make<float>(
        outline, end, duration, [](const Outline& o) { return o.width; }, [](Outline& o, float v) { o.width = v; });
}

Tween DoOutlineColor(Outline& outline, Color end, float duration) {
    return Make<Color>(
        outline, end, duration, [](const Outline& o) { return o.color; }, [](Outline& o, Color v) { o.color = v; });
}

}  // namespace engine
