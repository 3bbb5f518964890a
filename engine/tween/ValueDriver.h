// Drives any value with + - and * float (float, Vector2, Vector3, Color) through a getter and
// a setter. Without a getter the start value is the one given at construction.
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenDriver.h"

namespace engine {

template <typename T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    // A tween of a fixed start value, calling `setter` with each value.
    ValueDriver(T start, T end, std::function<void(T)> setter)
        : setter_(std::move(setter)), start_(start), end_(end) {}

    void Begin(bool relative) override {
        if (getter_) start_ = getter_();
        if (relative) end_ = start_ + end_;
    }

    void Apply(float t, int increment) override {
        if (!setter_) return;
        // Weighted form so that t == 0 and t == 1 give the exact end values.
        T value = start_ * (1.0f - t) + end_ * t;
        if (increment != 0) value = value + (end_ - start_) * static_cast<float>(increment);
        setter_(value);
    }

    T Start() const { return start_; }
    T End() const { return end_; }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
};

}  // namespace engine
