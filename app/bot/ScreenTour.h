// `brimvale bot --levels A-B --screens`: the bot plays from the home screen as a player would —
// Play, Play in the booster selection, the level, then through every popup that follows (the
// plain claim on the star multiplier, Next on the cleared screen, OK on a new pack, claim on
// the chests the home screen offers, close on offers, no thanks twice at time-up and home
// from the fail screen) — until the levels of its range are played. It prints `screen=NAME`
// whenever a screen is entered and the level line of the bot at the end of each level.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Engine;
}  // namespace engine

namespace brimvale {

class Bot;

class ScreenTour {
public:
    ScreenTour() = delete;

    // A level lost this many times in a row ends the tour.
    static constexpr int MAX_ATTEMPTS = 3;
    // A screen that offers nothing the tour knows how to tap for this long ends it.
    static constexpr double STUCK_SECONDS = 60.0;
    // The whole tour is given up after this much game time per level of its range.
    static constexpr double SECONDS_PER_LEVEL = 1800.0;

    // Returns 0 when every level of the range was played, 1 when the tour got stuck.
    static int Run(engine::Engine& engine, Bot& bot, int firstLevel, int lastLevel, std::ostream& out);

    // The captions (or icon names) the tour taps on a screen, the first that shows winning;
    // empty for screens that move on by themselves.
    static const std::vector<std::string>& LabelsFor(const std::string& screen);
};

}  // namespace brimvale
