// The figures `--stats` prints when a rendering run ends, gathered frame by frame:
// "frames=N draw_calls=D triangles=T gpu_bytes=B cpu_ms_median=C". Draw calls and triangles
// are the most any one frame drew, the GPU bytes the peak held, the CPU time the median of the
// frames' own main-thread work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brimvale {

class RunStats {
public:
    struct Frame {
        int drawCalls = 0;
        int triangles = 0;
        std::int64_t gpuBytes = 0;
        double cpuSeconds = 0.0;
    };

    void Add(const Frame& frame);
    int Frames() const { return static_cast<int>(cpuSeconds_.size()); }
    std::string Line() const;

private:
    int maxDrawCalls_ = 0;
    int maxTriangles_ = 0;
    std::int64_t peakGpuBytes_ = 0;
    std::vector<double> cpuSeconds_;
};

}  // namespace brimvale
