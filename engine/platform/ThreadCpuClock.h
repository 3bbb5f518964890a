// The CPU time the calling thread has used, for figures that must leave out the time it spent
// waiting (for the GPU, for other threads) or descheduled on a busy machine.
#pragma once

namespace engine {

// Seconds since the thread started; only differences mean anything.
double ThreadCpuSeconds();

}  // namespace engine
