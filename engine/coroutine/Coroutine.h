// Timed sequences as C++20 coroutines. A routine returns engine::Coroutine and waits with
// `co_await Wait(seconds)`, `WaitRealtime`, `NextFrame()`, `EndOfFrame()`, `Until(predicate)`,
// or by awaiting another routine, which then runs inside it. Components start routines with
// StartCoroutine; the Scheduler resumes them each frame and stops them with their owner.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Scheduler;
struct CoroutineTask;

enum class WaitKind { None, NextFrame, Scaled, Realtime, Until, EndOfFrame };

class Coroutine {
public:
    struct promise_type {
        CoroutineTask* task = nullptr;
        std::coroutine_handle<> parent;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the frame over (to the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the caller, which resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// The state of one started routine (with the routines it awaits).
struct CoroutineTask {
    Coroutine::Handle root;
    Coroutine::Handle current;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::int64_t waitFrame = 0;
    std::function<bool()> predicate;
    const void* owner = nullptr;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

// Refers to a started routine; reads as not running once it ended or was stopped.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::weak_ptr<CoroutineTask> task) : task_(std::move(task)) {}
    bool IsRunning() const;
    const std::weak_ptr<CoroutineTask>& Task() const { return task_; }

private:
    std::weak_ptr<CoroutineTask> task_;
};

// Awaitables. Each suspends the routine at least until the next frame.
struct WaitAwaiter {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Scaled seconds; resumes on the first frame after they have passed.
inline WaitAwaiter Wait(double seconds) { return {WaitKind::Scaled, seconds, {}}; }
// Unscaled real seconds.
inline WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::Realtime, seconds, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
// Resumes at the end of the current frame, after rendering.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
// Resumes on the first frame (from the next on) in which the predicate holds.
inline WaitAwaiter Until(std::function<bool()> predicate) {
    return {WaitKind::Until, 0.0, std::move(predicate)};
}

}  // namespace engine
