// Owns and plays every tween and sequence of one engine. The engine calls Update once per
// frame, after the timed sequences and before LateUpdate.
//
// Safe from inside any tween callback: killing this or other tweens (they are skipped, their
// storage reclaimed after the pass), creating tweens (they first play on the next Update),
// restarting or completing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenPool.h"

namespace engine {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Plays this frame's time from the current engine's clock.
    void Update();
    void Update(float deltaTime, float unscaledDeltaTime);

    // A tween moving `driver` over `duration` seconds with the default settings. A null
    // driver gives a tween of time only (delayed calls).
    Tween Create(std::unique_ptr<TweenDriver> driver, float duration);
    Sequence CreateSequence();

    // By id. Each returns how many tweens changed state. Nested tweens follow their
    // sequence: only Kill reaches them, and the sequence then skips them.
    int Pause(std::string_view id);
    int Play(std::string_view id);
    int Restart(std::string_view id);
    int Complete(std::string_view id);
    int Kill(std::string_view id, bool complete = false);

    // By target (SetTarget, or the transform of a shortcut).
    int PauseTarget(const void* target);
    int PlayTarget(const void* target);
    int RestartTarget(const void* target);
    int CompleteTarget(const void* target);
    int KillTarget(const void* target, bool complete = false);
    int PauseTarget(const Object& target) { return PauseTarget(TweenTargetOf(target)); }
    int PlayTarget(const Object& target) { return PlayTarget(TweenTargetOf(target)); }
    int RestartTarget(const Object& target) { return RestartTarget(TweenTargetOf(target)); }
    int CompleteTarget(const Object& target) { return CompleteTarget(TweenTargetOf(target)); }
    int KillTarget(const Object& target, bool complete = false) {
        return KillTarget(TweenTargetOf(target), complete);
    }

    void KillAll(bool complete = false);

    // Alive and not parked at its end.
    bool IsTweening(std::string_view id);
    bool IsTweeningTarget(const void* target);
    // Alive tweens, nested ones included.
    int ActiveCount() const { return alive_; }

private:
    friend class TweenHandle;
    friend class Sequence;

    enum class Operation { Pause, Play, Restart, Complete, Kill, KillAndComplete };
    enum class Placement { Append, Join, Insert };

    static float ValidSeconds(float seconds, const char* what);
    TweenRecord& Allocate(float duration);
    template <typename Match>
    int Apply(Operation operation, Match match);
    bool ApplyTo(TweenRecord& record, Operation operation);

    // Playing.
    void Advance(TweenRecord& record, float deltaTime);
    void Finish(TweenRecord& record);
    void StartNextLoop(TweenRecord& record);
    void Begin(TweenRecord& record);
    void Render(TweenRecord& record, int loop, float position);
    float Eased(TweenRecord& record, float t) const;
    void SeekNested(TweenRecord& record, float time);
    void SequenceGoto(TweenRecord& sequence, float head);
    void SequenceStep(TweenRecord& sequence, float head, bool forward);
    void RewindContent(TweenRecord& record, bool full);
    void RewindChild(TweenRecord& record, bool full);
    void ResetLoopFlags(TweenRecord& record);
    void Invoke(TweenRecord& record, TweenEvent event);

    // Control.
    bool PauseRecord(TweenRecord& record);
    bool PlayRecord(TweenRecord& record);
    bool RestartRecord(TweenRecord& record);
    bool CompleteRecord(TweenRecord& record);
    bool KillRecord(TweenRecord& record, bool complete);
    void MarkKilled(TweenRecord& record, bool quiet);
    bool Controllable(const TweenRecord& record, const char* action) const;

    // Sequences.
    void AddStep(const TweenHandle& sequence, const TweenHandle& step, Placement placement, float time);
    void AddCallback(const TweenHandle& sequence, std::function<void()> callback, bool append, float time);
    void AddInterval(const TweenHandle& sequence, float seconds, bool prepend);
    TweenRecord* EditableSequence(const TweenHandle& sequence);

    void Compact();
    TweenRecord* Find(std::uint32_t index, std::uint32_t generation) { return pool_.Find(index, generation); }

    TweenPool pool_;
    std::shared_ptr<TweenManagerSlot> slot_;
    // Top-level tweens in creation order; the per-frame pass walks this.
    std::vector<std::uint32_t> active_;
    // Killed records, reclaimed after the pass.
    std::vector<std::uint32_t> dead_;
    std::uint64_t nextSerial_ = 0;
    int alive_ = 0;
    bool updating_ = false;
    bool activeDirty_ = false;
};

}  // namespace engine
