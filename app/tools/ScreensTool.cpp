/*
 * Stages game screens with made-up player profiles and writes each as a PNG file. MakeShots
 * describes every shot as data and small functions; ScreensTool::Run picks the wanted ones, and
 * Take builds a fresh engine, scratch folder, fake clock and offscreen presentation for each.
 * ShotRunner then follows a fixed order: clear the state, set up the profile, load the scene, let
 * the bot play if asked, open the popup, settle, draw and capture. The fixed clock and random seed
 * serve to make runs repeatable.
 */
#include "app/tools/ScreensTool.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "app/Presentation.h"
#include "app/RunContent.h"
#include "app/bot/Bot.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PngWriter.h"
#include "game/core/ScreenNames.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/levels/NewPackController.h"
#include "game/meta/PiggyBankController.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SettableValues.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "game/screens/StateBoosterSelection.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateHome.h"
#include "game/screens/StateManager.h"
#include "game/screens/StateOpenChest.h"
#include "game/screens/StateShop.h"

namespace brimvale {
namespace {

using namespace std::chrono_literals;

// Every shot is taken on the same morning, so count-downs read the same from run to run.
const engine::WallClock::TimePoint SHOT_TIME = std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + 10h;
// How long the special offer has been running in the shots.
constexpr auto OFFER_RUNNING = 5h + 12min + 40s;

// Levels the shots stand on: an early level, one with every booster unlocked, and the largest.
constexpr int HOME_LEVEL = 9;
constexpr int PLAY_LEVEL = 12;
constexpr int LATE_LEVEL = 24;

// Hints and freezes are changed by a difference, so the target minus the present count is passed:
// going from 1 hint to 3 adds 2. Magnets and time boosters are set outright.
void SetStock(int hints, int freezes, int magnets, int times) {
    GameData::IncreaseHint(hints - GameData::GetHint());
    GameData::IncreaseFreeze(freezes - GameData::GetFreeze());
    GameData::SetMagnet(magnets);
    GameData::SetTimeBooster(times);
}

// A player some way in: coins, boosters, stars towards the star chest, a part-filled piggy bank.
void Player(int level) {
    GameData::IncreaseGem(1250 - GameData::GetGem());
    SetStock(3, 2, 2, 1);
    GameData::IncreaseStarChestProgress(620);
    PiggyBankController::IncreaseProgress(350);
    GameData::SetCurrentLevel(level);
}

// The offers the home screen opens by itself were already seen today.
void OffersSeenToday() {
    TimeFromEventHelper::OnEventExecute(StateHome::AutoShowSpecialOffer);
    TimeFromEventHelper::OnEventExecute(StateHome::AutoShowPiggyBank);
}

// Without a StateManager this does nothing and reports nothing, and the shot is still taken,
// without the popup.
void Popup(std::string_view name) {
    if (StateManager* screens = StateManager::I()) screens->LoadPopup(name);
}

// The name is copied into a string because the function runs long after this call, when the viewed
// text might be gone.
std::function<void()> Opens(std::string_view name) {
    return [name = std::string(name)] { Popup(name); };
}

// A shot over the home screen: level -1 means no level and 0.0 means no bot play. The popup's name
// doubles as the file name. The offers are marked as seen after the profile, so a profile passed
// in need not do it.
ScreenShot OnHome(std::string_view popup, std::function<void()> profile = [] { Player(HOME_LEVEL); }) {
    return {std::string(popup), [profile = std::move(profile)] {
                profile();
                OffersSeenToday();
            },
            -1, 0.0, Opens(popup)};
}

// A shot over a level after three seconds of bot play. Unlike a profile, which runs before the
// scene loads, `before` runs just ahead of the popup, so it can change what the level has built up
// by then.
ScreenShot InLevel(std::string_view popup, std::function<void()> before = {}) {
    auto show = [name = std::string(popup), before = std::move(before)] {
        if (before) before();
        Popup(name);
    };
    return {std::string(popup), [] { Player(PLAY_LEVEL); }, PLAY_LEVEL, 3.0, std::move(show)};
}

void StarsOfTheLevel(int stars) {
    if (StateManager* screens = StateManager::I(); screens && screens->StateGame) screens->StateGame->StarCount = stars;
}

std::vector<ScreenShot> MakeShots() {
    std::vector<ScreenShot> shots;
    // Home with the level chest ready (the last one was claimed at level 5) and the first
    // special offer running.
    shots.push_back({std::string(ScreenNames::HOME), [] {
                         // The claim is made while the current level is still 4, and only then is
                         // the level raised to 9. Claimed at 9, the chest would count as taken for
                         // the level the shot stands on, as in the first CLEAR shot.
                         Player(4);
                         GameData::OnClaimLevelChest();
                         GameData::SetCurrentLevel(HOME_LEVEL);
                         OffersSeenToday();
                     },
                     -1, 0.0, {}});
    // No function opens anything here: the picture is the level itself after 14 seconds of the
    // bot's play.
    shots.push_back({std::string(ScreenNames::GAME), [] { Player(PLAY_LEVEL); }, PLAY_LEVEL, 14.0, {}});
    shots.push_back(InLevel(ScreenNames::PAUSE));
    shots.push_back(OnHome(ScreenNames::SETTING));
    shots.push_back({std::string(ScreenNames::BOOSTER_SELECT), [] {
                         Player(LATE_LEVEL);
                         engine::PlayerPrefs::SetInt(StateBoosterSelection::MagnetKey, 1);
                         OffersSeenToday();
                     },
                     -1, 0.0, [] {
                         // Must be set before the popup loads, which is why this shot has its own
                         // show function instead of going through OnHome.
                         StateBoosterSelection::values.IsFromHome = true;
                         Popup(ScreenNames::BOOSTER_SELECT);
                     }});
    shots.push_back(InLevel(ScreenNames::SHOP_HINT));
    shots.push_back(InLevel(ScreenNames::SHOP_FREEZE));
    shots.push_back(OnHome(ScreenNames::SHOP_MAGNET));
    shots.push_back(OnHome(ScreenNames::SHOP_TIME));
    shots.push_back(OnHome(ScreenNames::SHOP));
    ScreenShot moreOffers = OnHome(ScreenNames::SHOP);
    // Variants of a screen need a suffix: Find returns the first shot with a given name, and two
    // shots of one name would write the same file.
    moreOffers.file += "_more";
    moreOffers.show = [] {
        Popup(ScreenNames::SHOP);
        if (StateManager* screens = StateManager::I()) {
            auto* shop = dynamic_cast<StateShop*>(screens->FindPopupByName(ScreenNames::SHOP));
            if (shop) shop->OnMoreClicked();
        }
    };
    shots.push_back(moreOffers);
    shots.push_back(InLevel(ScreenNames::TIME_UP));
    // Marking "dailyFree" as done before the popup opens is all that sets this shot apart from the
    // plain TIME_UP one.
    ScreenShot coinsLayout = InLevel(ScreenNames::TIME_UP, [] { TimeFromEventHelper::OnEventExecute("dailyFree"); });
    coinsLayout.file += "_coins";
    shots.push_back(coinsLayout);
    shots.push_back(InLevel(ScreenNames::FAIL));
    shots.push_back(InLevel(ScreenNames::STAR_MULTIPLE, [] { StarsOfTheLevel(36); }));
    // The level chest of this level was claimed, so Next shows; then the same with a chest ready.
    shots.push_back(InLevel(ScreenNames::CLEAR, [] {
        GameData::OnClaimLevelChest();
        StarsOfTheLevel(36);
    }));
    ScreenShot chestReady = InLevel(ScreenNames::CLEAR, [] { StarsOfTheLevel(36); });
    chestReady.file += "_chest";
    shots.push_back(chestReady);
    // The pack whose last level this was: the bar fills to the full, then its objects show.
    shots.push_back(InLevel(ScreenNames::NEW_PACK_PROGRESS, [] {
        // Stops when the progress equals the number needed: from 2 of 5, say, it takes three
        // steps. A progress already at or past it is left alone.
        while (NewPackController::GetLevelProgressUnlockPack() < NewPackController::LevelsToUnlockNewPack()) {
            NewPackController::IncreaseLevelProgressUnlockPack();
        }
    }));
    shots.push_back(InLevel(ScreenNames::NEW_PACK, [] { NewPackController::IncreaseTotalPackUnlocked(); }));
    shots.push_back(OnHome(ScreenNames::OPEN_CHEST));
    shots.push_back(OnHome(ScreenNames::RATING));
    shots.push_back(InLevel(ScreenNames::AD_BREAK));
    shots.push_back(OnHome(ScreenNames::NOT_ENOUGH_LEVEL));
    shots.push_back(OnHome(ScreenNames::PIGGY_BANK, [] {
        Player(HOME_LEVEL);
        // Asks for 100 on top of the 350 that Player has already put in.
        PiggyBankController::IncreaseProgress(100);
    }));
    shots.push_back(InLevel(ScreenNames::PIGGY_BANK_ANIMATION));
    shots.push_back(OnHome(ScreenNames::SPECIAL_OFFER));
    ScreenShot noAds = OnHome(ScreenNames::SPECIAL_OFFER, [] {
        Player(HOME_LEVEL);
        engine::PlayerPrefs::SetInt("Special", 1);
    });
    noAds.file += "_noads";
    shots.push_back(noAds);
    shots.push_back(OnHome(ScreenNames::EVENT_OFFER, [] {
        Player(HOME_LEVEL);
        // The text names a moment later than SHOT_TIME, and it is in place before the scene loads.
        FirebaseRemoteConfigMgr::values.eventOffer = "12/31/2026 11:59:59 PM";
    }));
    return shots;
}

// Holds references only, so the engine, clock and presentation must outlive it. The clock has to
// be the one the engine was given, or setting it would not change the game's time.
class ShotRunner {
public:
    ShotRunner(engine::Engine& engine, engine::FakeWallClock& clock, Presentation& presentation)
        : engine_(engine), clock_(clock), presentation_(presentation) {}

    ScreenPicture Take(const ScreenShot& shot) {
        engine::PlayerPrefs::DeleteAll();
        // Static values outlive the engine made for each shot, so they are reset here, before the
        // profile sets its own.
        SettableValues::ResetAll();
        // The scene starts the special offer's period when it loads; it began some hours ago.
        clock_.Set(SHOT_TIME - OFFER_RUNNING);
        // Runs with the clock at 04:47:20 (10:00 less 5:12:40). That is the same day as SHOT_TIME,
        // so what a profile marks as seen today still counts when the picture is taken.
        if (shot.profile) shot.profile();
        // Level 0 is a real level, so only negative numbers stand for none.
        GameScene::Register(engine_.Scenes(), shot.level >= 0 ? std::optional<int>(shot.level) : std::nullopt);
        engine_.Scenes().LoadScene(GameScene::NAME);
        Run(ScreensTool::START_SECONDS, nullptr);
        clock_.Set(SHOT_TIME);
        if (shot.play > 0.0) {
            Bot bot(1);
            bot.Reset(engine::Time::UnscaledSeconds());
            Run(shot.play, &bot);
        }
        if (shot.show) shot.show();
        Run(ScreensTool::SETTLE_SECONDS, nullptr);
        // The capture reads what was drawn last, so the settled state is drawn once more first.
        presentation_.Draw();
        engine::GraphicsDevice& device = presentation_.Device();
        return {device.DrawableWidth(), device.DrawableHeight(), device.CapturePixels()};
    }

private:
    void Run(double seconds, Bot* bot) {
        // The span is counted in engine time, not real time, so the loop relies on Frame moving
        // that time on. The last frame may run past the end by part of a frame.
        const double end = engine::Time::UnscaledSeconds() + seconds;
        while (engine::Time::UnscaledSeconds() < end) {
            // Asked for anew each frame, since there may be none yet or a different one after a
            // load. The bot acts before the frame so that its input counts in that frame.
            engine::Camera* camera = engine::Camera::Main();
            if (bot && camera) bot->BeforeFrame(*camera, engine_.GetInput(), engine::Time::UnscaledSeconds());
            engine_.Frame(RUN_FRAME_DELTA);
        }
    }

    engine::Engine& engine_;
    engine::FakeWallClock& clock_;
    Presentation& presentation_;
};

// A folder of its own for the run's save files, gone when the run ends.
class ScratchDirectory {
public:
    // The process number in the name keeps two runs at the same time out of each other's files. A
    // failure to create the folder is not reported here.
    ScratchDirectory()
        : path_(std::filesystem::temp_directory_path() / ("brimvale-screens-" + std::to_string(::getpid()))) {
        std::error_code ec;
        std::filesystem::create_directories(path_, ec);
    }
    ~ScratchDirectory() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // Ends in a slash so that a file name can be appended directly.
    std::string Path() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

// The shots named, or all of them when none is; empty (reported) when a name is unknown.
std::optional<std::vector<ScreenShot>> ChosenShots(const std::vector<std::string>& names, std::ostream& err) {
    if (names.empty()) return ScreensTool::Shots();
    std::vector<ScreenShot> shots;
    for (const std::string& name : names) {
        const ScreenShot* shot = ScreensTool::Find(name);
        if (!shot) {
            err << "no shot named " << name << "\n";
            return std::nullopt;
        }
        shots.push_back(*shot);
    }
    return shots;
}

}  // namespace

// Built on the first call and then kept unchanged until the program ends, so the pointers that
// Find returns stay valid.
const std::vector<ScreenShot>& ScreensTool::Shots() {
    static const std::vector<ScreenShot> shots = MakeShots();
    return shots;
}

const ScreenShot* ScreensTool::Find(const std::string& file) {
    for (const ScreenShot& shot : Shots()) {
        if (shot.file == file) return &shot;
    }
    return nullptr;
}

std::optional<ScreenPicture> ScreensTool::Take(const ScreenShot& shot, int width, int height, std::string& error) {
    // Declared first so that it is destroyed last: the folder is removed only after the engine
    // that uses it is gone.
    const ScratchDirectory scratch;
    engine::EngineConfig config;
    auto clock = std::make_unique<engine::FakeWallClock>(SHOT_TIME);
    // Taken before the pointer is moved into the config. The move hands over ownership but leaves
    // the clock object where it is, so the reference stays good while the engine lives.
    engine::FakeWallClock& shotClock = *clock;
    config.clock = std::move(clock);
    config.dataDirectory = scratch.Path();
    config.randomSeed = 1;
    engine::Engine engine(std::move(config));
    CommandLine offscreen;
    offscreen.offscreen = true;
    offscreen.windowWidth = width;
    offscreen.windowHeight = height;
    InstallRunContent(engine, offscreen);
    std::unique_ptr<Presentation> presentation = Presentation::Create(offscreen, false, error);
    if (!presentation) return std::nullopt;
    ScreenPicture picture = ShotRunner(engine, shotClock, *presentation).Take(shot);
    // Unloads the scenes while the presentation and engine both still stand; at the return the
    // presentation is destroyed before the engine.
    engine.Scenes().UnloadAll();
    return picture;
}

int ScreensTool::Run(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    if (commandLine.out.empty()) {
        err << "usage: brimvale tool screens --out DIR [--window WxH] [SHOT...]\n";
        return 2;
    }
    const std::optional<std::vector<ScreenShot>> shots = ChosenShots(commandLine.toolArgs, err);
    // Names are checked before the output folder is made, so one unknown name ends the run with
    // nothing created.
    if (!shots) return 2;
    const std::filesystem::path dir(commandLine.out);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        err << "cannot create " << dir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    const int width = commandLine.windowSizeGiven ? commandLine.windowWidth : WIDTH;
    const int height = commandLine.windowSizeGiven ? commandLine.windowHeight : HEIGHT;
    int result = 0;
    for (const ScreenShot& shot : *shots) {
        std::string error;
        const std::optional<ScreenPicture> picture = Take(shot, width, height, error);
        if (!picture) {
            err << "cannot render offscreen: " << error << "\n";
            // No offscreen rendering ends the whole run, and pictures already written stay. A file
            // that cannot be written only makes the final code 1, and the remaining shots are
            // still taken.
            return 1;
        }
        const std::string path = (dir / (shot.file + ".png")).string();
        if (!engine::WritePng(path, picture->width, picture->height, picture->rgba)) {
            err << "cannot write " << path << "\n";
            result = 1;
            continue;
        }
        out << "wrote " << path << "\n";
    }
    return result;
}

}  // namespace brimvale
