/*
 * Keeps the items sorted by start time while tracking the total duration and the time Join uses.
 * Tweens and callbacks go in through Place, while intervals only move times. NextBoundary then
 * splits a stretch of play at the events inside it.
 */
#include "engine/tween/SequenceTimeline.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

float NonNegative(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

void SequenceTimeline::Place(float start, SequenceItem item) {
    item.start = NonNegative(start);
    duration_ = std::max(duration_, item.start + item.span);
    // The upper bound lands after equal starts, which keeps them in placement order.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](float time, const SequenceItem& other) { return time < other.start; });
    items_.insert(at, std::move(item));
}

void SequenceTimeline::Append(SequenceItem item) {
    // Saved before Place extends the duration: with 3 seconds laid out, a 2 second item starts at
    // 3, Join will use 3, and the duration becomes 5.
    joinTime_ = duration_;
    Place(duration_, std::move(item));
}

void SequenceTimeline::Join(SequenceItem item) { Place(joinTime_, std::move(item)); }

void SequenceTimeline::Insert(float time, SequenceItem item) {
    joinTime_ = NonNegative(time);
    Place(time, std::move(item));
}

void SequenceTimeline::AppendCallback(std::function<void()> callback) {
    InsertCallback(duration_, std::move(callback));
}

void SequenceTimeline::InsertCallback(float time, std::function<void()> callback) {
    SequenceItem item;
    item.isCallback = true;
    item.callback = std::move(callback);
    Place(time, std::move(item));
}

void SequenceTimeline::AppendInterval(float seconds) { duration_ += NonNegative(seconds); }

void SequenceTimeline::PrependInterval(float seconds) {
    seconds = NonNegative(seconds);
    // An equal shift keeps the items sorted, so no re-sort is needed.
    for (SequenceItem& item : items_) item.start += seconds;
    joinTime_ += seconds;
    duration_ += seconds;
}

float SequenceTimeline::NextBoundary(float from, float to) const {
    bool forward = to >= from;
    float best = to;
    auto consider = [&](float time) {
        // Strict comparisons skip an event exactly at `from`, so feeding each result back in
        // advances: with an event at 2, going from 1 to 4 stops at 2, then at 4.
        if (forward ? (time > from && time < best) : (time < from && time > best)) best = time;
    };
    for (const SequenceItem& item : items_) {
        consider(item.start);
        if (item.isCallback) continue;
        consider(item.start + item.delay);
        consider(item.start + item.span);
    }
    return best;
}

}  // namespace engine
