// One played level as the bot prints it: a single line of key=value pairs.
#pragma once

#include <string>
#include <vector>

namespace brimvale {

struct LevelReport {
    int level = 0;
    int triples = 0;
    double timeLimit = 0.0;
    double timeUsed = 0.0;
    bool cleared = false;
    int stars = 0;
    int matches = 0;
    // The run was asked to stop (SIGINT, SIGTERM) before the level ended.
    bool stopped = false;
    // Game logic and physics of each frame of the level, in milliseconds.
    std::vector<double> frameMs;

    // "level=1 triples=10 time_limit=480 time_used=61.2 result=clear stars=31 matches=10
    // frame_ms_median=0.210 frame_ms_max=3.400"
    std::string Line() const;
    double FrameMsMedian() const;
    double FrameMsMax() const;
};

}  // namespace brimvale
