/*
 * Plays a range of levels through the real screens, one engine frame at a time. Each turn of Run's
 * loop lets BeforeFrame choose who acts (the bot in a running level, the ScreenPlayer on other
 * screens, or nobody while things move on by themselves), runs the frame, and lets AfterFrame ask
 * the referee whether the level is over. The optional level_ is the switch between the two kinds
 * of play. The loop ends through finished_, set by the screen listener or by GiveUp, or on a
 * signal.
 */
#include "app/bot/ScreenTour.h"

#include <iostream>
#include <map>
#include <optional>
#include <string_view>

#include "app/bot/Bot.h"
#include "app/bot/BotRun.h"
#include "app/bot/LevelPlay.h"
#include "app/bot/LevelReferee.h"
#include "app/bot/ScreenPlayer.h"
#include "engine/app/SignalPlatformEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/ScreenNames.h"
#include "game/data/GameData.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/scenes/GameScene.h"
#include "game/screens/GameState.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateManager.h"

namespace brimvale {
namespace {

// The close button of a popup shows the "close" icon.
const std::string CLOSE = "close";

// A level in play: its report so far and its referee.
struct LevelInPlay {
    LevelReport report;
    LevelReferee referee;
    // Time at which AfterFrame ends the level even if the referee has not called it over.
    double stopAt = 0.0;
};

class Tour {
public:
    // The level is set here, before Run loads the scene. The time allowance covers both ends of
    // the range: levels 3 to 5 give 3 * 1800 = 5400 seconds.
    Tour(engine::Engine& engine, Bot& bot, int firstLevel, int lastLevel, std::ostream& out)
        : engine_(engine), bot_(bot), lastLevel_(lastLevel), out_(out),
          maxSeconds_(ScreenTour::SECONDS_PER_LEVEL * (lastLevel - firstLevel + 1)) {
        GameData::SetCurrentLevel(firstLevel);
    }

    int Run() {
        GameScene::Register(engine_.Scenes());
        engine_.Scenes().LoadScene(GameScene::NAME);
        StateManager* screens = StateManager::I();
        screens->onScreenEntered.AddListener([this](const std::string& name) { OnEntered(name); });
        stuckSince_ = engine::Time::UnscaledSeconds();
        const double end = stuckSince_ + maxSeconds_;
        while (!finished_) {
            if (engine::SignalPlatformEvents::Signalled()) return Stopped();
            const double now = engine::Time::UnscaledSeconds();
            // GiveUp only sets flags, so the rest of this turn still runs and the loop ends at its
            // next test.
            if (now > end) GiveUp("the levels took longer than " + std::to_string(maxSeconds_) + " s of game time");
            BeforeFrame(*screens, now);
            const double ms = LevelPlay::RunFrame(engine_);
            AfterFrame(ms, engine::Time::UnscaledSeconds());
        }
        return stuck_ ? 1 : 0;
    }

private:
    static int Stopped() {
        engine::Log::Warning("Bot: stopped by a signal");
        return BOT_STOPPED_EXIT_CODE;
    }

    void OnEntered(const std::string& name) {
        out_ << "screen=" << name << std::endl;
        // A new level is about to be chosen past the range: the tour is over.
        const bool choosing = name == ScreenNames::BOOSTER_SELECT || name == ScreenNames::HOME;
        // With a range that ends at 5, entering the home screen while the current level is 5 goes
        // on; at 6 it ends the tour. Popups after the last level are therefore still tapped
        // through.
        if (choosing && GameData::GetCurrentLevel() > lastLevel_) finished_ = true;
    }

    void BeforeFrame(StateManager& screens, double now) {
        const GameState* front = Front(screens);
        const GameState* game = screens.StateGame.Get();
        // Starting comes before the next test, so the bot can already act in the frame in which
        // the level is noticed.
        if (!level_ && front == game && !screens.IsBusy() && LevelRuns()) StartLevel(now);
        if (level_ && !level_->referee.Cleared() && front == game) {
            if (engine::Camera* camera = engine::Camera::Main()) bot_.BeforeFrame(*camera, engine_.GetInput(), now);
            stuckSince_ = now;
            return;
        }
        // A level's end runs on by itself for a while (the count-down, the popups opening).
        if (level_ || screens.IsBusy()) {
            // While level_ is set the hand taps nothing, even with a popup in front; it takes over
            // once EndLevel has cleared level_. Waiting here does not count as being stuck.
            stuckSince_ = now;
            return;
        }
        const std::string name = front ? front->Name() : std::string("no screen");
        // One arm is a reference and the other a temporary, so the result is a copy, which the
        // const reference keeps alive to the end of the function.
        const std::vector<std::string>& labels = front ? ScreenTour::LabelsFor(name) : std::vector<std::string>{};
        if (front && front != game && !labels.empty() && hand_.Press(*front, labels, engine_.GetInput(), now)) {
            stuckSince_ = now;
            return;
        }
        // Reached also while Press is still looking, which is far shorter than STUCK_SECONDS, and
        // on a screen without labels, which has that long to move on.
        if (now - stuckSince_ > ScreenTour::STUCK_SECONDS) GiveUp("nothing to tap on " + name);
    }

    void AfterFrame(double ms, double now) {
        if (!level_) return;
        level_->report.frameMs.push_back(ms);
        if (level_->referee.LevelOver(level_->report, now) || now > level_->stopAt) EndLevel();
    }

    // A level was started (from the booster selection or by a restore) and is not over yet.
    static bool LevelRuns() {
        const GameManager& controller = *GameManager::I();
        const ClockController* clock = controller.GetClock();
        // After EndLevel the game screen can still be in front; a completed or timed-out level
        // must not start a second report. Without a clock, time never counts as up.
        return controller.IsStarted() && !controller.IsComplete() && !(clock && clock->IsTimeUp());
    }

    void StartLevel(double now) {
        const int level = GameManager::I()->currentLevel;
        LevelInPlay play{{}, LevelReferee(level, now), 0.0};
        play.report.level = level;
        // A level number of 0 or less has no time looked up, and its limit is reported as 0.
        play.report.timeLimit = level > 0 ? LevelManager::GetTimeByLevel(level) : 0.0;
        play.stopAt = now + LevelPlay::GiveUpAfter(level, play.report.timeLimit);
        level_.emplace(std::move(play));
        bot_.Reset(now);
    }

    void EndLevel() {
        level_->referee.Summarise(level_->report);
        out_ << level_->report.Line() << std::endl;
        const int level = level_->report.level;
        // Counts losses in a row of one level: losing level 7 three times gives 1, 2, 3 and
        // reaches MAX_ATTEMPTS. A clear sets 0, and a loss on another level starts again at 1.
        attempts_ = level == lastPlayed_ && !level_->report.cleared ? attempts_ + 1 : (level_->report.cleared ? 0 : 1);
        lastPlayed_ = level;
        if (!level_->report.cleared && attempts_ >= ScreenTour::MAX_ATTEMPTS) {
            GiveUp("level " + std::to_string(level) + " lost " + std::to_string(attempts_) + " times");
        }
        // Comes last because the report is read up to here; from now on BeforeFrame may use the
        // hand or start the next level.
        level_.reset();
    }

    void GiveUp(const std::string& why) {
        engine::Log::Error("Screen tour stopped: " + why);
        std::cerr << "Screen tour stopped: " << why << std::endl;
        stuck_ = true;
        finished_ = true;
    }

    static const GameState* Front(const StateManager& screens) {
        // The last popup in the list is taken as the one in front. The result may be null, which
        // BeforeFrame treats as "no screen".
        if (!screens._showingPopups.empty()) return screens._showingPopups.back().Get();
        return screens._currentGameState.Get();
    }

    engine::Engine& engine_;
    Bot& bot_;
    int lastLevel_ = 0;
    std::ostream& out_;
    ScreenPlayer hand_;
    std::optional<LevelInPlay> level_;
    bool finished_ = false;
    bool stuck_ = false;
    double maxSeconds_ = 0.0;
    // Last time something was under way; BeforeFrame moves it forward on each path but the idle
    // one.
    double stuckSince_ = 0.0;
    // Starts at a number no level of a range should have, so the first loss counts as 1.
    int lastPlayed_ = -1;
    int attempts_ = 0;
};

}  // namespace

const std::vector<std::string>& ScreenTour::LabelsFor(const std::string& screen) {
    static const std::vector<std::string> none;
    static const std::map<std::string_view, std::vector<std::string>> labels = {
        // A ready chest first; Play otherwise.
        {ScreenNames::HOME, {"chest_star_open", "chest_level_open", "chest_star_closed", "chest_level_closed", "play"}},
        {ScreenNames::BOOSTER_SELECT, {"play"}},
        {ScreenNames::STAR_MULTIPLE, {"claim"}},
        {ScreenNames::CLEAR, {"next", "home"}},
        {ScreenNames::NEW_PACK, {"ok"}},
        {ScreenNames::OPEN_CHEST, {"claim"}},
        {ScreenNames::RATING, {"later", "not now", CLOSE}},
        {ScreenNames::TIME_UP, {"no, thanks"}},
        {ScreenNames::FAIL, {"home"}},
        {ScreenNames::PIGGY_BANK, {CLOSE}},
        {ScreenNames::SPECIAL_OFFER, {CLOSE}},
        {ScreenNames::EVENT_OFFER, {CLOSE}},
        {ScreenNames::MATCH_PASS, {CLOSE}},
        {ScreenNames::SHOP, {CLOSE}},
        {ScreenNames::SETTING, {CLOSE}},
        {ScreenNames::PAUSE, {"resume", CLOSE}},
        {ScreenNames::SHOP_MAGNET, {CLOSE}},
        {ScreenNames::SHOP_TIME, {CLOSE}},
        {ScreenNames::SHOP_HINT, {CLOSE}},
        {ScreenNames::SHOP_FREEZE, {CLOSE}},
        {ScreenNames::NOT_ENOUGH_LEVEL, {CLOSE}},
    };
    // Both the map and the empty list are static, so the returned reference stays valid after the
    // call.
    const auto found = labels.find(screen);
    return found == labels.end() ? none : found->second;
}

int ScreenTour::Run(engine::Engine& engine, Bot& bot, int firstLevel, int lastLevel, std::ostream& out) {
    return Tour(engine, bot, firstLevel, lastLevel, out).Run();
}

}  // namespace brimvale
