#include "game/gameplay/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/ads/AdsLimiter.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoveAdChecker.h"
#include "game/ads/SessionFlag.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/BackgroundMusicManager.h"
#include "game/data/GameData.h"
#include "game/data/SaveGameManager.h"
#include "game/data/SaveLoadManager.h"
#include "game/gameplay/CardListManager.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/ComboBar.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/TutorialBoosters.h"
#include "game/gameplay/TutorialManager.h"
#include "game/gameplay/WallManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/NewPackController.h"
#include "game/levels/ObjectLoader.h"
#include "game/matchpass/MatchPassManager.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateManager.h"
#include "game/services/GameEventLog.h"
#include "game/services/PlatformServices.h"
#include "game/services/TrackingManager.h"

namespace {

using VUzizuzezo::Ads::AdsLimiter;
using VUzizuzezo::Ads::AdsLimitType;
using VUzizuzezo::Ads::AdsManager;

constexpr int TARGET_FRAME_RATE = 60;
// Ad pacing of this game, set over the framework's defaults at start-up.
constexpr float AD_BREAK_TIME = 120.0f;
constexpr int LEVEL_START_SHOW_INTER = 0;
constexpr const char* TIME_UP_SOUND = "ClockEnd";
// Last level whose clear goes straight to the star chest, and the level from which the piggy
// bank follows a clear (levels in between get the star multiplier).
constexpr int LAST_STAR_CHEST_LEVEL = 1;
constexpr int FIRST_PIGGY_BANK_LEVEL = 4;
constexpr float AFTER_CLEAR_DELAY = 0.5f;
// The tutorial's praise stays a little longer.
constexpr float AFTER_TUTORIAL_CLEAR_DELAY = 1.5f;

TutorialManager* Tutorial() { return TutorialManager::I(); }

StateGame* GameScreen() {
    StateManager* screens = StateManager::I();
    return screens ? screens->StateGame : nullptr;
}

void OpenPopup(const std::string& name) {
    if (StateManager* screens = StateManager::I()) screens->LoadPopup(name);
}

void Track(const std::string& eventName) { VUzizuzezo::TrackingManager::I()->TrackEvent(eventName); }

GameLogicController* Selection() { return GameLogicController::I(); }

}  // namespace

void GameManager::Awake() {
    AudioSystem::instance.Init();
    InitKovanaSDK();
    AdsManager::I()->RegisterSaveData();
    VUzizuzezo::SaveGameManager::instance().Load();
    engine::Input::Current().SetMultiTouchEnabled(false);
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    if (!Piles.empty() && Piles.front()) OriginalPilePos = Piles.front()->GetTransform().Position();
    if (PileParent) PileParent->SetActive(false);
    SaveLoadManager::Init();
}

void GameManager::Start() {
    engine::Log::SetDiagnosticEnabled(false);
    WallManager* walls = WallManager::I();
    if (walls) walls->Init();
    if (CardListManager* tray = CardListManager::I()) tray->UpdateOriginPoint();
    if (walls) walls->UpdateBoundsObject();
    if (ObjectLoader* loader = ObjectLoader::I()) loader->InitTemplates();
}

void GameManager::Update() {
    GameLogicController* selection = Selection();
    if (!selection) return;
    TutorialManager* tutorial = Tutorial();
    const bool boosterTutorial = tutorial && tutorial->IsTutorialBooster();
    if (disableTouch || isComplete || selection->IsSpawning() || boosterTutorial) {
        AdsLimiter::PauseAdBreakTimer();
        return;
    }
    selection->PointerDrag();
    for (DragableObject* chosen : selection->ChosenObjects()) chosen->_Update();
    // Between the last match and the clear nothing is left to play for.
    if (selection->PairCount() <= 0) return;
    if (currentLevel != 0 && !selection->IsSpawning()) {
        if (::ClockController* clock = GetClock()) clock->_Update(engine::Time::DeltaTime());
        AdsLimiter::ResumeAdBreakTimer();
    } else {
        AdsLimiter::PauseAdBreakTimer();
    }
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (isStarted) CheckAndSaveGame();
        return;
    }
    AdsManager& ads = *AdsManager::I();
    if (VUzizuzezo::Ads::SessionFlag::values.Enable && !ads.IsAdsRemoved()) {
        GameData::IncreaseSession();
        ads.ShowInterstitial([](bool shown) { engine::Log::Info(std::string("splash ad ") + (shown ? "shown" : "not shown")); },
                             "SplashAd");
        return;
    }
    VUzizuzezo::Ads::SessionFlag::values.Enable = true;
}

void GameManager::StartNewLevel(bool isRestart) {
    GameLogicController& selection = *Selection();
    if (TutorialManager* tutorial = Tutorial()) tutorial->SetTutorialIndex(TutorialManager::STEP_NONE);
    GameEventLog::CheckInternetAndTrack();
    AdsLimiter::ResetLimitInter(AdsLimitType::AdBreak);
    OnStartNewLevel();

    disableTouch = false;
    selection.SetMouseState(false);
    if (CardListManager* tray = CardListManager::I()) tray->ClearList(false);
    StopCoroutine(_spawnRoutine);
    selection.ClearPlayArea();

    isComplete = false;
    currentLevel = GameData::GetCurrentLevel();
    if (StateGame* screen = GameScreen()) screen->OnStartNewLevel();
    if (ObjectLoader* loader = ObjectLoader::I()) loader->CheckAndMergePendingTemplates(currentLevel);

    if (currentLevel != 0) {
        _objectCount = LevelManager::GetObjectCountByLevel(currentLevel);
        // A restart moves along the catalogue, so the level shows other kinds.
        if (isRestart) IncreaseStartIndex(_objectCount, RESTART_START_INDEX_PERCENT);
        const int startIndex = GameData::GetCurrentStartIndex();
        const float time = LevelManager::GetTimeByLevel(currentLevel);
        engine::Log::Info("Level " + std::to_string(currentLevel) + "\nObject Count " + std::to_string(_objectCount) +
                          "\nStart Index " + std::to_string(startIndex) + "\nTime " + std::to_string(time));
        _spawnRoutine = StartCoroutine(selection.SpawnDragableObject(_objectCount, startIndex));
        GameEventLog::TrackStartLevel(currentLevel);
        if (::ClockController* clock = GetClock()) clock->Init(time, time);
    } else {
        if (TutorialManager* tutorial = Tutorial()) tutorial->SpawnTutorial();
        Track("StartTutorial");
    }
    isStarted = true;
}

void GameManager::OnStartNewLevel() {
    if (WallManager* walls = WallManager::I()) walls->UpdateBoundsObject();
    AdsLimiter::ResetLimitInter(AdsLimitType::AdBreak);
}

void GameManager::IncreaseStartIndex(int objectCount, float percent) {
    GameData::IncreaseStartIndex(static_cast<int>(static_cast<float>(objectCount) * percent));
}

void GameManager::OnPlayClicked() {
    if (!GameData::HasSaveGame()) {
        StartNewLevel(false);
        return;
    }
    GameEventLog::CheckInternetAndTrack();
    SaveLoadManager::LoadSaveGame();
    SaveLoadManager::RestoreGame();
    isStarted = true;
}

void GameManager::OnTimeUp() {
    if (GameLogicController* selection = Selection()) selection->SetMouseState(false);
    AudioSystem::instance.playEffect(TIME_UP_SOUND, 1.0f);
    VUzizuzezo::TrackingManager::I()->TrackEvent("TimeUp", "Level", std::to_string(currentLevel));
    disableTouch = true;
}

void GameManager::OnContinue() {
    disableTouch = false;
    if (::ClockController* clock = GetClock()) clock->Init(CONTINUE_TIME, CONTINUE_TIME);
    ComboBar::ResumeComboBarWithDelay();
}

void GameManager::OnPause() { disableTouch = true; }

void GameManager::OnResume() { disableTouch = false; }

void GameManager::OnClear() {
    disableTouch = true;
    GameEventLog::TrackLevelComplete(currentLevel);
    if (auto* matchPass = DavoViziz::MatchPass::MatchPassManager::I()) matchPass->IncreaseProgress(1);
    GameEventLog::TrackLevelEnd(currentLevel + 1, true, "");
    GameData::IncreaseLevel();
    IncreaseStartIndex(_objectCount, CLEAR_START_INDEX_PERCENT);
    VUzizuzezo::TrackingManager::I()->TrackEvent("Clear", "level", std::to_string(currentLevel));
    const auto& postTotalLevel = PlatformServices::values.PostTotalLevel;
    if (postTotalLevel) postTotalLevel(GameData::GetCurrentLevel() + 1);
}

void GameManager::AfterClockAddStar() { StartCoroutine(IAfterClockAddStar()); }

engine::Coroutine GameManager::IAfterClockAddStar() {
    const int clearedLevel = currentLevel;
    if (clearedLevel >= FIRST_PIGGY_BANK_LEVEL) {
        co_await engine::Wait(AFTER_CLEAR_DELAY);
        OpenPopup("StatePiggyBankAnimation");
        co_return;
    }
    if (clearedLevel > LAST_STAR_CHEST_LEVEL) {
        co_await engine::Wait(AFTER_CLEAR_DELAY);
        OpenPopup("StarMultiple");
        co_return;
    }
    co_await engine::Wait(clearedLevel == 0 ? AFTER_TUTORIAL_CLEAR_DELAY : AFTER_CLEAR_DELAY);
    const StateGame* screen = GameScreen();
    GameData::IncreaseStarChestProgress(screen ? screen->StarCount : 0);
    DecideWhereToGo();
}

void GameManager::DecideWhereToGo() {
    if (!NewPackController::HasPackToUnlock()) {
        OpenPopup("Clear");
        return;
    }
    NewPackController::IncreaseLevelProgressUnlockPack();
    const bool packReady = NewPackController::GetLevelProgressUnlockPack() >= NewPackController::LevelsToUnlockNewPack();
    OpenPopup(packReady ? "NewPackProgress" : "Clear");
}

void GameManager::OnGameToHome() { OnGobackHome(); }

void GameManager::OnGobackHome() {
    GameLogicController& selection = *Selection();
    StopCoroutine(_spawnRoutine);
    selection.ReturnPlayAreaToPool();
    if (CardListManager* tray = CardListManager::I()) tray->ClearList(true);
}

void GameManager::CheckAndSaveGame() { SaveLoadManager::CheckAndSaveGame(); }

void GameManager::OnHint() {
    GameLogicController& selection = *Selection();
    if (selection.IsSpawning()) return;
    TutorialManager* tutorial = Tutorial();
    if (tutorial && tutorial->IsTutorialBooster()) {
        GameData::SaveUsedToUsedHint();
        if (tutorial->TutorialBoosters) tutorial->TutorialBoosters->EndTutorialBoosterHint();
    }
    Track("UseHint");
    std::vector<DragableObject*> hint = GetHintObject();
    if (hint.empty()) {
        engine::Log::Warning("Something wrong with HINT function");
        return;
    }
    disableTouch = true;
    for (DragableObject* object : hint) object->PrepareDropToTarget();
    selection.ChosenObjects() = std::move(hint);
    selection.StartCoroutine(selection.MatchObjects(true));
    StartCoroutine(IUnblockTouchAfter(HINT_TOUCH_BLOCK));
}

engine::Coroutine GameManager::IUnblockTouchAfter(float seconds) {
    co_await engine::Wait(seconds);
    disableTouch = false;
}

std::vector<DragableObject*> GameManager::GetHintObject() {
    constexpr std::size_t TRIPLE = 3;
    GameLogicController& selection = *Selection();
    const std::vector<DragableObject*>& playArea = selection.DragableObjects();
    std::vector<DragableObject*> hint;
    int kind = 0;
    if (!selection.ChosenObjects().empty()) {
        // Complete the player's own selection.
        hint = std::move(selection.ChosenObjects());
        selection.ChosenObjects().clear();
        kind = hint.front()->Index();
    } else {
        if (playArea.empty()) return {};
        kind = playArea.back()->Index();
    }
    for (DragableObject* object : playArea) {
        if (hint.size() >= TRIPLE) break;
        if (object->Index() != kind || std::find(hint.begin(), hint.end(), object) != hint.end()) continue;
        hint.push_back(object);
    }
    if (hint.size() < TRIPLE) return {};
    return hint;
}

void GameManager::OnFreeze() {
    if (Selection()->IsSpawning()) return;
    TutorialManager* tutorial = Tutorial();
    if (tutorial && tutorial->IsTutorialBooster()) {
        GameData::SaveUsedTouseFreeze();
        if (tutorial->TutorialBoosters) tutorial->TutorialBoosters->EndTutorialBoosterFreeze();
    }
    Track("UseFreeze");
    if (::ClockController* clock = GetClock()) clock->StartFreeze();
}

bool GameManager::CanUseBooster() const {
    const GameLogicController* selection = GameLogicController::I();
    return selection && !selection->IsSpawning() && selection->PairCount() != 0;
}

void GameManager::InitKovanaSDK() {
    using VUzizuzezo::Ads::RemoveAdChecker;
    RemoveAdChecker::values.OnRemoveAd = [] { GameData::OnRemoveAds(); };
    RemoveAdChecker::values.IsRemovedAd = [] { return GameData::IsRemoveAds(); };
    AdsLimiter::values.AdBreakTime = AD_BREAK_TIME;
    AdsLimiter::values.LevelStartShowInter = LEVEL_START_SHOW_INTER;
    AdsLimiter::values.GetCurrentLevel = [] { return GameData::GetCurrentLevel() + 1; };
    AdsManager::values.EventPauseGameOnBackground = [] {
        if (BackgroundMusicManager* music = BackgroundMusicManager::I()) music->PauseMusic();
        ComboBar::PauseComboBar();
    };
    AdsManager::values.EventResumeGame = [] {
        if (BackgroundMusicManager* music = BackgroundMusicManager::I()) music->ResumeMusic();
        ComboBar::ResumeComboBarWithDelay();
    };
    // The banner background and the ad network's revenue hook are installed by their own
    // components when they are part of the build; the ads controller skips unset hooks.
}

::ClockController* GameManager::GetClock() const {
    return ClockController ? ClockController : ClockController::I();
}
