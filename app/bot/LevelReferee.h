// Watches a level after every frame: notes the clear and the time it took, says when the level
// is over (the clock's star count-down has ended and its stars have landed, or the time is up),
// and fills the level's report from what the game shows.
#pragma once

#include "app/bot/LevelReport.h"

namespace brimvale {

class LevelReferee {
public:
    // After a clear, play goes on this long once the count-down has ended, so its stars land.
    static constexpr double AFTER_COUNT_DOWN = 1.5;

    LevelReferee(int level, double start) : level_(level), start_(start) {}

    bool Cleared() const { return cleared_; }
    bool LevelOver(LevelReport& report, double now);
    // The result, the triples, the matches and the stars of the level.
    void Summarise(LevelReport& report) const;

private:
    int level_ = 0;
    double start_ = 0.0;
    bool cleared_ = false;
    // The most triples seen in play at once.
    int mostTriples_ = 0;
    double countDownEnd_ = -1.0;
};

}  // namespace brimvale
