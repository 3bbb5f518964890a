/*
 * Drives a level through its life: starting or restoring it, ticking it each frame, running out of
 * time, clearing, saving and going home. Work on the objects is handed to the play-area
 * controller, the tray and the clock, while this class keeps the flags that gate them, above all
 * disableTouch, isComplete and isStarted. StartNewLevel and RestoreGame both empty the play area
 * and the tray first, then set currentLevel, and only then raise events.started, so listeners read
 * the new number. OnClear advances the stored level but leaves currentLevel at the level just
 * played, which the clear sequence then uses to choose a popup.
 */
#include "game/gameplay/GameManager.h"

#include <algorithm>
#include <optional>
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
#include "game/core/ScreenNames.h"
#include "game/data/GameData.h"
#include "game/data/SaveGameManager.h"
#include "game/data/SaveLoadManager.h"
#include "game/data/SavedLevel.h"
#include "game/gameplay/CardListManager.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/ComboBar.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/KindTemplates.h"
#include "game/gameplay/SavedLevelLimits.h"
#include "game/gameplay/TutorialBoosters.h"
#include "game/gameplay/TutorialManager.h"
#include "game/gameplay/WallManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/NewPackController.h"
#include "game/levels/ObjectLoader.h"
#include "game/matchpass/MatchPassManager.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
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

void Track(const std::string& eventName) { VUzizuzezo::TrackingManager::I()->TrackEvent(eventName); }

// The whole play-area controller, not just the chosen objects. Level start, restore, hint, freeze
// and going home use the result without a null test, so it must exist by then.
GameLogicController* Selection() { return GameLogicController::I(); }

}  // namespace

// The ads controller registers its save data before the save is loaded; the other way round, its
// part would not be known yet when the data is read.
void GameManager::Awake() {
    AudioSystem::instance.Init();
    InitKovanaSDK();
    AdsManager::I()->RegisterSaveData();
    VUzizuzezo::SaveGameManager::instance().Load();
    // The play area keeps one highlighted object and one touch flag, so a second finger would have
    // no state of its own.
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
    // Returning here also skips the clock tick below, so anything that sets disableTouch stops the
    // level time as well as touches. A hint, for example, holds the clock for as long as it blocks
    // touches.
    if (disableTouch || isComplete || selection->IsSpawning() || boosterTutorial) {
        AdsLimiter::PauseAdBreakTimer();
        return;
    }
    selection->PointerDrag();
    for (DragableObject* chosen : selection->ChosenObjects()) chosen->_Update();
    // Between the last match and the clear nothing is left to play for.
    if (selection->PairCount() <= 0) return;
    // Level 0 is the tutorial: it is played without a ticking clock, and its time does not count
    // toward an advertisement break.
    if (currentLevel != 0 && !selection->IsSpawning()) {
        if (::ClockController* clock = GetClock()) clock->_Update(engine::Time::DeltaTime());
        AdsLimiter::ResumeAdBreakTimer();
    } else {
        AdsLimiter::PauseAdBreakTimer();
    }
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        // The system may end an app in the background without another call, so this is the last
        // sure moment to save.
        if (isStarted) CheckAndSaveGame();
        return;
    }
    AdsManager& ads = *AdsManager::I();
    // With the flag off, this return to the game shows no ad and only switches the flag on again
    // below, so a skip lasts for one return. With ads removed the same path is taken and no
    // session is counted.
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
    // The old spawn sequence is stopped before the play area is emptied; left running, it could go
    // on adding objects of the previous level to the new one.
    StopCoroutine(_spawnRoutine);
    selection.ClearPlayArea();

    isComplete = false;
    currentLevel = GameData::GetCurrentLevel();
    events.started.Invoke();
    if (ObjectLoader* loader = ObjectLoader::I()) loader->CheckAndMergePendingTemplates(currentLevel);

    if (currentLevel != 0) {
        _objectCount = LevelManager::GetObjectCountByLevel(currentLevel);
        // A restart moves along the catalogue, so the level shows other kinds.
        if (isRestart) IncreaseStartIndex(_objectCount, RESTART_START_INDEX_PERCENT);
        // Read after the restart shift above, so that the spawn and the log both use the moved
        // index.
        const int startIndex = GameData::GetCurrentStartIndex();
        const float time = LevelManager::GetTimeByLevel(currentLevel);
        engine::Log::Info("Level " + std::to_string(currentLevel) + "\nObject Count " + std::to_string(_objectCount) +
                          "\nStart Index " + std::to_string(startIndex) + "\nTime " + std::to_string(time));
        // The handle is kept so that a new start or going home can stop a spawn that is still
        // under way.
        _spawnRoutine = StartCoroutine(selection.SpawnDragableObject(_objectCount, startIndex));
        GameEventLog::TrackStartLevel(currentLevel);
        // The clock is set while objects are still flying in, but loses no time: Update returns
        // before the tick as long as spawning lasts.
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

// Moves the stored start index by a share of the level's triples, with the fraction cut off: 25
// triples at 0.5 move it by 12, not 13.
void GameManager::IncreaseStartIndex(int objectCount, float percent) {
    GameData::IncreaseStartIndex(static_cast<int>(static_cast<float>(objectCount) * percent));
}

void GameManager::OnPlayClicked() {
    if (!GameData::HasSaveGame()) {
        StartNewLevel(false);
        return;
    }
    GameEventLog::CheckInternetAndTrack();
    const std::optional<SavedLevel> saved = SaveLoadManager::LoadSaveGame();
    const int level = GameData::GetCurrentLevel();
    // An empty text means the save can be restored. A missing save gets a text of its own, so both
    // failures share the fallback below.
    const std::string problem =
        saved ? SavedLevelLimits::ForLevel(level).Problem(*saved) : std::string("nothing usable was saved");
    if (!problem.empty()) {
        // The level starts afresh rather than empty, or holding what it never could.
        engine::Log::Warning("No saved level " + std::to_string(level) + " to restore: " + problem);
        // Dropped so that the next press of play does not run into the same unusable save.
        SaveLoadManager::ClearSaveGame();
        StartNewLevel(false);
        return;
    }
    RestoreGame(*saved);
    // StartNewLevel sets this itself but RestoreGame does not; without it CheckAndSaveGame would
    // refuse to save a restored level.
    isStarted = true;
}

void GameManager::OnTimeUp() {
    if (GameLogicController* selection = Selection()) selection->SetMouseState(false);
    AudioSystem::instance.playEffect(TIME_UP_SOUND, 1.0f);
    VUzizuzezo::TrackingManager::I()->TrackEvent("TimeUp", "Level", std::to_string(currentLevel));
    // Halts Update's work on the level until OnContinue, OnResume or a new level start lifts it.
    disableTouch = true;
}

// Play goes on with the same play area and tray; only the clock is set anew, with CONTINUE_TIME as
// both of its values.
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
    // Only the stored level moves on. currentLevel still names the cleared one for the tracking
    // call below and for IAfterClockAddStar.
    GameData::IncreaseLevel();
    IncreaseStartIndex(_objectCount, CLEAR_START_INDEX_PERCENT);
    VUzizuzezo::TrackingManager::I()->TrackEvent("Clear", "level", std::to_string(currentLevel));
    const auto& postTotalLevel = PlatformServices::values.PostTotalLevel;
    // The hook is optional, hence the test before the call.
    if (postTotalLevel) postTotalLevel(GameData::GetCurrentLevel() + 1);
}

void GameManager::AfterClockAddStar() { StartCoroutine(IAfterClockAddStar()); }

// Chooses what follows a clear by level: 0 waits 1.5 s and 1 waits 0.5 s, then both add their
// stars to the chest here and go on to DecideWhereToGo. Levels 2 and 3 ask for the star
// multiplier, and 4 and above for the piggy bank, each after 0.5 s and without adding stars here.
engine::Coroutine GameManager::IAfterClockAddStar() {
    const int clearedLevel = currentLevel;
    if (clearedLevel >= FIRST_PIGGY_BANK_LEVEL) {
        co_await engine::Wait(AFTER_CLEAR_DELAY);
        events.popupWanted.Invoke(ScreenNames::PIGGY_BANK_ANIMATION);
        co_return;
    }
    if (clearedLevel > LAST_STAR_CHEST_LEVEL) {
        co_await engine::Wait(AFTER_CLEAR_DELAY);
        events.popupWanted.Invoke(ScreenNames::STAR_MULTIPLE);
        co_return;
    }
    co_await engine::Wait(clearedLevel == 0 ? AFTER_TUTORIAL_CLEAR_DELAY : AFTER_CLEAR_DELAY);
    GameData::IncreaseStarChestProgress(events.LevelStars());
    DecideWhereToGo();
}

void GameManager::DecideWhereToGo() {
    if (!NewPackController::HasPackToUnlock()) {
        events.popupWanted.Invoke(ScreenNames::CLEAR);
        return;
    }
    // Raised before it is compared, so the clear just made counts and can itself be the one that
    // reaches the threshold.
    NewPackController::IncreaseLevelProgressUnlockPack();
    const bool packReady = NewPackController::GetLevelProgressUnlockPack() >= NewPackController::LevelsToUnlockNewPack();
    events.popupWanted.Invoke(packReady ? ScreenNames::NEW_PACK_PROGRESS : ScreenNames::CLEAR);
}

void GameManager::OnGameToHome() { OnGobackHome(); }

void GameManager::OnGobackHome() {
    GameLogicController& selection = *Selection();
    // Stopped first, or the sequence could put new objects into a play area that has just been
    // returned to the pool.
    StopCoroutine(_spawnRoutine);
    selection.ReturnPlayAreaToPool();
    if (CardListManager* tray = CardListManager::I()) tray->ClearList(true);
}

void GameManager::CheckAndSaveGame() {
    const GameLogicController* selection = Selection();
    const ::ClockController* clock = GetClock();
    const bool spawning = selection && selection->IsSpawning();
    const bool timeUp = clock && clock->IsTimeUp();
    engine::Log::Info("CheckAndSaveGame started " + std::to_string(isStarted) + " complete " +
                      std::to_string(isComplete) + " spawning " + std::to_string(spawning) + " level " +
                      std::to_string(currentLevel) + " timeUp " + std::to_string(timeUp));
    // A refusal here leaves an earlier save as it is, unlike the empty play area below, which
    // deletes it. During spawning the play area is only partly filled, and a save would keep that
    // partial state.
    if (!isStarted || isComplete || spawning || currentLevel <= 0 || timeUp) return;
    if (!selection || selection->DragableObjects().empty()) {
        // The last triple is flying: a save now would restore a level with nothing to match, and an
        // older one would bring back objects already matched.
        SaveLoadManager::ClearSaveGame();
        return;
    }
    UpdateGameData();
}

void GameManager::UpdateGameData() {
    SavedLevel level;
    // The number of triples the level began with, not what is left; RestoreGame passes it on to
    // the tray.
    level.objectCount = _objectCount;
    if (const ::ClockController* clock = GetClock()) clock->SaveTo(level);
    if (const GameLogicController* selection = Selection()) selection->SaveTo(level);
    if (const CardListManager* tray = CardListManager::I()) tray->SaveTo(level);
    // Listeners add their share after the clock, play area and tray have written theirs, and
    // before the whole is stored.
    events.saving.Invoke(level);
    SaveLoadManager::UpdateGameData(level);
}

void GameManager::RestoreGame(const SavedLevel& saved) {
    GameLogicController& selection = *Selection();
    TutorialManager* tutorial = Tutorial();
    if (tutorial) tutorial->SetTutorialIndex(TutorialManager::STEP_NONE);
    // Touches and saving are refused while the level is rebuilt.
    selection.SetIsSpawning(true);
    selection.SetMouseState(false);
    OnStartNewLevel();
    disableTouch = false;

    selection.ClearPlayArea();
    CardListManager* tray = CardListManager::I();
    if (tray) tray->ClearList(false);

    isComplete = false;
    currentLevel = GameData::GetCurrentLevel();
    events.started.Invoke();
    ObjectLoader* loader = ObjectLoader::I();
    if (loader) loader->CheckAndMergePendingTemplates(currentLevel);

    if (currentLevel == 0) {
        if (tutorial) tutorial->SpawnTutorial();
        Track("StartTutorial");
        // The tutorial builds itself; leaving the flag set would refuse every touch.
        selection.SetIsSpawning(false);
        return;
    }

    _objectCount = saved.objectCount;
    // Built after the pending templates were merged, and from the stored start index, which a
    // restore leaves where it was while a restart moves it.
    const KindTemplates kinds = KindTemplates::Of(loader, GameData::GetCurrentStartIndex());
    selection.RestoreFrom(saved, kinds);
    if (tray && FirebaseRemoteConfigMgr::values.enableCollection) tray->RestoreFrom(saved, kinds, _objectCount);
    if (::ClockController* clock = GetClock()) clock->RestoreFrom(saved);
    // Raised once the play area, tray and clock are back, so listeners can rely on them.
    events.restoring.Invoke(saved);
    if (tutorial) tutorial->SetIsStartTutorial(false);
    // Must follow the rebuilt play area: with a count of 0, Update would not tick the clock and
    // CanUseBooster would refuse.
    selection.UpdatePairCount();
    selection.SetIsSpawning(false);

    const std::vector<DragableObject*>& restored = selection.DragableObjects();
    // front() and back() are undefined on an empty vector.
    if (restored.empty()) return;
    engine::Log::Info("First Index: " + std::to_string(restored.front()->Index()));
    engine::Log::Info("Last Index: " + std::to_string(restored.back()->Index()));
}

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
    // Touches stop before the hint takes over the selection, so a tap cannot change the list while
    // its match begins. IUnblockTouchAfter lifts the block again.
    disableTouch = true;
    for (DragableObject* object : hint) object->PrepareDropToTarget();
    // From here the hint is an ordinary selection, and MatchObjects removes it as it would a
    // triple picked by the player.
    selection.ChosenObjects() = std::move(hint);
    selection.StartCoroutine(selection.MatchObjects(true));
    StartCoroutine(IUnblockTouchAfter(HINT_TOUCH_BLOCK));
}

engine::Coroutine GameManager::IUnblockTouchAfter(float seconds) {
    co_await engine::Wait(seconds);
    disableTouch = false;
}

// Finds three objects of one kind, or returns an empty vector. The kind comes from the player's
// selection, or else from the last object in the play area. With two of kind 7 selected, the loop
// adds the first other 7 it meets. This is not a plain query: it takes the objects out of the
// selection, so the caller has to put the result back.
std::vector<DragableObject*> GameManager::GetHintObject() {
    constexpr std::size_t TRIPLE = 3;
    GameLogicController& selection = *Selection();
    const std::vector<DragableObject*>& playArea = selection.DragableObjects();
    std::vector<DragableObject*> hint;
    int kind = 0;
    if (!selection.ChosenObjects().empty()) {
        // Complete the player's own selection.
        hint = std::move(selection.ChosenObjects());
        // A moved-from vector is valid but its content is unspecified; clearing makes it surely
        // empty.
        selection.ChosenObjects().clear();
        kind = hint.front()->Index();
    } else {
        if (playArea.empty()) return {};
        kind = playArea.back()->Index();
    }
    for (DragableObject* object : playArea) {
        if (hint.size() >= TRIPLE) break;
        // A selected object may still be listed in the play area, and without the search it would
        // be counted twice toward the triple.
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
    // A pair count of 0 means the last triple is already matched, so a booster would have nothing
    // to act on.
    return selection && !selection->IsSpawning() && selection->PairCount() != 0;
}

void GameManager::InitKovanaSDK() {
    using VUzizuzezo::Ads::RemoveAdChecker;
    RemoveAdChecker::values.OnRemoveAd = [] { GameData::OnRemoveAds(); };
    RemoveAdChecker::values.IsRemovedAd = [] { return GameData::IsRemoveAds(); };
    AdsLimiter::values.AdBreakTime = AD_BREAK_TIME;
    AdsLimiter::values.LevelStartShowInter = LEVEL_START_SHOW_INTER;
    // Stored levels count from 0, the tutorial, while the limiter is given numbers from 1: stored
    // level 0 is reported as 1.
    AdsLimiter::values.GetCurrentLevel = [] { return GameData::GetCurrentLevel() + 1; };
    // The hooks look up the music manager when they run instead of capturing it, so they can be
    // installed before it exists. Whatever is paused here must be resumed in the hook below.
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
    // The assigned reference wins, with the singleton as fallback; either may be missing, so
    // callers test for null. The member shares its name with the class, so the type needs a
    // leading :: elsewhere, while a name directly before :: is looked up as a type and skips the
    // member.
    return ClockController ? ClockController.Get() : ClockController::I();
}
