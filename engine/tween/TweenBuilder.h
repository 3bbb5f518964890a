// The chainable settings shared by Tween and Sequence. Each returns a copy of the handle, so
// `auto t = DoMove(...).SetEase(...).SetId(...)` keeps a valid handle.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/tween/TweenHandle.h"

namespace engine {

template <typename Self>
class TweenBuilder : public TweenHandle {
public:
    TweenBuilder() = default;

    Self SetEase(Ease::Type ease) const { return Chain([&] { ApplyEase(ease, Ease::DEFAULT_OVERSHOOT); }); }
    // `overshoot` shapes the Back curves.
    Self SetEase(Ease::Type ease, float overshoot) const { return Chain([&] { ApplyEase(ease, overshoot); }); }
    Self SetEase(EaseFunction ease) const { return Chain([&] { ApplyCustomEase(std::move(ease)); }); }
    // Seconds before the first loop only.
    Self SetDelay(float seconds) const { return Chain([&] { ApplyDelay(seconds); }); }
    // 1 plays once; INFINITE_LOOPS (-1) until killed.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const {
        return Chain([&] { ApplyLoops(count, type); });
    }
    Self SetId(std::string id) const { return Chain([&] { ApplyId(std::move(id)); }); }
    // Any identity for kill/pause by target; no liveness.
    Self SetTarget(const void* target) const { return Chain([&] { ApplyTarget(target); }); }
    // An engine object: the tween also dies quietly once the object is destroyed.
    Self SetTarget(const Object& target) const { return Chain([&] { ApplyTarget(target); }); }
    // true: ignores the time scale (unscaled delta time).
    Self SetUpdate(bool ignoreTimeScale) const { return Chain([&] { ApplyUpdateMode(ignoreTimeScale); }); }
    // false: the tween stays, paused at its end, so it can be restarted.
    Self SetAutoKill(bool autoKill) const { return Chain([&] { ApplyAutoKill(autoKill); }); }

    // Once, when the delay is over and it first plays (again after Restart).
    Self OnStart(std::function<void()> callback) const { return Hook(TweenEvent::Start, std::move(callback)); }
    // Each update that moved it.
    Self OnUpdate(std::function<void()> callback) const { return Hook(TweenEvent::Update, std::move(callback)); }
    // At the end of each loop.
    Self OnStepComplete(std::function<void()> callback) const {
        return Hook(TweenEvent::StepComplete, std::move(callback));
    }
    // Once, at the very end.
    Self OnComplete(std::function<void()> callback) const { return Hook(TweenEvent::Complete, std::move(callback)); }
    // When it is removed for any reason except the quiet death of its target.
    Self OnKill(std::function<void()> callback) const { return Hook(TweenEvent::Kill, std::move(callback)); }

protected:
    using TweenHandle::TweenHandle;

    template <typename Apply>
    Self Chain(Apply apply) const {
        apply();
        return static_cast<const Self&>(*this);
    }

private:
    Self Hook(TweenEvent event, std::function<void()> callback) const {
        ApplyCallback(event, std::move(callback));
        return static_cast<const Self&>(*this);
    }
};

}  // namespace engine
