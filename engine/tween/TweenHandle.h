// A copyable handle to a tween or sequence owned by the TweenManager. It never dangles: once
// the tween is killed (or its manager is gone) every query reads as inactive and every call
// does nothing. Tween and Sequence add the chainable settings.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class TweenManager;
struct TweenRecord;

enum class TweenEvent : std::uint8_t { Start, Update, StepComplete, Complete, Kill };

// Shared with handles so they can tell when their manager is gone.
struct TweenManagerSlot {
    TweenManager* manager = nullptr;
};

class TweenHandle {
public:
    TweenHandle() = default;

    // Alive: not killed, whether playing, paused or parked at its end.
    bool IsActive() const;
    bool IsPlaying() const;
    // Reached its end and was kept (auto-kill off).
    bool IsComplete() const;
    // Played seconds since the delay ended, over all loops.
    float Elapsed() const;
    // One loop, or all loops (infinity when endless); the delay is not included.
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    void Pause() const;
    void Play() const;
    // Back to the start values and the beginning of the delay, playing.
    void Restart() const;
    // Jumps to the end of the last loop (the end of this loop when endless), firing the
    // callbacks passed on the way and OnComplete.
    void Complete() const;
    // With `complete`, completes first so the end value is set and OnComplete fires.
    void Kill(bool complete = false) const;

    bool operator==(const TweenHandle& other) const {
        return Manager() == other.Manager() && index_ == other.index_ && generation_ == other.generation_;
    }

protected:
    TweenHandle(std::shared_ptr<TweenManagerSlot> owner, std::uint32_t index, std::uint32_t generation);

    void ApplyEase(Ease::Type ease, float overshoot) const;
    void ApplyCustomEase(EaseFunction ease) const;
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int count, LoopType type) const;
    void ApplyId(std::string id) const;
    void ApplyTarget(const void* target) const;
    void ApplyTarget(const Object& target) const;
    void ApplyUpdateMode(bool ignoreTimeScale) const;
    void ApplyAutoKill(bool autoKill) const;
    void ApplyRelative(bool relative) const;
    void ApplyCallback(TweenEvent event, std::function<void()> callback) const;

    TweenManager* Manager() const { return owner_ ? owner_->manager : nullptr; }
    TweenRecord* Record() const;

private:
    friend class TweenManager;

    std::shared_ptr<TweenManagerSlot> owner_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// Identity under which a tween of this object is found by target.
inline const void* TweenTargetOf(const Object& object) { return dynamic_cast<const void*>(&object); }

}  // namespace engine
