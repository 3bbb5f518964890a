// One level played by the bot in a headless engine: the game scene is loaded with the level
// started the way `--level` starts it, frames run at 60 Hz with the bot tapping before each,
// and the level ends at the clear (once the clock's star count-down is over) or at time-up.
#pragma once

#include "app/bot/LevelReport.h"

namespace engine {
class Engine;
}  // namespace engine

namespace brimvale {

class Bot;

class LevelPlay {
public:
    LevelPlay() = delete;

    // A level that neither clears nor times out stops this long after its time is spent.
    static constexpr double EXTRA_SECONDS = 60.0;
    // The tutorial has no clock.
    static constexpr double TUTORIAL_SECONDS = 300.0;

    static LevelReport Play(engine::Engine& engine, Bot& bot, int level);
    // Seconds of play after which a level that neither cleared nor timed out is given up.
    static double GiveUpAfter(int level, double timeLimit) {
        return level > 0 ? timeLimit + EXTRA_SECONDS : TUTORIAL_SECONDS;
    }
    // One 60 Hz frame; returns the milliseconds it took.
    static double RunFrame(engine::Engine& engine);
};

}  // namespace brimvale
