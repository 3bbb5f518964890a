/*
 * Forwards each building call to the tween manager, passing this handle to say which sequence to
 * extend, and returns a copy of the handle for chaining. When Manager() yields null the step is
 * dropped and the chain carries on. Call order matters, since Join and PrependInterval depend on
 * what was added before them.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Append(const TweenHandle& step) const {
    if (TweenManager* manager = Manager()) manager->AddStep(*this, step, TweenManager::Placement::Append, 0.0f);
    return *this;
}

Sequence Sequence::Join(const TweenHandle& step) const {
    if (TweenManager* manager = Manager()) manager->AddStep(*this, step, TweenManager::Placement::Join, 0.0f);
    return *this;
}

Sequence Sequence::Insert(float time, const TweenHandle& step) const {
    if (TweenManager* manager = Manager()) manager->AddStep(*this, step, TweenManager::Placement::Insert, time);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenManager* manager = Manager()) manager->AddInterval(*this, seconds, false);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    // The flag picks the end of the time line: true for the front, false in AppendInterval.
    if (TweenManager* manager = Manager()) manager->AddInterval(*this, seconds, true);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // True means at the current end, so the time is just a filler.
    if (TweenManager* manager = Manager()) manager->AddCallback(*this, std::move(callback), true, 0.0f);
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    if (TweenManager* manager = Manager()) manager->AddCallback(*this, std::move(callback), false, time);
    return *this;
}

Sequence DoSequence() { return Engine::Current().Tweens().CreateSequence(); }

}  // namespace engine
