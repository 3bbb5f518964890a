/*
 * Passes control between nested routines and records what they wait for. Awaiting a routine links
 * it to its caller and makes it the task's current frame; when it ends, control goes back to the
 * caller, or the task is marked finished if there is none. Nested frames share one CoroutineTask,
 * whose flags also answer IsRunning.
 */
#include "engine/coroutine/Coroutine.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        // The frame already held is freed first, or it would leak; the exchange then empties the
        // source, so its destructor cannot destroy the same frame.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Coroutine::await_suspend(Handle caller) noexcept {
    CoroutineTask* task = caller.promise().task;
    handle_.promise().task = task;
    handle_.promise().parent = caller;
    if (task) task->current = handle_;
    return handle_;
}

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    CoroutineTask* owner = promise.task;
    bool stopped = owner && owner->stopRequested;
    // A stop request, including one set by unhandled_exception, keeps the caller from resuming, so
    // a failure ends the whole chain.
    if (promise.parent && !stopped) {
        if (owner) owner->current = Handle::from_address(promise.parent.address());
        return promise.parent;
    }
    if (owner) owner->finished = true;
    return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() {
    std::string what = "unknown error";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("A timed sequence failed and was stopped: " + what);
    if (task) task->stopRequested = true;
}

bool CoroutineHandle::IsRunning() const {
    auto task = task_.lock();
    return task && !task->finished && !task->stopRequested;
}

void WaitAwaiter::await_suspend(Coroutine::Handle h) noexcept {
    CoroutineTask* task = h.promise().task;
    if (!task) return;
    task->wait = kind;
    task->waitFrame = Time::FrameCount();
    // With Seconds() at 10, Wait(2) sets until to 12.
    if (kind == WaitKind::Scaled) task->until = Time::Seconds() + seconds;
    if (kind == WaitKind::Realtime) task->until = Time::RealtimeSinceStartup() + seconds;
    task->predicate = std::move(predicate);
}

}  // namespace engine
