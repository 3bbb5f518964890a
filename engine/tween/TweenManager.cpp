/*
 * Plays tweens and sequences held in a pool of records. Update walks the active list and Advance
 * spends the frame time on delay and loops; Render then turns a position into an eased value for
 * the driver, or into a head position for a sequence, which seeks its nested tweens. Callbacks may
 * restart, complete or kill the tween being played, so each such change raises the record's epoch
 * and code further up the stack stops when it sees a new one. Killed records are only marked and
 * queued; Compact releases them at the end of a pass.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Frame times rarely sum to a duration exactly in float; a loop this close to its end counts
// as ended, so sixty frames of 1/60 s finish a one-second tween on the sixtieth.
constexpr float TIME_EPSILON = 1e-5f;
// An endless tween given an enormous frame skips whole loops beyond this many.
constexpr float MAX_LOOPS_PER_UPDATE = 1000.0f;
constexpr float FOREVER = std::numeric_limits<float>::infinity();

// Length of a nested tween on its sequence's timeline. The delay counts once, not per loop: 0.5 s
// of delay and three 1 s loops span 3.5 s.
float NestedSpan(const TweenRecord& record) {
    return record.delay + record.duration * static_cast<float>(std::max(record.loops, 1));
}

// With atEnd set, position is the full duration of the last loop rather than 0 of a loop that does
// not exist.
struct LoopPoint {
    int loop = 0;
    float position = 0.0f;
    bool atEnd = false;
};

// Where a nested tween is `active` seconds after its delay (its loops are finite).
LoopPoint LocateLoop(const TweenRecord& record, float active) {
    const int loops = std::max(record.loops, 1);
    // Testing the end first also covers zero-length tweens, so the division below never sees a
    // zero duration. Three 2 s loops at 6 s give loop 2, position 2, at the end.
    if (active >= record.duration * static_cast<float>(loops) - TIME_EPSILON) {
        return {loops - 1, record.duration, true};
    }
    // Three 2 s loops at 5 s give loop 2, position 1. The min guards against a quotient that
    // rounds up to the loop count.
    int loop = std::min(static_cast<int>(active / record.duration), loops - 1);
    return {loop, active - record.duration * static_cast<float>(loop), false};
}

// Keeps an endless tween's work per frame bounded; skips pairs of loops so a yoyo stays on
// the same leg.
void SkipWholeLoops(TweenRecord& record) {
    // A finite limit must leave here: CompleteRecord plays with an infinite position, which the
    // arithmetic below could not handle.
    if (record.loopLimit >= 0 || record.duration <= 0.0f) return;
    if (record.position / record.duration <= MAX_LOOPS_PER_UPDATE) return;
    double pair = 2.0 * static_cast<double>(record.duration);
    double pairs = std::floor(static_cast<double>(record.position) / pair);
    // With 0.5 s loops and position 600.25, 600 pairs of 1 s are dropped: 0.25 s remains and 1200
    // loops are counted.
    record.position = static_cast<float>(static_cast<double>(record.position) - pairs * pair);
    // The cap keeps the conversion to int in range, and being even it leaves the yoyo leg
    // unchanged.
    record.completedLoops += static_cast<int>(std::min(pairs * 2.0, 1e6));
}

}  // namespace

TweenManager::TweenManager() : slot_(std::make_shared<TweenManagerSlot>(TweenManagerSlot{this})) {}

TweenManager::~TweenManager() {
    // Cut the handles off before the records go, so a handle used while Clear destroys drivers and
    // callbacks reads as inactive.
    slot_->manager = nullptr;
    pool_.Clear();
}

// NaN, infinite and negative values become 0, so durations and delays in the records can be
// compared and summed without further checks.
float TweenManager::ValidSeconds(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    Log::Warning(std::string("Tween ") + what + " must be a finite number of seconds, not negative; using 0");
    return 0.0f;
}

// ---- Creation -------------------------------------------------------------------------------

TweenRecord& TweenManager::Allocate(float duration) {
    TweenRecord& record = pool_.Allocate();
    record.duration = duration;
    // Serials only grow, which lets Apply tell tweens that existed when it was called from those
    // its callbacks create, even in a reused slot.
    record.serial = ++nextSerial_;
    active_.push_back(record.index);
    ++alive_;
    return record;
}

Tween TweenManager::Create(std::unique_ptr<TweenDriver> driver, float duration) {
    TweenRecord& record = Allocate(ValidSeconds(duration, "duration"));
    record.driver = std::move(driver);
    return Tween(slot_, record.index, record.generation);
}

Sequence TweenManager::CreateSequence() {
    TweenRecord& record = Allocate(0.0f);
    record.sequence = std::make_unique<SequenceTimeline>();
    // The eased progress becomes the head position, so Linear keeps the steps running at their own
    // speed. The duration stays 0 until steps are added.
    record.ease = Ease::Linear;
    return Sequence(slot_, record.index, record.generation);
}

// ---- The per-frame pass ---------------------------------------------------------------------

void TweenManager::Update() { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

// Advances the tweens that are not nested by one frame. A nested call is refused because its
// Compact could release records that the outer pass is still using.
void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating_) {
        Log::Warning("TweenManager::Update called from inside a tween callback; ignored");
        return;
    }
    if (!std::isfinite(deltaTime)) deltaTime = 0.0f;
    if (!std::isfinite(unscaledDeltaTime)) unscaledDeltaTime = 0.0f;
    updating_ = true;
    // Tweens created by callbacks during the pass join the list but wait for the next one.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference is held across callbacks that may create tweens, so the pool must not move
        // its records when it grows.
        TweenRecord& record = pool_.At(active_[i]);
        if (record.killed || record.IsNested()) continue;
        // Checked before the playing flag, so a paused tween whose target is gone is removed too.
        // The kill is quiet: no Kill callback runs.
        if (!record.TargetAlive()) {
            MarkKilled(record, true);
            continue;
        }
        if (!record.playing) continue;
        float step = record.unscaled ? unscaledDeltaTime : deltaTime;
        // A step of zero, as with a time scale of 0, leaves the tween untouched and fires no
        // Update callback.
        if (step > 0.0f) Advance(record, step);
    }
    updating_ = false;
    Compact();
}

// Spends deltaTime on the delay first, then on loops. CompleteRecord also calls this with
// infinity, and the playing flag is not consulted, so a paused tween can be completed.
void TweenManager::Advance(TweenRecord& record, float deltaTime) {
    if (record.delayLeft > 0.0f) {
        if (deltaTime < record.delayLeft - TIME_EPSILON) {
            record.delayLeft -= deltaTime;
            return;
        }
        // The rest of the frame after the delay is played: 0.1 s of delay left in a 0.25 s frame
        // gives 0.15 s of movement.
        deltaTime = std::max(deltaTime - record.delayLeft, 0.0f);
        record.delayLeft = 0.0f;
    }
    // Taken once for the whole walk. Restart, Complete or Kill from a callback changes the
    // record's epoch, and going on would then overwrite the state they set.
    const std::uint32_t epoch = record.epoch;
    // The start value is read before the Start callback runs, so changes that callback makes to
    // the property do not shift it.
    if (!record.begun) Begin(record);
    if (!record.startFired) {
        record.startFired = true;
        Invoke(record, TweenEvent::Start);
        if (record.epoch != epoch) return;
    }
    record.position += deltaTime;
    SkipWholeLoops(record);
    // Each finished loop is shown at its exact end before the next one starts. With 1 s loops and
    // position 2.5, loops 0 and 1 are finished here and loop 2 is shown at 0.5 below.
    while (record.position >= record.duration - TIME_EPSILON) {
        Render(record, record.completedLoops, record.duration);
        if (record.epoch != epoch) return;
        // The last loop is left to Finish, which fires its StepComplete. The comparison is >=
        // because SetLoops may have lowered the limit below the loops already played.
        if (record.loopLimit >= 0 && record.completedLoops + 1 >= record.loopLimit) {
            Finish(record);
            return;
        }
        ++record.completedLoops;
        Invoke(record, TweenEvent::StepComplete);
        if (record.epoch != epoch) return;
        // The time left over plays on in the next loop.
        record.position = std::max(record.position - record.duration, 0.0f);
        StartNextLoop(record);
        if (record.epoch != epoch) return;
        // Zero-length endless loops: one per frame rather than forever.
        if (record.duration <= 0.0f && record.loopLimit < 0) break;
    }
    Render(record, record.completedLoops, record.position);
    if (record.epoch != epoch) return;
    Invoke(record, TweenEvent::Update);
}

// The final state is set before the callbacks run, so a handle queried inside them already reads
// as complete and a further Complete does nothing.
void TweenManager::Finish(TweenRecord& record) {
    const std::uint32_t epoch = record.epoch;
    record.completed = true;
    record.playing = false;
    record.completedLoops = record.loopLimit;
    record.position = record.duration;
    Invoke(record, TweenEvent::Update);
    if (record.epoch != epoch) return;
    Invoke(record, TweenEvent::StepComplete);
    if (record.epoch != epoch) return;
    Invoke(record, TweenEvent::Complete);
    // A Restart from the Complete callback changes the epoch, which saves the tween from the
    // auto-kill below.
    if (record.epoch != epoch) return;
    if (record.autoKill) MarkKilled(record, false);
}

// A plain tween needs nothing, as Render works out its value from loop and position. A yoyo
// sequence runs its head back, so only its flags are cleared; other loop types jump back to the
// start.
void TweenManager::StartNextLoop(TweenRecord& record) {
    if (!record.sequence) return;
    if (record.loopType == LoopType::Yoyo) {
        ResetLoopFlags(record);
    } else {
        RewindContent(record, false);
    }
}

void TweenManager::Begin(TweenRecord& record) {
    record.begun = true;
    if (record.driver) record.driver->Begin(record.relative);
}

// Shows the tween at `position` seconds into loop `loop`.
void TweenManager::Render(TweenRecord& record, int loop, float position) {
    // Repeated for each render because a callback between two loops may have destroyed the target.
    // The kill raises the epoch, which stops the caller.
    if (!record.TargetAlive()) {
        MarkKilled(record, true);
        return;
    }
    // A zero-length tween shows its end value.
    float t = record.duration > 0.0f ? Mathf::Clamp01(position / record.duration) : 1.0f;
    // Mirrored before easing, so odd yoyo loops retrace the same curve: loop 1 at a quarter of its
    // time shows what loop 0 showed at three quarters.
    if (record.loopType == LoopType::Yoyo && loop % 2 != 0) t = 1.0f - t;
    float eased = Eased(record, t);
    if (record.sequence) {
        SequenceGoto(record, eased * record.duration);
        return;
    }
    if (record.driver) record.driver->Apply(eased, record.loopType == LoopType::Incremental ? loop : 0);
}

float TweenManager::Eased(TweenRecord& record, float t) const {
    if (record.ease != Ease::Custom) return Ease::Evaluate(record.ease, t, record.overshoot);
    return record.hooks && record.hooks->customEase ? record.hooks->customEase(t) : t;
}

void TweenManager::Invoke(TweenRecord& record, TweenEvent event) {
    // A killed tween may still fire Kill and nothing else, so MarkKilled can set its flag first.
    if (!record.hooks || (record.killed && event != TweenEvent::Kill)) return;
    std::function<void()>& slot = record.hooks->For(event);
    // While the callback runs its slot is empty, so the same event raised from inside it calls
    // nothing unless the callback has set a new function.
    if (!slot) return;
    // Moved out while it runs, so a callback may replace itself.
    std::function<void()> callback = std::move(slot);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // test below.
    slot = nullptr;
    callback();
    std::function<void()>& after = record.hooks->For(event);
    if (!after) after = std::move(callback);
}

// ---- Sequences ------------------------------------------------------------------------------

// Plays a nested tween to `time` on its own line (delay included), as its sequence's head
// moves. Callbacks fire on the way forward only; backwards it just shows the values.
void TweenManager::SeekNested(TweenRecord& record, float time) {
    // A negative nestedTime means the head has not entered this tween since the last rewind.
    // Seeking to the time already shown does nothing.
    if (record.killed) return;
    if (!record.TargetAlive()) {
        MarkKilled(record, true);
        return;
    }
    // Times past the end are held at the end, so a finished step is not rendered again while the
    // rest of the sequence plays.
    time = std::min(time, NestedSpan(record));
    if (time < 0.0f) {
        if (record.nestedTime < 0.0f) return;
        time = 0.0f;
    }
    if (time == record.nestedTime) return;
    const bool forward = time > record.nestedTime;
    record.nestedTime = time;
    const std::uint32_t epoch = record.epoch;
    const float active = time - record.delay;
    if (active < 0.0f) {
        // When the head moves back into the delay, the property returns to its start value; before
        // Begin there is no start value to show.
        if (!forward && record.begun) {
            record.completedLoops = 0;
            Render(record, 0, 0.0f);
        }
        return;
    }
    if (!record.begun) Begin(record);
    if (!record.startFired) {
        record.startFired = true;
        Invoke(record, TweenEvent::Start);
        if (record.epoch != epoch) return;
    }
    const LoopPoint point = LocateLoop(record, active);
    // Loops passed in one move are played out in order. From 0.5 to 2.25 with 1 s loops, the ends
    // of loops 0 and 1 are shown with a StepComplete each, then loop 2 at 0.25.
    if (forward) {
        while (record.completedLoops < point.loop) {
            Render(record, record.completedLoops, record.duration);
            if (record.epoch != epoch) return;
            ++record.completedLoops;
            Invoke(record, TweenEvent::StepComplete);
            if (record.epoch != epoch) return;
            StartNextLoop(record);
            if (record.epoch != epoch) return;
        }
    } else {
        record.completedLoops = point.loop;
    }
    Render(record, point.loop, point.position);
    if (record.epoch != epoch) return;
    Invoke(record, TweenEvent::Update);
    // The last loop's StepComplete and the Complete event fire once per forward pass; completed
    // holds them back until a rewind or a yoyo turn clears it.
    if (!forward || !point.atEnd || record.completed || record.epoch != epoch) return;
    record.completed = true;
    Invoke(record, TweenEvent::StepComplete);
    if (record.epoch != epoch) return;
    Invoke(record, TweenEvent::Complete);
}

// Moves the head in steps that stop at every start, end and callback on the way, so one long
// frame fires everything in time order.
void TweenManager::SequenceGoto(TweenRecord& sequence, float head) {
    SequenceTimeline& timeline = *sequence.sequence;
    // An overshooting ease may ask for a head outside the timeline, so it is clamped.
    head = Mathf::Clamp(head, 0.0f, timeline.Duration());
    const bool forward = head >= timeline.head;
    const std::uint32_t epoch = sequence.epoch;
    float at = timeline.head;
    // Runs at least once, so a sequence of zero length still fires its steps. The exact comparison
    // at the end needs NextBoundary to return `head` itself as its last stop.
    do {
        at = timeline.NextBoundary(at, head);
        // Stored before the step runs: a callback may restart the sequence, which sets the head to
        // 0, and a later write would undo that.
        timeline.head = at;
        SequenceStep(sequence, at, forward);
        if (sequence.epoch != epoch) return;
    } while (at != head);
}

void TweenManager::SequenceStep(TweenRecord& sequence, float head, bool forward) {
    // Steps cannot be added once a sequence plays, so the items stay put while callbacks run.
    std::vector<SequenceItem>& items = sequence.sequence->Items();
    const std::uint32_t epoch = sequence.epoch;
    // Returns false when the sequence was restarted, completed or killed by what it ran, which
    // ends the step at once.
    auto visit = [&](SequenceItem& item) {
        if (item.isCallback) {
            bool due = forward ? item.start <= head : item.start >= head;
            if (item.fired || !due) return true;
            // Set before the call, so a restart from inside the callback can clear it for the new
            // play.
            item.fired = true;
            if (item.callback) item.callback();
            return sequence.epoch == epoch;
        }
        TweenRecord* child = Find(item.child, item.childGeneration);
        if (!child) return true;
        float local = head - item.start;
        // A step the head has not reached is left alone; one already entered must still be moved
        // back to its start.
        if (local < 0.0f && child->nestedTime < 0.0f) return true;
        SeekNested(*child, local);
        return sequence.epoch == epoch;
    };
    if (forward) {
        for (SequenceItem& item : items) {
            if (!visit(item)) return;
        }
        return;
    }
    // Going back, the list is walked in reverse, so where two steps write the same property the
    // earlier one has the last word.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (!visit(items[i])) return;
    }
}

// Puts the content back at its start: a driver to its start value, a sequence's tweens to
// theirs (latest first, so the earliest start value of a shared property wins).
void TweenManager::RewindContent(TweenRecord& record, bool full) {
    if (!record.TargetAlive()) {
        MarkKilled(record, true);
        return;
    }
    if (!record.sequence) {
        // Before Begin the driver has not read a start value, so there is nothing to restore.
        if (record.driver && record.begun) record.driver->Apply(Eased(record, 0.0f), 0);
        return;
    }
    // The head is set directly instead of through SequenceGoto, so going back fires no sequence
    // callbacks.
    record.sequence->head = 0.0f;
    std::vector<SequenceItem>& items = record.sequence->Items();
    for (std::size_t i = items.size(); i-- > 0;) {
        SequenceItem& item = items[i];
        item.fired = false;
        if (item.isCallback) continue;
        if (TweenRecord* child = Find(item.child, item.childGeneration)) RewindChild(*child, full);
    }
}

// The begun flag stays set, so the next play starts from the value read the first time. Only a
// full rewind, used by Restart, lets Start fire again; a new loop does not.
void TweenManager::RewindChild(TweenRecord& record, bool full) {
    if (record.begun) RewindContent(record, full);
    record.completedLoops = 0;
    record.position = 0.0f;
    record.nestedTime = -1.0f;
    record.completed = false;
    if (full) record.startFired = false;
}

// A yoyo sequence turning round: its callbacks and nested completions may fire again.
void TweenManager::ResetLoopFlags(TweenRecord& record) {
    if (!record.sequence) return;
    for (SequenceItem& item : record.sequence->Items()) {
        item.fired = false;
        if (item.isCallback) continue;
        TweenRecord* child = Find(item.child, item.childGeneration);
        if (!child) continue;
        child->completed = false;
        // A step resting at time 0 would take the next seek to 0 as no change; -1 marks it as not
        // entered, so the next forward pass starts it again.
        if (child->nestedTime <= 0.0f) child->nestedTime = -1.0f;
        ResetLoopFlags(*child);
    }
}

// Returns null without a log for a dead handle or a plain tween. Restart does not clear begun, so
// a sequence that has played stays closed to new steps.
TweenRecord* TweenManager::EditableSequence(const TweenHandle& sequence) {
    TweenRecord* record = sequence.Record();
    if (!record || !record->sequence) return nullptr;
    if (record->begun || record->IsNested()) {
        Log::Warning("Sequence: steps can only be added before it plays or is nested; ignored");
        return nullptr;
    }
    return record;
}

void TweenManager::AddStep(const TweenHandle& sequence, const TweenHandle& step, Placement placement, float time) {
    TweenRecord* parent = EditableSequence(sequence);
    if (!parent) return;
    // A handle from another manager would index the wrong pool, so it counts as no tween.
    TweenRecord* child = step.Manager() == this ? step.Record() : nullptr;
    if (!child || child == parent || child->IsNested() || child->begun) {
        Log::Warning("Sequence: a step must be a live tween of this engine, not yet playing or nested; ignored");
        return;
    }
    if (child->loops < 0) {
        Log::Warning("Sequence: a nested tween cannot loop forever; it plays once");
        child->loops = 1;
        child->loopLimit = 1;
    }
    // The child now plays only through its parent: Update skips it, and the dirty flag makes
    // Compact drop it from the active list even if nothing was killed.
    child->parent = parent->index;
    activeDirty_ = true;
    SequenceItem item;
    item.child = child->index;
    item.childGeneration = child->generation;
    // Delay and span are copied, and stay right because SetDelay, SetLoops and adding steps are
    // refused once the child is nested.
    item.delay = child->delay;
    item.span = NestedSpan(*child);
    SequenceTimeline& timeline = *parent->sequence;
    switch (placement) {
        case Placement::Append: timeline.Append(std::move(item)); break;
        case Placement::Join: timeline.Join(std::move(item)); break;
        case Placement::Insert: timeline.Insert(ValidSeconds(time, "insert time"), std::move(item)); break;
    }
    // Advance and Render read the record's own duration, so it must follow each change of the
    // timeline.
    parent->duration = timeline.Duration();
}

// `time` is used only when inserting; an appended callback takes its place from the timeline.
void TweenManager::AddCallback(const TweenHandle& sequence, std::function<void()> callback, bool append, float time) {
    TweenRecord* parent = EditableSequence(sequence);
    if (!parent) return;
    if (append) {
        parent->sequence->AppendCallback(std::move(callback));
    } else {
        parent->sequence->InsertCallback(ValidSeconds(time, "callback time"), std::move(callback));
    }
    parent->duration = parent->sequence->Duration();
}

void TweenManager::AddInterval(const TweenHandle& sequence, float seconds, bool prepend) {
    TweenRecord* parent = EditableSequence(sequence);
    if (!parent) return;
    seconds = ValidSeconds(seconds, "interval");
    if (prepend) {
        parent->sequence->PrependInterval(seconds);
    } else {
        parent->sequence->AppendInterval(seconds);
    }
    parent->duration = parent->sequence->Duration();
}

// ---- Control --------------------------------------------------------------------------------

bool TweenManager::Controllable(const TweenRecord& record, const char* action) const {
    // Pausing or restarting a nested tween by itself would break its link to the sequence's head,
    // so such calls are logged and dropped.
    if (!record.IsNested()) return true;
    Log::Warning(std::string("Tween: a nested tween plays with its sequence; ") + action + " ignored");
    return false;
}

// The control methods return whether they changed anything; Apply counts those results.
bool TweenManager::PauseRecord(TweenRecord& record) {
    if (!record.playing || record.completed) return false;
    record.playing = false;
    return true;
}

// A completed tween does not resume here; it takes a Restart to play again.
bool TweenManager::PlayRecord(TweenRecord& record) {
    if (record.playing || record.completed) return false;
    record.playing = true;
    return true;
}

bool TweenManager::RestartRecord(TweenRecord& record) {
    if (record.killed) return false;
    // Raised before the rewind, so an Advance already running on this tween stops when control
    // returns to it.
    ++record.epoch;
    if (record.begun) {
        RewindContent(record, true);
        if (record.killed) return false;
    }
    record.delayLeft = record.delay;
    record.position = 0.0f;
    record.completedLoops = 0;
    // Undoes the finite limit CompleteRecord may have given an endless tween.
    record.loopLimit = record.loops;
    record.completed = false;
    record.startFired = false;
    record.playing = true;
    return true;
}

bool TweenManager::CompleteRecord(TweenRecord& record) {
    if (record.killed || record.completed) return false;
    // Stops any play of this tween further up the stack (Complete called from its callback).
    ++record.epoch;
    // An endless tween ends with its current loop: after 4 completed loops the limit becomes 5.
    if (record.loopLimit < 0) record.loopLimit = record.completedLoops + 1;
    if (!record.TargetAlive()) {
        MarkKilled(record, true);
        return false;
    }
    // Infinity less any delay or duration is still infinity, so the loops run on, firing their
    // callbacks, until Finish or a callback stops them.
    Advance(record, FOREVER);
    return true;
}

bool TweenManager::KillRecord(TweenRecord& record, bool complete) {
    if (record.killed) return false;
    if (complete && !record.completed) {
        if (record.IsNested()) {
            // A nested tween is placed by its time on the sequence, not by Advance, so completing
            // it means seeking to the end of its span.
            SeekNested(record, NestedSpan(record));
        } else {
            CompleteRecord(record);
        }
    }
    // Does nothing if auto-kill or a callback has already killed the tween.
    MarkKilled(record, false);
    return true;
}

// Marks and queues the record without freeing it, as callers may still hold references. The flag
// is set before the Kill callback, so killing again from there returns at once. Nested tweens are
// killed before their sequence's own callback runs.
void TweenManager::MarkKilled(TweenRecord& record, bool quiet) {
    if (record.killed) return;
    record.killed = true;
    record.playing = false;
    ++record.epoch;
    --alive_;
    dead_.push_back(record.index);
    if (record.sequence) {
        for (SequenceItem& item : record.sequence->Items()) {
            if (item.isCallback) continue;
            if (TweenRecord* child = Find(item.child, item.childGeneration)) MarkKilled(*child, quiet);
        }
    }
    if (!quiet) Invoke(record, TweenEvent::Kill);
}

bool TweenManager::ApplyTo(TweenRecord& record, Operation operation) {
    bool killing = operation == Operation::Kill || operation == Operation::KillAndComplete;
    // Bulk calls pass over nested tweens without a warning, since an id or target may match them
    // along with others.
    if (record.IsNested() && !killing) return false;
    switch (operation) {
        case Operation::Pause: return PauseRecord(record);
        case Operation::Play: return PlayRecord(record);
        case Operation::Restart: return RestartRecord(record);
        case Operation::Complete: return CompleteRecord(record);
        case Operation::Kill: return KillRecord(record, false);
        case Operation::KillAndComplete: return KillRecord(record, true);
    }
    return false;
}

// Runs the operation on matching records in slot order, not in order of creation, and returns how
// many it changed.
template <typename Match>
int TweenManager::Apply(Operation operation, Match match) {
    // Tweens created by callbacks of this call are left alone.
    const std::uint64_t newest = nextSerial_;
    // Fixed up front, so slots added by callbacks are not visited.
    const std::uint32_t capacity = pool_.Capacity();
    int changed = 0;
    for (std::uint32_t i = 0; i < capacity; ++i) {
        TweenRecord& record = pool_.At(i);
        if (!record.inUse || record.killed || record.serial > newest || !match(record)) continue;
        if (ApplyTo(record, operation)) ++changed;
    }
    return changed;
}

namespace {

auto ById(std::string_view id) {
    // An empty id matches nothing rather than the tweens without one. The view is not a copy, so
    // the caller's text must stay valid until the call ends, callbacks included.
    return [id](const TweenRecord& record) { return !id.empty() && record.id == id; };
}

// A tween whose object is already gone is not found: it dies quietly on the next update.
auto ByTarget(const void* target) {
    return [target](const TweenRecord& record) {
        return target != nullptr && record.target == target && record.TargetAlive();
    };
}

}  // namespace

int TweenManager::Pause(std::string_view id) { return Apply(Operation::Pause, ById(id)); }
int TweenManager::Play(std::string_view id) { return Apply(Operation::Play, ById(id)); }
int TweenManager::Restart(std::string_view id) { return Apply(Operation::Restart, ById(id)); }
int TweenManager::Complete(std::string_view id) { return Apply(Operation::Complete, ById(id)); }
int TweenManager::Kill(std::string_view id, bool complete) {
    return Apply(complete ? Operation::KillAndComplete : Operation::Kill, ById(id));
}

int TweenManager::PauseTarget(const void* target) { return Apply(Operation::Pause, ByTarget(target)); }
int TweenManager::PlayTarget(const void* target) { return Apply(Operation::Play, ByTarget(target)); }
int TweenManager::RestartTarget(const void* target) { return Apply(Operation::Restart, ByTarget(target)); }
int TweenManager::CompleteTarget(const void* target) { return Apply(Operation::Complete, ByTarget(target)); }
int TweenManager::KillTarget(const void* target, bool complete) {
    return Apply(complete ? Operation::KillAndComplete : Operation::Kill, ByTarget(target));
}

// Tweens created by the callbacks of this call survive it, as Apply skips newer serials.
void TweenManager::KillAll(bool complete) {
    // Nested tweens go with their sequences.
    Apply(complete ? Operation::KillAndComplete : Operation::Kill,
          [](const TweenRecord& record) { return !record.IsNested(); });
}

// Paused, delayed and nested tweens count; one that completed and was kept does not.
bool TweenManager::IsTweening(std::string_view id) {
    auto match = ById(id);
    for (std::uint32_t i = 0; i < pool_.Capacity(); ++i) {
        const TweenRecord& record = pool_.At(i);
        if (record.inUse && !record.killed && !record.completed && match(record)) return true;
    }
    return false;
}

bool TweenManager::IsTweeningTarget(const void* target) {
    auto match = ByTarget(target);
    for (std::uint32_t i = 0; i < pool_.Capacity(); ++i) {
        const TweenRecord& record = pool_.At(i);
        if (record.inUse && !record.killed && !record.completed && match(record)) return true;
    }
    return false;
}

// ---- Storage --------------------------------------------------------------------------------

void TweenManager::Compact() {
    if (dead_.empty() && !activeDirty_) return;
    // Indices leave the active list before their slots are released, so no entry can point at a
    // slot taken over by a new tween.
    std::erase_if(active_, [this](std::uint32_t index) {
        const TweenRecord& record = pool_.At(index);
        return record.killed || record.IsNested();
    });
    activeDirty_ = false;
    // Releasing destroys callbacks, which may kill more tweens: those wait for the next pass.
    std::vector<std::uint32_t> dead = std::move(dead_);
    // A moved-from vector has unspecified contents; clearing it makes it a proper empty queue for
    // kills made during the releases.
    dead_.clear();
    for (std::uint32_t index : dead) pool_.Release(index);
}

}  // namespace engine
