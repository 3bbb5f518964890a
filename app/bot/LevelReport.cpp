#include "app/bot/LevelReport.h"

#include <algorithm>
#include <cstdio>

namespace brimvale {

double LevelReport::FrameMsMedian() const {
    if (frameMs.empty()) return 0.0;
    std::vector<double> sorted = frameMs;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

double LevelReport::FrameMsMax() const {
    return frameMs.empty() ? 0.0 : *std::max_element(frameMs.begin(), frameMs.end());
}

std::string LevelReport::Line() const {
    char buffer[256];
    std::snprintf(buffer, sizeof(buffer),
                  "level=%d triples=%d time_limit=%.0f time_used=%.1f result=%s stars=%d matches=%d "
                  "frame_ms_median=%.3f frame_ms_max=%.3f",
                  level, triples, timeLimit, timeUsed, cleared ? "clear" : "timeup", stars, matches, FrameMsMedian(),
                  FrameMsMax());
    return buffer;
}

}  // namespace brimvale
