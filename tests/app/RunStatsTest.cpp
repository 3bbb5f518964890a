// The --stats line: the peaks of the counts and the median of the frames' CPU time.
#include "app/RunStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using brimvale::RunStats;

TEST(RunStatsTest, TheLineHoldsThePeaksAndTheMedianCpuTime) {
    struct Case {
        std::vector<RunStats::Frame> frames;
        const char* line;
    };
    const Case cases[] = {
        {{}, "frames=0 draw_calls=0 triangles=0 gpu_bytes=0 cpu_ms_median=0.000"},
        // The most draw calls and the most triangles may come from different frames; the GPU
        // bytes peak in between; one slow frame does not move the median.
        {{{12, 900, 5'000, 0.002}, {30, 400, 9'000'000'000, 0.0015}, {8, 1'200, 7'000, 0.250}},
         "frames=3 draw_calls=30 triangles=1200 gpu_bytes=9000000000 cpu_ms_median=2.000"},
        {{{1, 2, 3, 0.0004}, {1, 2, 3, 0.0001}, {1, 2, 3, 0.0003}, {1, 2, 3, 0.0002}},
         "frames=4 draw_calls=1 triangles=2 gpu_bytes=3 cpu_ms_median=0.300"},
    };
    for (const Case& c : cases) {
        RunStats stats;
        for (const RunStats::Frame& frame : c.frames) stats.Add(frame);
        EXPECT_EQ(stats.Line(), c.line);
        EXPECT_EQ(stats.Frames(), static_cast<int>(c.frames.size()));
    }
}

}  // namespace
