/*
 * Turns a level's figures into its one printed line, working out the median and maximum frame time
 * from the raw list on each call.
 */
#include "app/bot/LevelReport.h"

#include <algorithm>
#include <cstdio>

#include "app/Median.h"

namespace brimvale {

double LevelReport::FrameMsMedian() const { return Median(frameMs); }

double LevelReport::FrameMsMax() const {
    // On an empty list max_element returns the end, which must not be dereferenced, so no frames
    // give 0.
    return frameMs.empty() ? 0.0 : *std::max_element(frameMs.begin(), frameMs.end());
}

std::string LevelReport::Line() const {
    char buffer[256];
    // "timeup" stands for every level not cleared, also one that was given up.
    std::snprintf(buffer, sizeof(buffer),
                  "level=%d triples=%d time_limit=%.0f time_used=%.1f result=%s stars=%d matches=%d "
                  "frame_ms_median=%.3f frame_ms_max=%.3f",
                  level, triples, timeLimit, timeUsed, cleared ? "clear" : "timeup", stars, matches, FrameMsMedian(),
                  FrameMsMax());
    return buffer;
}

}  // namespace brimvale
