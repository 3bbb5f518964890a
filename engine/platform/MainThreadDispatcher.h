// Runs work queued from any thread on the main thread, at the start of the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    // Thread-safe.
    void Enqueue(std::function<void()> work);
    // Main thread: runs everything queued before this call, in order. Work queued while it
    // runs waits for the next call.
    void RunPending();
    std::size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
