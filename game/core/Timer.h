// A repeating period counted in scaled frame time. A new timer starts nine tenths full, so its
// first period completes after one tenth of the period.
#pragma once

namespace KovanaLibs {

class Timer {
public:
    explicit Timer(float _maxTime) : timer(0.9f * _maxTime), maxTime(_maxTime) {}

    // Adds this frame's scaled time.
    void Update();
    bool IsReachLimitTime() const { return timer >= maxTime; }
    void Reset() { timer = 0.0f; }
    void SetFull() { timer = maxTime; }

    float timer = 0.0f;
    float maxTime = 0.0f;
};

}  // namespace KovanaLibs
