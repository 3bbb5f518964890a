#include "app/tools/ScreensTool.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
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
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/levels/NewPackController.h"
#include "game/meta/PiggyBankController.h"
#include "game/scenes/GameScene.h"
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

void Popup(const std::string& name) {
    if (StateManager* screens = StateManager::I()) screens->LoadPopup(name);
}

std::function<void()> Opens(const std::string& name) {
    return [name] { Popup(name); };
}

ScreenShot OnHome(const std::string& popup, std::function<void()> profile = [] { Player(HOME_LEVEL); }) {
    return {popup, [profile = std::move(profile)] {
                profile();
                OffersSeenToday();
            },
            -1, 0.0, Opens(popup)};
}

ScreenShot InLevel(const std::string& popup, std::function<void()> before = {}) {
    return {popup, [] { Player(PLAY_LEVEL); }, PLAY_LEVEL, 3.0, [popup, before = std::move(before)] {
                if (before) before();
                Popup(popup);
            }};
}

void StarsOfTheLevel(int stars) {
    if (StateManager* screens = StateManager::I(); screens && screens->StateGame) screens->StateGame->StarCount = stars;
}

std::vector<ScreenShot> MakeShots() {
    std::vector<ScreenShot> shots;
    // Home with the level chest ready (the last one was claimed at level 5) and the first
    // special offer running.
    shots.push_back({"Home", [] {
                         Player(4);
                         GameData::OnClaimLevelChest();
                         GameData::SetCurrentLevel(HOME_LEVEL);
                         OffersSeenToday();
                     },
                     -1, 0.0, {}});
    shots.push_back({"Game", [] { Player(PLAY_LEVEL); }, PLAY_LEVEL, 14.0, {}});
    shots.push_back(InLevel("Pause"));
    shots.push_back(OnHome("Setting"));
    shots.push_back({"StateBoosterSelect", [] {
                         Player(LATE_LEVEL);
                         engine::PlayerPrefs::SetInt(StateBoosterSelection::MagnetKey, 1);
                         OffersSeenToday();
                     },
                     -1, 0.0, [] {
                         StateBoosterSelection::IsFromHome = true;
                         Popup("StateBoosterSelect");
                     }});
    shots.push_back(InLevel("StateShopHint"));
    shots.push_back(InLevel("StateShopFreeze"));
    shots.push_back(OnHome("StateShopMagnet"));
    shots.push_back(OnHome("StateShopTime"));
    shots.push_back(OnHome("Shop"));
    ScreenShot moreOffers = OnHome("Shop");
    moreOffers.file = "Shop_more";
    moreOffers.show = [] {
        Popup("Shop");
        if (StateManager* screens = StateManager::I()) {
            if (auto* shop = dynamic_cast<StateShop*>(screens->FindPopupByName("Shop"))) shop->OnMoreClicked();
        }
    };
    shots.push_back(moreOffers);
    shots.push_back(InLevel("TimeUp"));
    ScreenShot coinsLayout = InLevel("TimeUp", [] { TimeFromEventHelper::OnEventExecute("dailyFree"); });
    coinsLayout.file = "TimeUp_coins";
    shots.push_back(coinsLayout);
    shots.push_back(InLevel("Fail"));
    shots.push_back(InLevel("StarMultiple", [] { StarsOfTheLevel(36); }));
    // The level chest of this level was claimed, so Next shows; then the same with a chest ready.
    shots.push_back(InLevel("Clear", [] {
        GameData::OnClaimLevelChest();
        StarsOfTheLevel(36);
    }));
    ScreenShot chestReady = InLevel("Clear", [] { StarsOfTheLevel(36); });
    chestReady.file = "Clear_chest";
    shots.push_back(chestReady);
    // The pack whose last level this was: the bar fills to the full, then its objects show.
    shots.push_back(InLevel("NewPackProgress", [] {
        while (NewPackController::GetLevelProgressUnlockPack() < NewPackController::LevelsToUnlockNewPack()) {
            NewPackController::IncreaseLevelProgressUnlockPack();
        }
    }));
    shots.push_back(InLevel("NewPack", [] { NewPackController::IncreaseTotalPackUnlocked(); }));
    shots.push_back(OnHome("OpenChest"));
    shots.push_back(OnHome("Rating"));
    shots.push_back(InLevel("StateAdbreak"));
    shots.push_back(OnHome("PanelNotEnoughLevel"));
    shots.push_back(OnHome("StatePiggyBank", [] {
        Player(HOME_LEVEL);
        PiggyBankController::IncreaseProgress(100);
    }));
    shots.push_back(InLevel("StatePiggyBankAnimation"));
    shots.push_back(OnHome("StateSpecialOffer"));
    ScreenShot noAds = OnHome("StateSpecialOffer", [] {
        Player(HOME_LEVEL);
        engine::PlayerPrefs::SetInt("Special", 1);
    });
    noAds.file = "StateSpecialOffer_noads";
    shots.push_back(noAds);
    shots.push_back(OnHome("StateEventOffer", [] {
        Player(HOME_LEVEL);
        FirebaseRemoteConfigMgr::eventOffer = "12/31/2026 11:59:59 PM";
    }));
    return shots;
}

class ShotRunner {
public:
    ShotRunner(engine::Engine& engine, engine::FakeWallClock& clock, Presentation& presentation)
        : engine_(engine), clock_(clock), presentation_(presentation) {}

    bool Take(const ScreenShot& shot, const std::string& path) {
        engine::PlayerPrefs::DeleteAll();
        FirebaseRemoteConfigMgr::ResetToDefaults();
        // The scene starts the special offer's period when it loads; it began some hours ago.
        clock_.Set(SHOT_TIME - OFFER_RUNNING);
        if (shot.profile) shot.profile();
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
        presentation_.Draw();
        return presentation_.CapturePng(path);
    }

private:
    void Run(double seconds, Bot* bot) {
        const double end = engine::Time::UnscaledSeconds() + seconds;
        while (engine::Time::UnscaledSeconds() < end) {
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
    ScratchDirectory()
        : path_(std::filesystem::temp_directory_path() / ("brimvale-screens-" + std::to_string(::getpid()))) {
        std::error_code ec;
        std::filesystem::create_directories(path_, ec);
    }
    ~ScratchDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string Path() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

}  // namespace

const std::vector<ScreenShot>& ScreensTool::Shots() {
    static const std::vector<ScreenShot> shots = MakeShots();
    return shots;
}

int ScreensTool::Run(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    if (commandLine.out.empty()) {
        err << "usage: brimvale tool screens --out DIR\n";
        return 2;
    }
    const std::filesystem::path dir(commandLine.out);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        err << "cannot create " << dir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    const ScratchDirectory scratch;
    engine::EngineConfig config;
    auto clock = std::make_unique<engine::FakeWallClock>(SHOT_TIME);
    engine::FakeWallClock& shotClock = *clock;
    config.clock = std::move(clock);
    config.dataDirectory = scratch.Path();
    config.randomSeed = 1;
    engine::Engine engine(std::move(config));
    CommandLine offscreen = commandLine;
    offscreen.offscreen = true;
    offscreen.headless = false;
    offscreen.windowWidth = WIDTH;
    offscreen.windowHeight = HEIGHT;
    InstallRunContent(engine, offscreen);
    std::string error;
    std::unique_ptr<Presentation> presentation = Presentation::Create(offscreen, false, error);
    if (!presentation) {
        err << "cannot render offscreen: " << error << "\n";
        return 1;
    }
    ShotRunner runner(engine, shotClock, *presentation);
    int result = 0;
    for (const ScreenShot& shot : Shots()) {
        const std::string path = (dir / (shot.file + ".png")).string();
        if (!runner.Take(shot, path)) {
            err << "cannot write " << path << "\n";
            result = 1;
            continue;
        }
        out << "wrote " << path << "\n";
    }
    engine.Scenes().UnloadAll();
    return result;
}

}  // namespace brimvale
