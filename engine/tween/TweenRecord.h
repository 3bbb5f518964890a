// Engine-internal: the state of one tween or sequence as the TweenManager stores it. Game code
// uses the Tween and Sequence handles instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/SequenceTimeline.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Callbacks and the custom ease live apart from the hot timing fields: most tweens have none.
struct TweenHooks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    EaseFunction customEase;

    std::function<void()>& For(TweenEvent event) {
        switch (event) {
            case TweenEvent::Start: return onStart;
            case TweenEvent::Update: return onUpdate;
            case TweenEvent::StepComplete: return onStepComplete;
            case TweenEvent::Complete: return onComplete;
            case TweenEvent::Kill: return onKill;
        }
        return onKill;
    }
};

inline constexpr std::uint32_t NO_PARENT = 0xFFFFFFFFu;

struct TweenRecord {
    float duration = 0.0f;
    float delay = 0.0f;
    float delayLeft = 0.0f;
    // Seconds into the current loop.
    float position = 0.0f;
    // Nested only: time on its own line (delay included) as the parent last played it;
    // negative until the parent's head first reaches it.
    float nestedTime = -1.0f;
    float overshoot = Ease::DEFAULT_OVERSHOOT;
    int loops = 1;
    // The loop count in force: Complete turns an endless tween into one ending this loop.
    int loopLimit = 1;
    int completedLoops = 0;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    // Bumped by kill, restart and complete, so code that ran a callback can tell whether the
    // tween it was playing is still in the state it was.
    std::uint32_t epoch = 0;
    std::uint32_t parent = NO_PARENT;
    std::uint64_t serial = 0;
    Ease::Type ease = Ease::DEFAULT;
    LoopType loopType = LoopType::Restart;
    bool inUse = false;
    bool killed = false;
    bool playing = true;
    bool begun = false;
    bool startFired = false;
    // Standalone: parked at its end (auto-kill off). Nested: finished in this parent loop.
    bool completed = false;
    bool autoKill = true;
    bool relative = false;
    bool unscaled = false;
    const void* target = nullptr;
    std::shared_ptr<ObjectSlot> targetSlot;
    std::string id;
    std::unique_ptr<TweenDriver> driver;
    std::unique_ptr<SequenceTimeline> sequence;
    std::unique_ptr<TweenHooks> hooks;

    bool IsNested() const { return parent != NO_PARENT; }
    bool TargetAlive() const { return !targetSlot || targetSlot->object != nullptr; }
    TweenHooks& Hooks() {
        if (!hooks) hooks = std::make_unique<TweenHooks>();
        return *hooks;
    }
};

}  // namespace engine
