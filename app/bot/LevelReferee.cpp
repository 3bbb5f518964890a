/*
 * Follows a level through three stages: in play, cleared, and counted down. LevelOver has to run
 * after each frame, as it moves the stages on and notes times as they happen; Summarise reads the
 * final counts once at the end.
 */
#include "app/bot/LevelReferee.h"

#include <algorithm>

#include "game/gameplay/ClockController.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateManager.h"

namespace brimvale {
namespace {

constexpr int OBJECTS_PER_TRIPLE = 3;

}  // namespace

bool LevelReferee::LevelOver(LevelReport& report, double now) {
    const GameManager& controller = *GameManager::I();
    const ClockController* clock = controller.GetClock();
    const auto inPlay = static_cast<int>(GameLogicController::I()->DragableObjects().size());
    // Whole triples only: 31 objects count as 10. Summarise uses this peak for the tutorial.
    mostTriples_ = std::max(mostTriples_, inPlay / OBJECTS_PER_TRIPLE);
    // Tested before the time-up below, so a clear in the very frame the time runs out counts as a
    // clear.
    if (!cleared_ && controller.IsComplete()) {
        cleared_ = true;
        // The tutorial has no clock; its time is the time played.
        report.timeUsed = level_ > 0 && clock ? clock->MAXTime() - clock->RemainTime() : now - start_;
    }
    if (!cleared_) {
        if (!clock || !clock->IsTimeUp()) return false;
        report.timeUsed = clock->MAXTime();
        return true;
    }
    // After the clear, the clock counts its time down into stars.
    const bool countedDown = (!clock || clock->RemainTime() <= 0.0f) && GameManager::NumPlayingEffect() <= 0;
    // Set once, so effects that start later do not move it. A count-down that ended at 40.0 s ends
    // the level at 41.5 s.
    if (countDownEnd_ < 0.0 && countedDown) countDownEnd_ = now;
    return countDownEnd_ >= 0.0 && now - countDownEnd_ >= AFTER_COUNT_DOWN;
}

void LevelReferee::Summarise(LevelReport& report) const {
    report.cleared = cleared_;
    report.triples = report.level > 0 ? GameManager::I()->ObjectCount() : mostTriples_;
    // 20 triples with a PairCount of 3 make 17 matches; a PairCount above the triples gives 0.
    report.matches = std::max(0, report.triples - GameLogicController::I()->PairCount());
    if (StateManager* screens = StateManager::I(); screens && screens->StateGame) {
        report.stars = screens->StateGame->StarCount;
    }
}

}  // namespace brimvale
