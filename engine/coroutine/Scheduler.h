// Runs the timed sequences of the current engine: resumes each routine when its wait allows
// and stops routines with their owner.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/coroutine/Coroutine.h"

namespace engine {

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once until its first wait. `owner` identifies who stops it.
    CoroutineHandle Start(Coroutine routine, const void* owner);
    void Stop(const CoroutineHandle& handle);
    void StopOwnedBy(const void* owner);
    void StopAll();

    // The per-frame pass after Update: resumes every routine whose wait is over.
    void Update();
    // The end-of-frame pass: resumes routines waiting for the end of the frame.
    void EndOfFrame();

    std::size_t RunningCount() const;

private:
    void Resume(CoroutineTask& task);
    static bool Ready(const CoroutineTask& task);
    void Finish(CoroutineTask& task);
    void Compact();

    std::vector<std::shared_ptr<CoroutineTask>> tasks_;
    int updateDepth_ = 0;
};

}  // namespace engine
