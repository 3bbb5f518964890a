// The bot's report line and its frame-time figures.
#include "app/bot/LevelReport.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelReportTest, LineHoldsEveryFigureAsKeyValuePairs) {
    brimvale::LevelReport report;
    report.level = 5;
    report.triples = 48;
    report.timeLimit = 490.0;
    // Printed with one decimal, so 64.94 becomes 64.9, while the limit of 490.0 prints without
    // any.
    report.timeUsed = 64.94;
    report.cleared = true;
    report.stars = 1204;
    report.matches = 48;
    // Out of order on purpose: sorted they are 0.4, 0.9, 3.25, which gives the median 0.900.
    report.frameMs = {0.4, 3.25, 0.9};
    EXPECT_EQ(report.Line(),
              "level=5 triples=48 time_limit=490 time_used=64.9 result=clear stars=1204 matches=48 "
              "frame_ms_median=0.900 frame_ms_max=3.250");
    report.cleared = false;
    EXPECT_NE(report.Line().find(" result=timeup "), std::string::npos);
}

TEST(LevelReportTest, MedianAndMaxOfTheFrameTimes) {
    struct Case {
        std::vector<double> frames;
        double median;
        double max;
    };
    // No frames at all gives 0 for both figures. The five times sort to 1, 2, 3, 5, 9, so the
    // median is 3, which is also the middle entry as listed, and the maximum 9.
    const Case cases[] = {{{}, 0.0, 0.0}, {{2.0}, 2.0, 2.0}, {{5.0, 1.0, 3.0, 9.0, 2.0}, 3.0, 9.0}};
    for (const Case& c : cases) {
        brimvale::LevelReport report;
        report.frameMs = c.frames;
        EXPECT_DOUBLE_EQ(report.FrameMsMedian(), c.median);
        EXPECT_DOUBLE_EQ(report.FrameMsMax(), c.max);
    }
}

}  // namespace
