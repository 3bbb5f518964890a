// Layout of a sequence: where each nested tween and callback sits on the sequence's own time
// line, plus the play head. Pure bookkeeping; TweenManager plays it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct SequenceItem {
    float start = 0.0f;
    // Nested tween: its delay plus all its loops. Callbacks: 0.
    float span = 0.0f;
    // Nested tween: where its delay ends, relative to `start`.
    float delay = 0.0f;
    std::uint32_t child = 0;
    std::uint32_t childGeneration = 0;
    std::function<void()> callback;
    bool isCallback = false;
    // Callbacks fire once per loop of the sequence.
    bool fired = false;
};

class SequenceTimeline {
public:
    // After everything placed so far.
    void Append(SequenceItem item);
    // At the start of the last appended or inserted tween.
    void Join(SequenceItem item);
    void Insert(float time, SequenceItem item);
    // Callbacks do not move the point Join uses.
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float time, std::function<void()> callback);
    void AppendInterval(float seconds);
    // Shifts everything placed so far later by `seconds`.
    void PrependInterval(float seconds);

    float Duration() const { return duration_; }
    // Sorted by start time; equal starts keep the order they were placed in.
    std::vector<SequenceItem>& Items() { return items_; }
    const std::vector<SequenceItem>& Items() const { return items_; }

    // The first time strictly between `from` and `to` (in the direction of travel) where an
    // item starts, ends its delay, ends or fires; `to` when there is none. Playing up to each
    // such time in turn keeps events in time order however long the frame.
    float NextBoundary(float from, float to) const;

    // Where the sequence was last played to.
    float head = 0.0f;

private:
    void Place(float start, SequenceItem item);

    std::vector<SequenceItem> items_;
    float duration_ = 0.0f;
    float joinTime_ = 0.0f;
};

}  // namespace engine
