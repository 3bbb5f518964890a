/*
 * Runs the play area: turns taps into a selection of equal objects, matches each triple, fills or
 * restores the heap and reports the clear. PointerUp makes the selection, and its third object
 * starts MatchObjects, which takes the triple out of dragableObjects and sends it to the tray or
 * the pool. dragableObjects holds what is still in play, _chosenObjects the selection made from
 * it. Spawning, matching and flight callbacks remember _round from their start; emptying the play
 * area raises it, so work of an earlier round can tell that it is out of date. Taps are ignored
 * while isSpawning is set.
 */
#include "game/gameplay/GameLogicController.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"
#include "game/ads/AdsLimiter.h"
#include "game/ads/AdsManager.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/VibrateManager.h"
#include "game/core/GPoolManager.h"
#include "game/data/PreBoosterChoice.h"
#include "game/data/SaveLoadManager.h"
#include "game/data/SavedLevel.h"
#include "game/gameplay/CardListManager.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/ComboBar.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KindTemplates.h"
#include "game/gameplay/MagnetManager.h"
#include "game/gameplay/ParticleHighlight.h"
#include "game/gameplay/ParticleMatchManager.h"
#include "game/gameplay/SoundSpawnObjects.h"
#include "game/gameplay/TutorialBoosters.h"
#include "game/gameplay/TutorialMain.h"
#include "game/gameplay/TutorialManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/ObjectLoader.h"
#include "game/services/FirebaseRemoteConfigMgr.h"

namespace {

using Objects = std::vector<DragableObject*>;
using VUzizuzezo::Ads::AdsLimiter;
using VUzizuzezo::Ads::AdsLimitType;

// Combo bar and its stars start on this level.
constexpr int COMBO_LEVEL = 2;
constexpr const char* MATCH_SOUND = "Appear_01";
constexpr float MATCH_SOUND_VOLUME = 0.45f;
// Fly-ins pause for a frame after every SPAWN_WAIT_EVERY-th object, and for a moment after
// every SPAWN_PAUSE_EVERY-th one, so a big heap is spread over frames.
constexpr std::size_t SPAWN_PAUSE_EVERY = 5;
constexpr std::size_t SPAWN_WAIT_EVERY = 4;

// Compares addresses only, so a null pointer may be passed and is simply not found.
bool Contains(const Objects& objects, const DragableObject* object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

TutorialManager* Tutorial() { return TutorialManager::I(); }

bool IsTutorialRunning() {
    TutorialManager* tutorial = Tutorial();
    return tutorial && tutorial->IsStartTutorial();
}

// Falls back to a component search for an object whose own reference is not set.
engine::Rigidbody* BodyOf(DragableObject& object) {
    return object.Rig() ? object.Rig() : object.GetComponent<engine::Rigidbody>();
}

engine::Collider* ColliderOf(DragableObject& object) {
    if (object.BoxCollider()) return object.BoxCollider();
    return object.GetComponent<engine::Collider>();
}

engine::MeshRenderer* RendererOf(DragableObject& object) {
    return object.MeshRenderer() ? object.MeshRenderer() : object.GetComponent<engine::MeshRenderer>();
}

}  // namespace

// The mask has a single bit, that of the pickable layer, so the layer change in OnDropToTarget is
// enough to hide an object from picking.
void GameLogicController::Awake() {
    dragableObjects.clear();
    _chosenObjects.clear();
    layerMask = 1 << Constant::DRAGABLE_LAYER_INDEX;
    _camera = engine::Camera::Main();
}

DragableObject* GameLogicController::PlayObjectOf(const engine::GameObject* picked) const {
    DragableObject* object = picked ? picked->GetComponent<DragableObject>() : nullptr;
    // Only objects of the play area can be selected (not a tray card or a leaving match).
    return Contains(dragableObjects, object) ? object : nullptr;
}

engine::Camera* GameLogicController::PickCamera() const { return _camera ? _camera.Get() : engine::Camera::Main(); }

void GameLogicController::StopTutorialHand() const {
    if (TutorialManager* tutorial = Tutorial()) {
        tutorial->StopSequenceHand();
        tutorial->SetActiveHand(false);
        tutorial->StopDelayAnimationHand();
    }
    if (ParticleHighlight* highlight = ParticleHighlight::I()) highlight->Hide();
}

// _mouseState marks a press that began while touch was allowed. A press made during spawning and
// released afterwards therefore selects nothing.
void GameLogicController::PointerDown() {
    if (GameManager::I()->DisableTouch() || isSpawning) return;
    _mouseState = true;
    StopTutorialHand();
}

// Only previews: the object under the finger is highlighted, but _chosenObjects changes on release
// alone.
void GameLogicController::PointerDrag() {
    if (!_mouseState) return;
    target = GetClickedObject();
    if (!target) {
        if (currentChoosingObject) currentChoosingObject->EndDrag(false);
        currentChoosingObject = nullptr;
        return;
    }
    // Still over the same object, so its highlight tweens are not restarted with each drag event.
    if (currentChoosingObject && target == &currentChoosingObject->GetGameObject()) return;
    engine::Log::Info("dragging");
    DragableObject* hit = PlayObjectOf(target.Get());
    if (!hit) return;
    // While the tutorial runs only kind 0 can be picked; sliding onto another kind just drops the
    // preview.
    if (IsTutorialRunning() && hit->Index() != 0) {
        if (currentChoosingObject) currentChoosingObject->EndDrag(false);
        currentChoosingObject = nullptr;
        return;
    }
    if (currentChoosingObject) currentChoosingObject->OnDeselect(false);
    // A chosen object already has its highlight. It does not become the current one, or sliding
    // off it would take that highlight away while it is still selected.
    if (Contains(_chosenObjects, hit)) {
        currentChoosingObject = nullptr;
    } else {
        currentChoosingObject = hit;
        hit->OnDrag();
    }
    if (TutorialManager* tutorial = Tutorial()) tutorial->PlayAnimHand();
}

// What counts is the object under the finger at release, not the one where the press began.
void GameLogicController::PointerUp() {
    GameManager& level = *GameManager::I();
    if (level.DisableTouch() || isSpawning) return;
    if (level.CurrentLevel() == 0) {
        if (TutorialManager* tutorial = Tutorial()) tutorial->DelayShowAnimationHand();
    }
    if (_mouseState) {
        target = GetClickedObject();
        currentChoosingObject = PlayObjectOf(target.Get());
        DragableObject* hit = currentChoosingObject.Get();
        // A release on nothing or on another kind ends here during the tutorial and leaves the
        // selection as it was.
        if (IsTutorialRunning() && (!hit || hit->Index() != 0)) {
            _mouseState = false;
            return;
        }
        if (hit && _chosenObjects.size() <= 2) {
            // A second tap on a chosen object takes it out of the selection again.
            if (Contains(_chosenObjects, hit)) {
                hit->EndDrag(false);
                std::erase(_chosenObjects, hit);
            } else {
                // With A1 and A2 chosen and B1 tapped, both A objects are released, the list is
                // emptied and B1 becomes its only entry. B1 gets its highlight from CheckAllObject
                // at the end.
                const bool sameKind = _chosenObjects.empty() || _chosenObjects.front()->Index() == hit->Index();
                if (sameKind) {
                    hit->OnDrag();
                } else {
                    // Another kind starts a new selection, so a selection never mixes kinds.
                    for (DragableObject* chosen : _chosenObjects) chosen->EndDrag(false);
                    _chosenObjects.clear();
                }
                _chosenObjects.push_back(hit);
            }
        }
        if (hit && _chosenObjects.size() == OBJECTS_PER_TRIPLE) {
            const int kind = _chosenObjects.front()->Index();
            const bool triple = std::all_of(_chosenObjects.begin(), _chosenObjects.end(),
                                            [kind](const DragableObject* chosen) { return chosen->Index() == kind; });
            if (triple) {
                StopTutorialHand();
                // MatchObjects takes the triple out of _chosenObjects itself, so it must have done
                // that before the clear below empties the list.
                StartCoroutine(MatchObjects(false));
            } else {
                for (DragableObject* chosen : _chosenObjects) chosen->EndDrag(false);
            }
            _chosenObjects.clear();
            currentChoosingObject = nullptr;
        }
        _mouseState = false;
    }
    CheckAllObject();
}

// Brings every object in line with _chosenObjects after a release. A matched triple has to be out
// of dragableObjects by then: EndDrag would kill its flight and put it back on the pickable layer.
void GameLogicController::CheckAllObject() {
    for (DragableObject* object : dragableObjects) {
        if (!Contains(_chosenObjects, object)) object->EndDrag(false);
    }
    for (DragableObject* chosen : _chosenObjects) chosen->OnDrag();
}

engine::GameObject* GameLogicController::GetClickedObject() const {
    engine::Camera* camera = PickCamera();
    if (!camera) return nullptr;
    const engine::Vector2 pointer = engine::Input::Current().PointerPosition();
    engine::RaycastHit hit;
    const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
    // A hit without the tag is not accepted here and falls through to the wider search.
    if (engine::Physics::Raycast(ray, hit, PICK_DISTANCE, layerMask) && hit.collider) {
        engine::GameObject& object = hit.collider->GetGameObject();
        if (object.CompareTag(Constant::DRAGABLE_TAG)) return &object;
    }
    // A near miss still picks: the object closest to the floor point under the finger.
    const float depth = camera->GetTransform().Position().y;
    // The camera's height serves as the depth, so for a camera looking straight down the point
    // lies at y = 0.
    const engine::Vector3 floorPoint = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    const std::vector<engine::Collider*> near = engine::Physics::OverlapSphere(floorPoint, PICK_RADIUS, layerMask);
    // Not checked for the tag; the callers pass it through PlayObjectOf, which turns away anything
    // outside the play area.
    return near.empty() ? nullptr : &near.front()->GetGameObject();
}

// Each run owns its triple in toRemove, so a second match can start while the first is still
// flying. The count is updated at once, while combo, clear and effects wait for
// MATCH_AFTERMATH_DELAY.
engine::Coroutine GameLogicController::MatchObjects(bool delay) {
    engine::Log::Info("Match");
    // The first match ends the tutorial's restriction: the remaining objects go back to white and
    // other kinds can be picked again.
    if (IsTutorialRunning()) {
        for (DragableObject* object : dragableObjects) {
            if (engine::MeshRenderer* renderer = RendererOf(*object)) renderer->material.color = engine::Color::White();
        }
        Tutorial()->SetIsStartTutorial(false);
    }
    // The triple leaves the play area at the tap, so play goes on during the animation.
    Objects toRemove = std::move(_chosenObjects);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    _chosenObjects.clear();
    for (DragableObject* object : toRemove) {
        // Stays off until InitStep1 switches it on again for the next use.
        if (engine::Collider* collider = ColliderOf(*object)) collider->SetEnabled(false);
        std::erase(dragableObjects, object);
    }
    UpdatePairCount();
    const int round = _round;

    if (delay) co_await engine::Wait(Constant::wait200ms);
    if (round != _round) co_return;
    for (DragableObject* object : toRemove) object->OnDropToTarget();
    if (toRemove.empty()) co_return;

    const bool toTray = GameManager::I()->CurrentLevel() > 0 && FirebaseRemoteConfigMgr::values.enableCollection;
    // Counted once per triple, as only its first object goes to the tray. OnMatchFlightEnd takes
    // the count back when the tray does not receive that object.
    if (toTray) ++PlayState::values.numPlayingEffect;

    std::vector<engine::Vector3> positions;
    positions.reserve(toRemove.size());
    for (DragableObject* object : toRemove) positions.push_back(object->GetTransform().Position());
    engine::Vector3 meetingPoint = MiddlePoint(positions);
    meetingPoint.y = DRAGABLE_HEIGHT + MEETING_RISE;

    for (std::size_t i = 0; i < toRemove.size(); ++i) {
        DragableObject& object = *toRemove[i];
        engine::Transform& transform = object.GetTransform();
        // An object at y = 0.3 goes to exactly DRAGABLE_HEIGHT, while one at -0.2 ends 0.2 below
        // it.
        const float liftedY = std::min(transform.Position().y + DRAGABLE_HEIGHT, DRAGABLE_HEIGHT);
        engine::DoMoveY(transform, liftedY, MATCH_LIFT_DURATION);
        object.ShowOutline();
        const bool objectToTray = toTray && i == 0;
        // Starts when the lift has ended; without the delay both tweens would write the height at
        // the same time.
        engine::DoMove(transform, meetingPoint, MATCH_FLIGHT_DURATION)
            .SetDelay(MATCH_LIFT_DURATION)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([this, &object, objectToTray, round] { OnMatchFlightEnd(object, objectToTray, round); });
    }

    co_await engine::Wait(MATCH_AFTERMATH_DELAY);
    if (round != _round) co_return;
    // Runs before the combo is read, so the event below carries the number this match has reached.
    // For the last match the combo is not raised, and the clear is reported before `matched`
    // fires.
    OnDraggableObjectsRemove();
    const int combo = ComboBar::I() ? ComboBar::I()->ComboIndex() : 1;
    GameManager::I()->events.matched.Invoke(meetingPoint, combo);
    if (ParticleMatchManager* particles = ParticleMatchManager::I()) particles->PlayParticle(meetingPoint);
    AudioSystem::instance.playEffect(MATCH_SOUND, MATCH_SOUND_VOLUME);
}

// Runs once per object of the triple. The tray takes over the first one; the others, and a first
// one that is out of date or finds no tray, go back to the pool.
void GameLogicController::OnMatchFlightEnd(DragableObject& object, bool toTray, int round) {
    const bool stale = round != _round;
    if (toTray && !stale) {
        VibrateManager::I()->Haptic(sdk::HapticPattern::MediumImpact);
        if (CardListManager* tray = CardListManager::I()) {
            tray->Add(&object);
            return;
        }
    }
    // The tray would have counted this flight down when its animation ended.
    if (toTray && PlayState::values.numPlayingEffect > 0) --PlayState::values.numPlayingEffect;
    object.DisableOutline();
    object.DisableRig();
    // Takes back the kinematic half of DisableRig. The body enters the pool dynamic but with
    // collision detection off, until InitStep1 calls EnableRig.
    if (engine::Rigidbody* body = BodyOf(object)) body->SetIsKinematic(false);
    GPoolManager::I()->Despawn(&object.GetGameObject());
}

// The aftermath of a match: stray objects are brought back, the triples counted, and then play
// either goes on or the level is cleared.
void GameLogicController::OnDraggableObjectsRemove() {
    GameManager& level = *GameManager::I();
    TutorialManager* tutorial = Tutorial();
    if (level.CurrentLevel() == 0 && tutorial && tutorial->TutorialIndex() == TutorialManager::STEP_FIRST_MATCH_PENDING) {
        tutorial->SetTutorialIndex(TutorialManager::STEP_FIRST_MATCH_DONE);
        if (tutorial->TutorialMain) tutorial->TutorialMain->ShowTutAnimation2();
    }
    UpdateObjectPosition();
    UpdatePairCount();
    // pairCount already leaves out triples that are still flying. If the last six objects are
    // matched in two quick taps, the first match to end finds 0 and reports the clear, and the
    // second is stopped inside ReportClear.
    if (pairCount > 0) {
        if (level.CurrentLevel() >= COMBO_LEVEL) {
            if (ComboBar* combo = ComboBar::I()) combo->IncreaseCombo();
        }
        TryAdBreak();
        return;
    }
    ReportClear();
}

// Both limits must allow a break, and enough objects and time must be left, so none comes shortly
// before the end of a level. Touch stays disabled until the listener calls resume.
void GameLogicController::TryAdBreak() {
    GameManager& level = *GameManager::I();
    const ClockController* clock = level.GetClock();
    VUzizuzezo::Ads::AdsManager& ads = *VUzizuzezo::Ads::AdsManager::I();
    const bool due = AdsLimiter::CanShowInter(AdsLimitType::AdBreak) &&
                     dragableObjects.size() > static_cast<std::size_t>(AD_BREAK_MIN_OBJECTS) &&
                     AdsLimiter::CanShowInter(AdsLimitType::Normal) && clock &&
                     clock->RemainTime() > AD_BREAK_MIN_TIME && !level.DisableTouch() && !ads.IsAdsRemoved();
    if (!due) return;

    level.SetDisableTouch(true);
    // The callback may run after the level controller is gone, so it holds a Ref and checks it
    // instead of using the reference.
    const engine::Ref<GameManager> levelRef(level);
    const std::function<void()> resume = [levelRef] {
        if (levelRef) levelRef->SetDisableTouch(false);
    };
    // Without a listener nobody would call resume and touch would stay disabled, so that case is
    // treated like a missing advertisement.
    if (!ads.IsInterstitialAvailabie() || level.events.adBreakDue.ListenerCount() == 0) {
        // Nothing to show: play goes on at once.
        resume();
        return;
    }
    level.UpdateGameData();
    level.events.adBreakDue.Invoke(resume);
}

// Time-up has precedence: if the clock ran out while the last triple was still flying, no clear is
// reported.
void GameLogicController::ReportClear() {
    GameManager& level = *GameManager::I();
    ClockController* clock = level.GetClock();
    // Two matches can end in one frame; only the first reports the clear.
    if (level.IsComplete() || (clock && clock->IsTimeUp())) return;
    // Set before the event and the calls below, so a report started from one of them returns at
    // the check above.
    level.SetIsComplete(true);
    SaveLoadManager::ClearSaveGame();
    level.events.cleared.Invoke();
    TutorialManager* tutorial = Tutorial();
    if (tutorial && tutorial->TutorialMain) tutorial->TutorialMain->EndTut();
    level.OnClear();
    if (clock) clock->OnClear();
    if (level.CurrentLevel() >= COMBO_LEVEL) {
        if (ComboBar* combo = ComboBar::I()) combo->OnLevelComplete();
    }
}

// Run after each match, when the heap has lost its support in places.
void GameLogicController::UpdateObjectPosition() {
    const bool tutorialLevel = GameManager::I()->CurrentLevel() == 0;
    for (DragableObject* object : dragableObjects) {
        // Relocate also clears the object's speed, so it does not carry its fall back into the
        // play area.
        if (object->IsOut()) object->Relocate();
        if (NearByAnotherTileWithSameIndex(*object, dragableObjects)) {
            std::ostringstream message;
            message << "NearByAnotherTileWithSameIndex + " << object->GetGameObject().Name() << " "
                    << reinterpret_cast<std::uintptr_t>(&object->GetGameObject());
            engine::Log::Error(message.str());
            // The nearness test is symmetric and a force moves nothing before the next physics
            // step, so both twins of a pair are pushed in the same pass.
            object->ForceMove();
        }
        if (tutorialLevel) object->DisableOutline();
    }
}

// Height is ignored, so twins lying on top of each other count as near. The area is a square: both
// the x and the z distance have to be below NEAR_DISTANCE.
bool GameLogicController::NearByAnotherTileWithSameIndex(const DragableObject& draggableObject,
                                                         const std::vector<DragableObject*>& draggableObjects) {
    const engine::Vector3 position = draggableObject.GetTransform().Position();
    return std::any_of(draggableObjects.begin(), draggableObjects.end(), [&](const DragableObject* other) {
        if (other == &draggableObject || other->Index() != draggableObject.Index()) return false;
        const engine::Vector3 otherPosition = other->GetTransform().Position();
        return std::abs(otherPosition.x - position.x) < NEAR_DISTANCE &&
               std::abs(otherPosition.z - position.z) < NEAR_DISTANCE;
    });
}

// Whole triples only: 7 objects give 2, and fewer than three give 0, which
// OnDraggableObjectsRemove takes as a clear.
void GameLogicController::UpdatePairCount() {
    pairCount = static_cast<int>(dragableObjects.size()) / OBJECTS_PER_TRIPLE;
}

// The plain average: (0, 0, 0), (3, 0, 0) and (3, 0, 6) give (2, 0, 2). An empty list returns a
// default vector instead of dividing by zero.
engine::Vector3 GameLogicController::MiddlePoint(std::span<const engine::Vector3> list) {
    if (list.empty()) return {};
    engine::Vector3 sum;
    for (const engine::Vector3& point : list) sum += point;
    return sum / static_cast<float>(list.size());
}

// A recycled instance already has its component, so OnFirstSpawn runs here only when the component
// is added. Returns null when the pool gives no instance, and the callers skip that object.
DragableObject* GameLogicController::SpawnObject(const engine::Prefab* prefab) {
    engine::GameObject* instance = GPoolManager::I()->Spawn(prefab);
    if (!instance) return nullptr;
    DragableObject* object = instance->GetComponent<DragableObject>();
    if (!object) {
        object = &instance->AddComponent<DragableObject>();
        object->OnFirstSpawn();
    }
    return object;
}

// Objects in a match flight have already left dragableObjects and are not saved. The selection is
// not saved either.
void GameLogicController::SaveTo(SavedLevel& level) const {
    level.dragableObjs.clear();
    for (const DragableObject* object : dragableObjects) {
        if (!object) continue;
        const engine::Transform& transform = object->GetTransform();
        level.dragableObjs.push_back({transform.Position(), transform.LocalEulerAngles(), object->Index()});
    }
}

// Adds to dragableObjects without emptying it, so the play area should be empty before. A saved
// object that cannot be spawned is left out.
void GameLogicController::RestoreFrom(const SavedLevel& level, const KindTemplates& kinds) {
    for (const SavedObject& saved : level.dragableObjs) {
        DragableObject* object = SpawnObject(kinds.For(saved.index));
        if (!object) continue;
        engine::Transform& transform = object->GetTransform();
        transform.SetPosition(saved.position);
        transform.SetLocalEulerAngles(saved.rotation);
        object->InitStep1(saved.index);
        dragableObjects.push_back(object);
        object->InitStep2(saved.position, false);
        // Free, so it settles under physics where it was.
        object->UpdateConstraints();
    }
}

// objectCount counts triples: 10 makes 30 objects. All are created hidden first and then flown in
// one by one, and the round is checked again after the waits because the play area may have been
// emptied meanwhile.
engine::Coroutine GameLogicController::SpawnDragableObject(int objectCount, int startIndex, int step) {
    (void)step;
    isSpawning = true;
    const int round = _round;
    const KindTemplates kinds = KindTemplates::Of(ObjectLoader::I(), startIndex);
    co_await engine::Wait(SPAWN_START_DELAY);
    if (round != _round) co_return;

    const int kindCount = static_cast<int>(kinds.regular.size());
    if (kindCount == 0) {
        engine::Log::Error("No object templates to spawn");
        isSpawning = false;
        co_return;
    }
    const bool repeatKinds = FirebaseRemoteConfigMgr::values.enableRepeatObject;
    int kindCounter = 0;
    int repeatBudget = GetLoopObject();
    bool repeat = WillLoopObject();
    for (int triple = 0; triple < objectCount; ++triple) {
        // Starts again from the first kind when there are more triples than kinds: with 4 kinds,
        // counter 5 gives kind 1.
        const int kind = kindCounter % kindCount;
        const engine::Prefab* prefab = kinds.For(kind);
        for (int i = 0; i < OBJECTS_PER_TRIPLE; ++i) {
            DragableObject* object = SpawnObject(prefab);
            if (!object) continue;
            object->InitStep1(kind);
            dragableObjects.push_back(object);
        }
        // Decides whether the next triple is of the same kind. With repeat true and a budget of 2,
        // triples 0 and 1 use up the budget, triple 2 finds it empty and moves the counter on, so
        // kind 0 comes three times before kind 1. With repeat false the kind changes at once and
        // only the draw is renewed.
        if (!repeatKinds) {
            ++kindCounter;
        } else if (!repeat) {
            repeat = WillLoopObject();
            ++kindCounter;
        } else if (repeatBudget > 0) {
            --repeatBudget;
        } else {
            repeatBudget = GetLoopObject();
            repeat = WillLoopObject();
            ++kindCounter;
        }
    }
    co_await engine::NextFrame();
    if (round != _round) co_return;

    if (repeatKinds) {
        // Repeated kinds would otherwise land next to each other.
        engine::Random& random = engine::Random::Shared();
        // A Fisher-Yates shuffle: j runs from 0 to i - 1 and may equal i - 1, so an entry can stay
        // in place and all orders are possible.
        for (std::size_t i = dragableObjects.size(); i > 1; --i) {
            const std::size_t j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i)));
            std::swap(dragableObjects[i - 1], dragableObjects[j]);
        }
        co_await engine::NextFrame();
        if (round != _round) co_return;
    }

    if (SoundSpawnObjects* sound = SoundSpawnObjects::I()) sound->Play();
    // A copy, because dragableObjects can be emptied during the waits. The round check then leaves
    // the loop before another entry is used.
    const Objects spawned = dragableObjects;
    for (std::size_t i = 0; i < spawned.size(); ++i) {
        spawned[i]->InitStep2(engine::Vector3::Zero(), true, false, static_cast<int>(i), true);
        // Indices 0, 5 and 10 pause, while 4, 8 and 12 wait for a frame; 20 fits both and gets the
        // pause, as that test comes first.
        if (i % SPAWN_PAUSE_EVERY == 0) {
            co_await engine::Wait(Constant::waitBetweenSpawnObjects);
        } else if (i % SPAWN_WAIT_EVERY == 0) {
            co_await engine::NextFrame();
        }
        if (round != _round) co_return;
    }
    co_await engine::NextFrame();
    co_await engine::Wait(SPAWN_SETTLE_DELAY);
    if (round != _round) co_return;

    const bool magnet = PreBoosterChoice::IsMagnetActive();
    const bool extraTime = PreBoosterChoice::IsTimeActive();
    GameManager& level = *GameManager::I();
    ClockController* clock = level.GetClock();
    MagnetManager* magnetManager = MagnetManager::I();
    // A chosen magnet without a manager in the scene takes the other branch, so the spawning flag
    // is still cleared and taps work.
    if (magnet && magnetManager) {
        // The magnet clears the spawning flag when it has left.
        magnetManager->DoMagnetThing(0);
        if (extraTime) {
            // The clock is held now although the time is added only after the delay, so no seconds
            // run off while the magnet works.
            if (clock) clock->PrepareAddTime();
            const engine::Ref<GameManager> levelRef(level);
            engine::DelayedCall(PREBOOSTER_TIME_DELAY, [levelRef] {
                if (levelRef) levelRef->events.preboosterTimeDue.Invoke();
            });
        }
    } else {
        isSpawning = false;
        if (extraTime) {
            if (clock) clock->PrepareAddTime();
            level.events.preboosterTimeDue.Invoke();
        }
    }
    StartCoroutine(IOfferBoosterTutorial());
    UpdatePairCount();
}

engine::Coroutine GameLogicController::IOfferBoosterTutorial() {
    co_await engine::Wait(BOOSTER_TUTORIAL_DELAY);
    TutorialManager* tutorial = Tutorial();
    if (tutorial && tutorial->TutorialBoosters) tutorial->TutorialBoosters->CheckAndShowBoosterTut();
}

// A setting of 2 gives 0, 1 or 2 repeats; a negative one counts as 0.
int GameLogicController::GetLoopObject() {
    const int largest = std::max(FirebaseRemoteConfigMgr::values.loopObjectInLevel, 0);
    return engine::Random::Shared().Range(0, largest + 1);
}

// A higher threshold means fewer repeats: at 0.7 about three draws in ten repeat the kind.
bool GameLogicController::WillLoopObject() {
    const float draw = engine::Random::Shared().Range(0.0f, 1.0f);
    return draw >= GetRandomValueByLevel(GameManager::I()->CurrentLevel());
}

float GameLogicController::GetRandomValueByLevel(int level) const { return LevelManager::RepeatThresholdForLevel(level); }

// Stops each object and disables its collider before it goes to the pool; InitStep1 switches
// gravity and collider on again. Raising _round first marks running coroutines and flights as out
// of date.
void GameLogicController::ClearPlayArea() {
    ++_round;
    while (!dragableObjects.empty()) {
        DragableObject& object = *dragableObjects.front();
        if (engine::Rigidbody* body = BodyOf(object)) {
            body->SetUseGravity(false);
            body->SetVelocity(engine::Vector3::Zero());
        }
        if (engine::Collider* collider = ColliderOf(object)) collider->SetEnabled(false);
        GPoolManager::I()->Despawn(&object.GetGameObject());
        dragableObjects.erase(dragableObjects.begin());
    }
    _chosenObjects.clear();
    currentChoosingObject = nullptr;
}

// Unlike ClearPlayArea, this hides the outlines and makes the bodies kinematic but leaves the
// colliders enabled. EnableRig in InitStep1 reverses it on the next use.
void GameLogicController::ReturnPlayAreaToPool() {
    ++_round;
    for (DragableObject* object : dragableObjects) {
        object->DisableOutline();
        object->DisableRig();
        GPoolManager::I()->Despawn(&object->GetGameObject());
    }
    dragableObjects.clear();
    _chosenObjects.clear();
    currentChoosingObject = nullptr;
}
