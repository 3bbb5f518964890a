/*
 * Owns the started routines and resumes them in two passes, Update for ordinary waits and
 * EndOfFrame for end-of-frame waits. A resumed routine may start or stop others, so finished tasks
 * stay in the list until the outermost pass ends and Compact removes them.
 */
#include "engine/coroutine/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

Scheduler::~Scheduler() { StopAll(); }

CoroutineHandle Scheduler::Start(Coroutine routine, const void* owner) {
    if (!routine.Valid()) return {};
    auto task = std::make_shared<CoroutineTask>();
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->current = task->root;
    task->owner = owner;
    // Listed before its first run, so a stop by owner from inside the routine already finds it.
    tasks_.push_back(task);
    Resume(*task);
    return CoroutineHandle(task);
}

void Scheduler::Resume(CoroutineTask& task) {
    task.running = true;
    // Cleared before resuming, because the routine's next await writes the new wait into the same
    // fields.
    task.wait = WaitKind::None;
    task.predicate = nullptr;
    task.current.resume();
    task.running = false;
    if (task.finished || task.stopRequested) Finish(task);
}

void Scheduler::Finish(CoroutineTask& task) {
    task.finished = true;
    task.predicate = nullptr;
    if (task.root) {
        // Destroying the outermost frame destroys every routine it was awaiting.
        auto root = std::exchange(task.root, {});
        task.current = {};
        root.destroy();
    }
}

void Scheduler::Stop(const CoroutineHandle& handle) {
    auto task = handle.Task().lock();
    if (!task || task->finished) return;
    // A frame cannot be destroyed while it executes. The request is only marked, and Resume
    // finishes the task once the routine suspends.
    if (task->running) {
        task->stopRequested = true;
        return;
    }
    Finish(*task);
}

void Scheduler::StopOwnedBy(const void* owner) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        // Indexing and a shared copy stay valid if destroying a frame runs code that adds tasks.
        auto task = tasks_[i];
        if (task->owner == owner && !task->finished) Stop(CoroutineHandle(task));
    }
}

void Scheduler::StopAll() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto task = tasks_[i];
        if (!task->finished) Stop(CoroutineHandle(task));
    }
    if (updateDepth_ == 0) Compact();
}

bool Scheduler::Ready(const CoroutineTask& task) {
    if (task.finished || task.running) return false;
    std::int64_t frame = Time::FrameCount();
    // A wait begun in frame 10 is first considered in frame 11, whatever its kind.
    if (frame <= task.waitFrame) return false;
    switch (task.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Scaled: return Time::Seconds() >= task.until;
        case WaitKind::Realtime: return Time::RealtimeSinceStartup() >= task.until;
        case WaitKind::Until: return !task.predicate || task.predicate();
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void Scheduler::Update() {
    ++updateDepth_;
    // Fixed up front: routines started during this pass have already run to their first wait and
    // are left for a later one.
    std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        CoroutineTask& task = *tasks_[i];
        if (Ready(task)) {
            // Holds the task while its routine runs, since tasks_ may reallocate if that routine
            // starts another.
            auto keep = tasks_[i];
            Resume(*keep);
        }
    }
    --updateDepth_;
    if (updateDepth_ == 0) Compact();
}

void Scheduler::EndOfFrame() {
    ++updateDepth_;
    // The list is gathered first, so a routine that waits for the end of the frame again is not
    // resumed twice in this pass.
    std::vector<std::shared_ptr<CoroutineTask>> due;
    for (const auto& task : tasks_) {
        if (!task->finished && !task->running && task->wait == WaitKind::EndOfFrame) due.push_back(task);
    }
    for (const auto& task : due) {
        if (!task->finished && task->wait == WaitKind::EndOfFrame) Resume(*task);
    }
    --updateDepth_;
    if (updateDepth_ == 0) Compact();
}

void Scheduler::Compact() {
    std::erase_if(tasks_, [](const auto& task) { return task->finished; });
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

}  // namespace engine
