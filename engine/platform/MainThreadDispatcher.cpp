#include "engine/platform/MainThreadDispatcher.h"

#include <utility>

namespace engine {

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThreadDispatcher::RunPending() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        work.swap(queue_);
    }
    // Outside the lock: the work may enqueue more, which lands in the fresh queue.
    for (auto& item : work) item();
}

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
