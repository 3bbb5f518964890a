/*
 * Turns calls on a handle into reads and writes of the tween's record. Each method looks the
 * record up afresh through the shared slot, by index and generation, and falls back to false, zero
 * or no action when nothing is found. Playback control is passed on to the TweenManager, which
 * refuses actions other than Kill on a tween nested in a sequence. Settings such as ease, id and
 * target are written straight into the record.
 */
#include "engine/tween/TweenHandle.h"

#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

TweenHandle::TweenHandle(std::shared_ptr<TweenManagerSlot> owner, std::uint32_t index, std::uint32_t generation)
    : owner_(std::move(owner)), index_(index), generation_(generation) {}

// The pointer is good only for the current call: a pass of the manager may release the record, so
// it is looked up again rather than stored.
TweenRecord* TweenHandle::Record() const {
    TweenManager* manager = Manager();
    return manager ? manager->Find(index_, generation_) : nullptr;
}

bool TweenHandle::IsActive() const { return Record() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenRecord* record = Record();
    return record && record->playing && !record->completed;
}

bool TweenHandle::IsComplete() const {
    const TweenRecord* record = Record();
    return record && record->completed;
}

float TweenHandle::Elapsed() const {
    const TweenRecord* record = Record();
    if (!record) return 0.0f;
    float finishedLoops = record->duration * static_cast<float>(record->completedLoops);
    // Finish counts the last loop as done but leaves position at the full duration, so adding both
    // would count that loop twice: three 2 s loops read 6, not 8.
    return record->completed ? finishedLoops : finishedLoops + record->position;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenRecord* record = Record();
    if (!record) return 0.0f;
    if (!includeLoops) return record->duration;
    if (record->loops < 0) return std::numeric_limits<float>::infinity();
    return record->duration * static_cast<float>(record->loops);
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* record = Record();
    return record ? record->completedLoops : 0;
}

void TweenHandle::Pause() const {
    TweenRecord* record = Record();
    if (record && Manager()->Controllable(*record, "Pause")) Manager()->PauseRecord(*record);
}

void TweenHandle::Play() const {
    TweenRecord* record = Record();
    if (record && Manager()->Controllable(*record, "Play")) Manager()->PlayRecord(*record);
}

void TweenHandle::Restart() const {
    TweenRecord* record = Record();
    if (record && Manager()->Controllable(*record, "Restart")) Manager()->RestartRecord(*record);
}

void TweenHandle::Complete() const {
    TweenRecord* record = Record();
    if (record && Manager()->Controllable(*record, "Complete")) Manager()->CompleteRecord(*record);
}

// There is no Controllable check here, so a nested tween can be killed on its own; its sequence
// then skips it.
void TweenHandle::Kill(bool complete) const {
    if (TweenRecord* record = Record()) Manager()->KillRecord(*record, complete);
}

void TweenHandle::ApplyEase(Ease::Type ease, float overshoot) const {
    TweenRecord* record = Record();
    if (!record) return;
    record->ease = ease;
    record->overshoot = overshoot;
}

void TweenHandle::ApplyCustomEase(EaseFunction ease) const {
    TweenRecord* record = Record();
    if (!record) return;
    if (!ease) {
        Log::Warning("Tween: an empty custom ease was given; using Linear");
        // An earlier custom function may stay behind in the hooks; it is not called while the ease
        // is Linear.
        record->ease = Ease::Linear;
        return;
    }
    record->Hooks().customEase = std::move(ease);
    record->ease = Ease::Custom;
}

void TweenHandle::ApplyDelay(float seconds) const {
    TweenRecord* record = Record();
    if (!record || !Manager()->Controllable(*record, "SetDelay")) return;
    record->delay = TweenManager::ValidSeconds(seconds, "delay");
    // Once the tween has begun, the running play keeps its timing and the new delay counts from
    // the next Restart.
    if (!record->begun) record->delayLeft = record->delay;
}

void TweenHandle::ApplyLoops(int count, LoopType type) const {
    TweenRecord* record = Record();
    if (!record || !Manager()->Controllable(*record, "SetLoops")) return;
    if (count == 0) count = 1;
    if (count < 0) count = INFINITE_LOOPS;
    record->loops = count;
    // CompleteRecord may put a finite loopLimit on an endless tween for one play; loops keeps the
    // setting that RestartRecord copies back.
    record->loopLimit = count;
    record->loopType = type;
}

void TweenHandle::ApplyId(std::string id) const {
    if (TweenRecord* record = Record()) record->id = std::move(id);
}

void TweenHandle::ApplyTarget(const void* target) const {
    TweenRecord* record = Record();
    if (!record) return;
    record->target = target;
    // Drops the slot of an earlier Object target, which would otherwise stay paired with an
    // unrelated address.
    record->targetSlot.reset();
}

void TweenHandle::ApplyTarget(const Object& target) const {
    TweenRecord* record = Record();
    if (!record) return;
    record->target = TweenTargetOf(target);
    record->targetSlot = target.Slot();
}

void TweenHandle::ApplyUpdateMode(bool ignoreTimeScale) const {
    if (TweenRecord* record = Record()) record->unscaled = ignoreTimeScale;
}

void TweenHandle::ApplyAutoKill(bool autoKill) const {
    if (TweenRecord* record = Record()) record->autoKill = autoKill;
}

void TweenHandle::ApplyRelative(bool relative) const {
    if (TweenRecord* record = Record()) record->relative = relative;
}

void TweenHandle::ApplyCallback(TweenEvent event, std::function<void()> callback) const {
    if (TweenRecord* record = Record()) record->Hooks().For(event) = std::move(callback);
}

}  // namespace engine
