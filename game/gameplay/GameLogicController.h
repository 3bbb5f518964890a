// Owns the objects of the play area: fills it at a level start (the spawn sequence), turns
// touches into a selection of at most three objects of one kind, runs the match sequence, and
// after each match tidies the play area, counts what is left, may open an advertisement break
// and reports the clear to the level controller.
//
// Object lists convention, shared by every gameplay class: lists of play objects are
// std::vector<DragableObject*>. The pointers are non-owning; the objects belong to the scene
// and are recycled by the object pool, which never destroys an instance, so a pointer stays
// valid for the scene's life. A list only holds objects currently in its role (play area,
// selection, tray); an object leaves the list before it goes back to the pool. "None" for a
// single object is nullptr; a "list or none" result is an empty vector.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector3.h"
#include "game/core/MonoSingleton.h"
#include "game/levels/Constant.h"

namespace engine {
class Camera;
class GameObject;
class Prefab;
}  // namespace engine

class DragableObject;
struct KindTemplates;
struct SavedLevel;

class GameLogicController : public MonoSingleton<GameLogicController> {
public:
    // Height (world y) at which matched objects meet.
    static constexpr float DRAGABLE_HEIGHT = 2.5f;
    // Length of the pick ray.
    static constexpr float PICK_DISTANCE = 20.0f;
    // Radius of the fallback pick around the point under the pointer.
    static constexpr float PICK_RADIUS = 0.4f;
    // Lift and flight legs of a match, and the wait before its aftermath.
    static constexpr float MATCH_LIFT_DURATION = 0.2f;
    static constexpr float MATCH_FLIGHT_DURATION = 0.2f;
    static constexpr float MATCH_AFTERMATH_DELAY = 0.4f;
    // Two objects of a kind closer than this in both x and z sit on each other.
    static constexpr float NEAR_DISTANCE = 0.1f;
    // Advertisement-break thresholds: more objects and more clock seconds than these.
    static constexpr int AD_BREAK_MIN_OBJECTS = 6;
    static constexpr float AD_BREAK_MIN_TIME = 30.0f;

    // Every object of the play area, in spawn order (shuffled when kinds repeat).
    std::vector<DragableObject*> dragableObjects;
    // The selection: 0 to 3 objects, always of one kind.
    std::vector<DragableObject*> _chosenObjects;
    // Under the finger while a touch is held (highlighted, not yet selected).
    engine::Ref<DragableObject> currentChoosingObject;
    // A touch is in progress on the play area.
    bool _mouseState = false;
    // Hit by the last pick.
    engine::Ref<engine::GameObject> target;
    // Spawning (or the pre-level magnet) runs: touches, boosters, pausing and saving are refused.
    bool isSpawning = false;
    // Triples left in the play area (object count / 3).
    int pairCount = 0;
    // Mask of the "Dragable" layer.
    int layerMask = 1 << Constant::DRAGABLE_LAYER_INDEX;
    // The main camera, taken in Awake.
    engine::Ref<engine::Camera> _camera;

    std::vector<DragableObject*>& DragableObjects() { return dragableObjects; }
    const std::vector<DragableObject*>& DragableObjects() const { return dragableObjects; }
    std::vector<DragableObject*>& ChosenObjects() { return _chosenObjects; }
    const std::vector<DragableObject*>& ChosenObjects() const { return _chosenObjects; }
    bool MouseState() const { return _mouseState; }
    bool IsSpawning() const { return isSpawning; }
    void SetIsSpawning(bool value) { isSpawning = value; }
    int PairCount() const { return pairCount; }

    void Awake() override;

    // Start of a touch on the play area's touch surface.
    void PointerDown();
    // Every frame while play is allowed: highlight the object under the finger.
    void PointerDrag();
    // Select or deselect the object under the finger; a third of a kind starts a match.
    void PointerUp();
    // Brings every object's highlight in line with the selection.
    void CheckAllObject();
    // The object under the pointer, or nullptr.
    engine::GameObject* GetClickedObject() const;
    // Removes the selected triple with its animation; the hint passes delay = true.
    engine::Coroutine MatchObjects(bool delay = false);
    // Aftermath of a match: tidy, count, combo, advertisement break, clear.
    void OnDraggableObjectsRemove();
    // Rescues objects that left the play area or sit on a twin.
    void UpdateObjectPosition();
    // Another object of the same kind lies within NEAR_DISTANCE in both x and z.
    static bool NearByAnotherTileWithSameIndex(const DragableObject& draggableObject,
                                               const std::vector<DragableObject*>& draggableObjects);
    void UpdatePairCount();
    // Component-wise average; zero for an empty list.
    static engine::Vector3 MiddlePoint(std::span<const engine::Vector3> list);
    // Writes the play area into a save, in list order.
    void SaveTo(SavedLevel& level) const;
    // Puts the saved play area back: each object where it was, settling under physics.
    void RestoreFrom(const SavedLevel& level, const KindTemplates& kinds);
    // Fills the play area with `objectCount` triples; `step` has no effect.
    engine::Coroutine SpawnDragableObject(int objectCount, int startIndex, int step = 1);
    // Repeat budget: extra repeats of a kind, 0 to the remote loopObjectInLevel.
    int GetLoopObject();
    // Repeat decision for the current level.
    bool WillLoopObject();
    // Repeat threshold of `level`.
    float GetRandomValueByLevel(int level) const;
    // Clearing it is what callers mean by "clear the pointer state".
    void SetMouseState(bool isActive) { _mouseState = isActive; }

    // Objects of one kind that make a match.
    static constexpr int OBJECTS_PER_TRIPLE = 3;
    // Meeting point of a match: above the average position at DRAGABLE_HEIGHT + MEETING_RISE.
    static constexpr float MEETING_RISE = 0.1f;
    // Start of the spawn sequence, and the settling time after the last fly-in.
    static constexpr float SPAWN_START_DELAY = 0.5f;
    static constexpr float SPAWN_SETTLE_DELAY = 0.8f;
    // With the magnet pre-booster, extra time lands this long after the magnet starts.
    static constexpr float PREBOOSTER_TIME_DELAY = 1.5f;
    // The booster tutorial is offered this long after spawning ends.
    static constexpr float BOOSTER_TUTORIAL_DELAY = 0.3f;
    // A pool instance of `prefab` with its object component (added and set up when the template
    // has none); null when the pool gives nothing.
    static DragableObject* SpawnObject(const engine::Prefab* prefab);
    // Empties the play area the way a level start does (gravity off, velocity zero, collider
    // off, back to the pool) and the selection. Matches still in flight are dropped.
    void ClearPlayArea();
    // Returns every object of the play area to the pool as going home does (outline off,
    // physics off) and empties the list. Matches still in flight are dropped.
    void ReturnPlayAreaToPool();

private:
    // Bumped whenever the play area is emptied, so a match that started before no longer
    // touches the new play area, the tray or the level's outcome.
    int _round = 0;

    engine::Camera* PickCamera() const;
    // The play-area object of a picked scene object, or null.
    DragableObject* PlayObjectOf(const engine::GameObject* picked) const;
    void StopTutorialHand() const;
    void TryAdBreak();
    void ReportClear();
    // The end of one object's match flight.
    void OnMatchFlightEnd(DragableObject& object, bool toTray, int round);
    engine::Coroutine IOfferBoosterTutorial();
};
