// Handle to a sequence: tweens and callbacks placed on one time line that plays, loops and is
// killed as a whole. Nested tweens are played only by their sequence. Steps can be added until
// the sequence starts playing or is itself nested. A sequence eases its whole time line and
// defaults to Linear, so its tweens keep their own eases.
#pragma once

#include <functional>

#include "engine/tween/TweenBuilder.h"

namespace engine {

class Sequence final : public TweenBuilder<Sequence> {
public:
    Sequence() = default;

    // After everything so far.
    Sequence Append(const TweenHandle& step) const;
    // At the start of the last appended or inserted tween.
    Sequence Join(const TweenHandle& step) const;
    Sequence Insert(float time, const TweenHandle& step) const;
    Sequence AppendInterval(float seconds) const;
    // Moves everything added so far later.
    Sequence PrependInterval(float seconds) const;
    // Callbacks fire once per loop when the play head passes them; they do not move the
    // point Join starts at.
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;

private:
    friend class TweenManager;
    using TweenBuilder::TweenBuilder;
};

// A new empty sequence on the current engine's tween manager.
Sequence DoSequence();

}  // namespace engine
