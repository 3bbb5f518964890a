#include "app/bot/LevelPlay.h"

#include <algorithm>
#include <chrono>

#include "app/RunContent.h"
#include "app/bot/Bot.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/scenes/GameScene.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateManager.h"

namespace brimvale {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int OBJECTS_PER_TRIPLE = 3;

double RunFrame(engine::Engine& engine) {
    const Clock::time_point start = Clock::now();
    engine.Frame(RUN_FRAME_DELTA);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Watches the level after every frame: notes the clear and the time it took, and says when
// the level is over.
class Referee {
public:
    Referee(int level, double start) : level_(level), start_(start) {}

    bool Cleared() const { return cleared_; }
    // The most triples seen in play at once.
    int MostTriples() const { return mostTriples_; }

    bool LevelOver(LevelReport& report, double now) {
        const GameManager& controller = *GameManager::I();
        const ClockController* clock = controller.GetClock();
        const auto inPlay = static_cast<int>(GameLogicController::I()->DragableObjects().size());
        mostTriples_ = std::max(mostTriples_, inPlay / OBJECTS_PER_TRIPLE);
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
        if (countDownEnd_ < 0.0 && countedDown) countDownEnd_ = now;
        return countDownEnd_ >= 0.0 && now - countDownEnd_ >= LevelPlay::AFTER_COUNT_DOWN;
    }

private:
    int level_ = 0;
    double start_ = 0.0;
    bool cleared_ = false;
    int mostTriples_ = 0;
    double countDownEnd_ = -1.0;
};

void Summarise(LevelReport& report, const Referee& referee) {
    report.cleared = referee.Cleared();
    report.triples = report.level > 0 ? GameManager::I()->ObjectCount() : referee.MostTriples();
    report.matches = std::max(0, report.triples - GameLogicController::I()->PairCount());
    if (StateManager* screens = StateManager::I(); screens && screens->StateGame) {
        report.stars = screens->StateGame->StarCount;
    }
}

}  // namespace

LevelReport LevelPlay::Play(engine::Engine& engine, Bot& bot, int level) {
    GameScene::Register(engine.Scenes(), level);
    engine.Scenes().LoadScene(GameScene::NAME);
    LevelReport report;
    report.level = level;
    report.timeLimit = level > 0 ? LevelManager::GetTimeByLevel(level) : 0.0;
    // The first frame starts every component; the launcher starts the level in it.
    RunFrame(engine);
    const double start = engine::Time::UnscaledSeconds();
    const double stopAt = start + (level > 0 ? report.timeLimit + EXTRA_SECONDS : TUTORIAL_SECONDS);
    bot.Reset(start);
    Referee referee(level, start);
    for (double now = start; now < stopAt; now = engine::Time::UnscaledSeconds()) {
        engine::Camera* camera = engine::Camera::Main();
        if (camera && !referee.Cleared()) bot.BeforeFrame(*camera, engine.GetInput(), now);
        report.frameMs.push_back(RunFrame(engine));
        if (referee.LevelOver(report, now)) break;
    }
    Summarise(report, referee);
    return report;
}

}  // namespace brimvale
