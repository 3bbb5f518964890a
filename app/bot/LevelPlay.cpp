/*
 * Runs one level as a loop of bot, frame and referee: the bot queues its pointer events, the frame
 * plays them, and the referee reads the outcome. The level is timed by the engine's unscaled
 * clock; only the cost of a frame is taken from the steady clock.
 */
#include "app/bot/LevelPlay.h"

#include <chrono>

#include "app/RunContent.h"
#include "app/bot/Bot.h"
#include "app/bot/LevelReferee.h"
#include "engine/app/SignalPlatformEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/levels/LevelManager.h"
#include "game/scenes/GameScene.h"

namespace brimvale {

double LevelPlay::RunFrame(engine::Engine& engine) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    engine.Frame(RUN_FRAME_DELTA);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

LevelReport LevelPlay::Play(engine::Engine& engine, Bot& bot, int level) {
    GameScene::Register(engine.Scenes(), level);
    engine.Scenes().LoadScene(GameScene::NAME);
    LevelReport report;
    report.level = level;
    report.timeLimit = level > 0 ? LevelManager::GetTimeByLevel(level) : 0.0;
    // The first frame starts every component; the launcher starts the level in it.
    RunFrame(engine);
    const double start = engine::Time::UnscaledSeconds();
    // A level with a 90 s limit is given up after 150 s, the tutorial after 300 s.
    const double stopAt = start + GiveUpAfter(level, report.timeLimit);
    bot.Reset(start);
    LevelReferee referee(level, start);
    for (double now = start; now < stopAt; now = engine::Time::UnscaledSeconds()) {
        if (engine::SignalPlatformEvents::Signalled()) {
            // This return skips Summarise, so the result fields are not filled in.
            report.stopped = true;
            return report;
        }
        engine::Camera* camera = engine::Camera::Main();
        // After the clear the bot rests while frames run on for the count-down.
        if (camera && !referee.Cleared()) bot.BeforeFrame(*camera, engine.GetInput(), now);
        report.frameMs.push_back(RunFrame(engine));
        if (referee.LevelOver(report, now)) break;
    }
    // Also reached when the level is given up; the result is then what the referee has seen so
    // far.
    referee.Summarise(report);
    return report;
}

}  // namespace brimvale
