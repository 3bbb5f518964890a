// What a tween animates. The manager owns the timing (delay, loops, ease, callbacks) and tells
// its driver where the value is; a driver reads and writes one property. New kinds of tweens
// (UI elements, materials) are new drivers passed to TweenManager::Create.
#pragma once

namespace engine {

class TweenDriver {
public:
    TweenDriver() = default;
    virtual ~TweenDriver() = default;
    TweenDriver(const TweenDriver&) = delete;
    TweenDriver& operator=(const TweenDriver&) = delete;

    // Called once, when the tween starts after its delay: reads the start value. With
    // `relative`, the end value given at creation is an offset from the start.
    virtual void Begin(bool relative) = 0;
    // Writes the value at eased progress `t` (0 start, 1 end, beyond for overshooting eases).
    // `increment` counts the completed loops of an incremental tween, 0 otherwise.
    virtual void Apply(float t, int increment) = 0;
};

}  // namespace engine
