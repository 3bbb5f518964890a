/*
 * Folds each frame into running peaks, but keeps every CPU time, since a median cannot be updated
 * from a single number.
 */
#include "app/RunStats.h"

#include <algorithm>
#include <cstdio>

#include "app/Median.h"

namespace brimvale {

void RunStats::Add(const Frame& frame) {
    maxDrawCalls_ = std::max(maxDrawCalls_, frame.drawCalls);
    maxTriangles_ = std::max(maxTriangles_, frame.triangles);
    peakGpuBytes_ = std::max(peakGpuBytes_, frame.gpuBytes);
    cpuSeconds_.push_back(frame.cpuSeconds);
}

std::string RunStats::Line() const {
    char buffer[160];
    // Times are kept in seconds and printed in milliseconds: a median of 0.004 prints as 4.000.
    std::snprintf(buffer, sizeof(buffer), "frames=%d draw_calls=%d triangles=%d gpu_bytes=%lld cpu_ms_median=%.3f",
                  Frames(), maxDrawCalls_, maxTriangles_, static_cast<long long>(peakGpuBytes_),
                  Median(cpuSeconds_) * 1e3);
    return buffer;
}

}  // namespace brimvale
