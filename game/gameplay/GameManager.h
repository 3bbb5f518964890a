// The game scene's entry point. It wakes first and brings the other subsystems up; it starts,
// restarts and restores levels; it holds the level-wide flags every gameplay component reads
// (touch blocked, level complete, level started); it receives the clock's time-up and the
// selection controller's clear, picks the screen that follows a clear, saves the level in
// progress when the app goes to the background, and is the entry of the hint and freeze
// boosters. What the level has to show goes out through its events, which the game scene
// connects to the screens.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/SingletonMono.h"
#include "game/gameplay/LevelEvents.h"
#include "game/gameplay/PlayState.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody;
}  // namespace engine

class ClockController;
class DragableObject;
struct SavedLevel;

class GameManager : public SingletonMono<GameManager> {
public:
    static constexpr bool BUILT_BY_SCENE = true;
    static constexpr float DRAGABLE_HEIGHT = 2.5f;
    static constexpr int FORWARD_OFFSET = 0;
    // Seconds a continue after time-up gives, whatever the level's time.
    static constexpr float CONTINUE_TIME = 60.0f;
    // Seconds the extra-time pre-booster adds at the start of a level.
    static constexpr float PREBOOSTER_TIME = 60.0f;
    // Share of the triple count added to the start index on a restart and on a clear.
    static constexpr float RESTART_START_INDEX_PERCENT = 0.5f;
    static constexpr float CLEAR_START_INDEX_PERCENT = 0.75f;
    // Touches stay blocked this long after a hint starts.
    static constexpr float HINT_TOUCH_BLOCK = 0.2f;

    // Level being played, 0-based (0 is the tutorial); copied from the profile at every start
    // or restore and not advanced on a clear.
    int currentLevel = 0;
    // Triples of the current level; not changed for the tutorial level.
    int _objectCount = 0;
    // A level was started or restored since the home screen was last shown.
    bool isStarted = false;
    bool isComplete = false;
    // Touches on the play area are ignored and the clock does not run.
    bool disableTouch = true;
    // Scene reference to the level clock.
    engine::Ref<::ClockController> ClockController;
    // The scene's pile rig: the first body's position is recorded at creation and the parent
    // hidden; nothing else uses it. Scene references.
    std::vector<engine::Ref<engine::Rigidbody>> Piles;
    engine::Ref<engine::GameObject> PileParent;
    engine::Ref<engine::Rigidbody> PileHead;
    engine::Vector3 OriginalPilePos;
    engine::Vector3 ToPilePos{0.0f, 11.0f, 4.0f};
    // Highlight outline colour of every object; set in the scene.
    engine::Color Blue{0.2f, 0.55f, 1.0f, 1.0f};
    // Main camera, used by the booster tutorial to place its hand; set in the scene.
    engine::Ref<engine::Camera> CameraMain;
    // What the level tells the screens; connected by the game scene.
    LevelEvents events;

    int CurrentLevel() const { return currentLevel; }
    int ObjectCount() const { return _objectCount; }
    void SetObjectCount(int value) { _objectCount = value; }
    bool IsStarted() const { return isStarted; }
    void SetIsStarted(bool value) { isStarted = value; }
    bool IsComplete() const { return isComplete; }
    void SetIsComplete(bool value) { isComplete = value; }
    bool DisableTouch() const { return disableTouch; }
    void SetDisableTouch(bool value) { disableTouch = value; }
    // Matched triples whose flight to the tray has not landed.
    static int NumPlayingEffect() { return PlayState::values.numPlayingEffect; }

    // Creation: sound, service hooks, save files, input and frame rate, pile rig, in-level save.
    void Awake() override;
    // Before the first frame: walls, tray, catalogue, match pass hooks.
    void Start() override;
    // Gates play, lets the selection follow the finger and advances the clock.
    void Update() override;
    // Going to the background saves a started level; coming back may show the app-open ad.
    void OnApplicationPause(bool paused) override;

    // Empties the play area and starts the current level (or the tutorial).
    void StartNewLevel(bool isRestart = false);
    // Refits the walls and resets the ad-break limit.
    void OnStartNewLevel();
    // Adds (int)(objectCount * percent), truncated toward zero, to the profile's start index.
    static void IncreaseStartIndex(int objectCount, float percent);
    // Restores the saved level or starts a new one.
    void OnPlayClicked();
    // Drops a touch in progress and blocks touches.
    void OnTimeUp();
    // Unblocks touches, gives CONTINUE_TIME and resumes the combo bar.
    void OnContinue();
    void OnPause();
    void OnResume();
    // Records the clear and advances the profile.
    void OnClear();
    // Chooses the screen that follows a clear, by the cleared level.
    void AfterClockAddStar();
    void OnGameToHome();
    // Returns every object of the play area and the tray to the pool.
    void OnGobackHome();

    // Saves the level in progress when it is started, not complete, not spawning, above level 0,
    // not timed out and has something left to match; a level with nothing left clears the save.
    void CheckAndSaveGame();
    // Gathers every controller's part of the level in progress and saves it.
    void UpdateGameData();
    // Rebuilds the level from a save: each controller restores its own part.
    void RestoreGame(const SavedLevel& saved);

    void OnHint();
    void OnFreeze();
    // Not spawning and at least one triple left.
    bool CanUseBooster() const;
    // The hint triple: completes the selection, else takes the kind of the last listed
    // object. Empty when no triple is found.
    static std::vector<DragableObject*> GetHintObject();

    // Installs the hooks between the game and the ads and analytics services.
    void InitKovanaSDK();

    // The level clock: the scene reference, else the scene's clock; null when there is none.
    ::ClockController* GetClock() const;

    // After a clear: the pack progress when this clear completes the next pack, else the cleared
    // screen. Also the star multiplier's way on.
    void DecideWhereToGo();

private:
    engine::Coroutine IAfterClockAddStar();
    engine::Coroutine IUnblockTouchAfter(float seconds);

    // The running spawn sequence; a new level start stops an unfinished one.
    engine::CoroutineHandle _spawnRoutine;
};
