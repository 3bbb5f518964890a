/*
 * Runs a row of cards built from pooled play objects. Add lists an object at once and sends it on
 * a two-leg flight of chained tweens, and Land then takes that flight off the shared
 * numPlayingEffect count. Slots are measured from PlayState::values.originalPosition, which
 * UpdateOriginPoint works out from the screen, so that call must come before Add or RestoreFrom.
 * ClearList stops running tweens and hands the objects back to their pools, while SaveTo and
 * RestoreFrom carry the row through a save by kind alone.
 */
#include "game/gameplay/CardListManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioSystem.h"
#include "game/core/GPoolManager.h"
#include "game/data/SavedLevel.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KindTemplates.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/WallManager.h"

namespace {

using engine::Vector3;

// The slot step spreads this many units of card row over the level's triples.
constexpr float ROW_SPAN = 30.0f;
constexpr float SLOT_RISE = 0.001f;
constexpr float SLOT_DEPTH = 0.0006f;
// The first leg ends in front of the camera's top-left, above the tray.
constexpr float FIRST_STOP_X = 0.6f;
constexpr float FIRST_STOP_RISE = 1.8f;
constexpr float FIRST_STOP_DEPTH = 0.9f;
constexpr Vector3 FIRST_STOP_SCALE{0.8f, 0.352f, 0.8f};
// Landing bounces: wider, and a little deeper than wide.
constexpr float BOUNCE_WIDTH = 1.2f;
constexpr float BOUNCE_DEPTH = 1.1f;
constexpr float BOUNCE_DURATION = 0.07f;
// The first bounce is this share of the slot scale.
constexpr float FIRST_BOUNCE_SHARE = 0.9f;
constexpr float ORIGIN_Z_OFFSET = 0.2f;
// Layout variant: the row moves along once it holds more than SHIFT_FROM objects.
constexpr int SHIFT_FROM = 4;
constexpr int SHIFT_SLOTS = 5;
constexpr float SHIFT_RISE = 0.035f;
constexpr float SHIFT_DEPTH = 0.01f;
constexpr float SHIFT_DURATION = 0.2f;
// Clearing slides the row off to the right, one object after the other.
constexpr float CLEAR_SLIDE = 4.0f;
constexpr float CLEAR_DURATION = 0.2f;
constexpr float CLEAR_STAGGER = 0.01f;
constexpr const char* CLEAR_SOUND = "Short_Whoosh_9";
constexpr float CLEAR_VOLUME = 0.5f;
constexpr float CLEAR_PITCH = 0.7f;

// Triples of the level being played; 0 before the level controller exists.
int LevelTripleCount() {
    const GameManager* game = engine::FindObjectOfType<GameManager>(true);
    return game ? game->ObjectCount() : 0;
}

void SetShadows(const DragableObject& object, bool on) {
    for (engine::MeshRenderer* renderer : object.GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->castShadows = on;
    }
}

// For s = 0.75 the peak is (0.9, 0.33, 0.825) against a slot scale of (0.75, 0.33, 0.75), so a
// landed card swells in width and depth while its height stays put.
Vector3 BouncePeak(float s) { return {BOUNCE_WIDTH * s, CardListManager::CARD_FLATTEN * s, BOUNCE_DEPTH * s}; }

// The second loop returns to the scale found at the start, so the object must already have its
// resting scale here.
void Bounce(engine::Transform& transform, float s) {
    engine::DoScale(transform, BouncePeak(s), BOUNCE_DURATION).SetLoops(2, engine::LoopType::Yoyo);
}

float SlotSide(int k) { return CardListManager::SLOT_SCALE - CardListManager::SLOT_SCALE_STEP * static_cast<float>(k); }

// Back to its pool as it was before it joined the tray.
void ReturnToPool(DragableObject& object) {
    // Rotation, scale and shadows were changed for the row and are undone before Despawn, since
    // the pool may hand the same object out again.
    engine::Transform& transform = object.GetTransform();
    transform.SetRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(object.OriginScale());
    SetShadows(object, true);
    GPoolManager::I()->Despawn(&object.GetGameObject());
}

}  // namespace

CardListManager::CardListManager()
    : ratioScale(static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) /
                 WallManager::REFERENCE_ASPECT),
      _screenRatio(ratioScale) {}

// Forgets the listed objects without returning them to their pools, which is ClearList's part. It
// starts from the uncapped _screenRatio, so repeated calls agree: an aspect of 0.45 gives ratio
// 0.8 and x = 2.24, while 0.75 gives x = 3.73 but a ratioScale capped at 1.
void CardListManager::UpdateOriginPoint() {
    _transform = &GetTransform();
    _dragableObjects.clear();
    Vector3& originalPosition = PlayState::values.originalPosition;
    originalPosition.x = ORIGIN_X_FACTOR * _screenRatio;
    ratioScale = std::min(_screenRatio, 1.0f);

    const WallManager* walls = WallManager::I();
    float boundsZ = walls ? walls->ScreenBounds().z : 0.0f;
    // Notched tall screens have less room above the play area.
    bool notched = engine::Screen::SafeArea().height != static_cast<float>(engine::Screen::Height());
    bool narrow = walls && walls->RatioScale() < 1.0f;
    originalPosition.y = ORIGIN_Y;
    originalPosition.z = boundsZ * 0.5f + (notched && narrow ? -ORIGIN_Z_OFFSET : ORIGIN_Z_OFFSET);
}

void CardListManager::Add(DragableObject* dragableObject) {
    if (!dragableObject) return;
    int k = static_cast<int>(_dragableObjects.size());
    engine::Log::Info("Tray slot " + std::to_string(k));
    dragableObject->DisableOutline();
    SetShadows(*dragableObject, false);
    int tripleCount = LevelTripleCount();
    Vector3 slot = SlotPosition(k, tripleCount);
    if (shiftBlock) {
        // Must run before push_back, or the newcomer would be moved along with the row. The first
        // shift comes with the sixth object, k = 5.
        if (k > SHIFT_FROM) ShiftTray();
        slot = ShiftedSlotPosition(k, tripleCount);
    }
    _dragableObjects.push_back(dragableObject);
    Fly(*dragableObject, k, slot);
}

// Objects still in flight are saved too, since Add lists them at take-off.
void CardListManager::SaveTo(SavedLevel& level) const {
    level.collectedObjects.clear();
    for (const DragableObject* object : _dragableObjects) {
        if (object) level.collectedObjects.push_back(object->Index());
    }
}

// Appends behind whatever the row already holds, so the tray has to be emptied first. Nothing
// flies here, so _flying and numPlayingEffect stay as they are.
void CardListManager::RestoreFrom(const SavedLevel& level, const KindTemplates& kinds, int objectCount) {
    for (const int kind : level.collectedObjects) {
        // A kind that cannot be spawned is skipped; slots are numbered by list size, so it leaves
        // no gap.
        DragableObject* object = GameLogicController::SpawnObject(kinds.For(kind));
        if (!object) continue;
        object->InitStep1(kind);
        // The pose comes after the reset of InitStep1, which puts the object back to its own scale.
        const int slot = static_cast<int>(_dragableObjects.size());
        engine::Transform& transform = object->GetTransform();
        transform.SetPosition(SlotPosition(slot, objectCount));
        transform.SetEulerAngles(cardRotation);
        const float scale = RESTORED_SCALE - RESTORED_SCALE_PER_KIND * static_cast<float>(kind);
        transform.SetLocalScale({scale, CARD_FLATTEN * scale, scale});
        for (engine::MeshRenderer* renderer : object->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
            renderer->castShadows = false;
        }
        object->GetGameObject().SetActive(true);
        object->DisableRig();
        _dragableObjects.push_back(object);
    }
}

void CardListManager::ClearList(bool fast) {
    if (!fast && !_dragableObjects.empty()) {
        AudioSystem::instance.playEffectWithPitch(CLEAR_SOUND, CLEAR_VOLUME, 0.0f, CLEAR_PITCH);
    }
    for (std::size_t i = 0; i < _dragableObjects.size(); ++i) {
        DragableObject* object = _dragableObjects[i];
        engine::Transform& transform = object->GetTransform();
        // Must precede the slide and the return to the pool: the flight's callbacks refer to this
        // object and would otherwise go on moving it after it left the row.
        engine::Tweens::KillTarget(transform);
        // A flight cut short still stops counting as playing.
        Land(*object);
        if (fast) {
            ReturnToPool(*object);
            continue;
        }
        engine::DoMoveX(transform, transform.Position().x + CLEAR_SLIDE, CLEAR_DURATION)
            .SetDelay(CLEAR_STAGGER * static_cast<float>(i))
            .SetEase(engine::Ease::InBack)
            .OnComplete([object] { ReturnToPool(*object); });
    }
    _dragableObjects.clear();
}

// The row runs towards smaller x, with a tiny rise and depth change per slot. At ratioScale 1, 10
// triples count as 20 and give a step of 30 / 20 * 0.17 = 0.255; 60 triples give 0.085.
Vector3 CardListManager::SlotPosition(int k, int objectCount) const {
    float c = static_cast<float>(std::max(objectCount, MIN_SLOT_COUNT));
    float kf = static_cast<float>(k);
    const Vector3& originalPosition = PlayState::values.originalPosition;
    return {originalPosition.x - ROW_SPAN / c * distanceBetweenCard * kf * ratioScale,
            originalPosition.y + SLOT_RISE * kf, originalPosition.z - SLOT_DEPTH * kf * ratioScale};
}

Vector3 CardListManager::SlotScale(int k) {
    float s = SlotSide(k);
    return {s, CARD_FLATTEN * s, s};
}

void CardListManager::Fly(DragableObject& object, int k, Vector3 slot) {
    engine::Transform& transform = object.GetTransform();
    float r = ratioScale;
    const Vector3& originalPosition = PlayState::values.originalPosition;
    Vector3 firstStop{FIRST_STOP_X * r - originalPosition.x, originalPosition.y + FIRST_STOP_RISE,
                      originalPosition.z - FIRST_STOP_DEPTH};
    _flying.push_back(&object);
    // With ratioScale capped at 1 this ends no later than the path, so the first bounce starts
    // from a settled scale.
    engine::DoScale(transform, FIRST_STOP_SCALE, duration * r);
    engine::DoPath(transform, {firstStop}, duration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, &object, &transform, k, slot] {
            // Lasts 2 * 0.07 = 0.14 s, inside the default pause of 0.35 s, so it is over before
            // the second leg scales the object.
            Bounce(transform, FIRST_BOUNCE_SHARE * SlotSide(k));
            engine::DoMove(transform, slot, duration2).SetDelay(delayTime).SetEase(engine::Ease::OutQuad);
            engine::DoRotate(transform, cardRotation, duration2).SetDelay(delayTime);
            engine::DoScale(transform, SlotScale(k), duration2).SetDelay(delayTime).OnComplete([this, &object, k] {
                Land(object);
                Bounce(object.GetTransform(), SlotSide(k));
            });
        });
}

// Lowers the count only while the object is still in _flying, so a call from ClearList after a
// normal landing changes nothing. The floor of 0 keeps the count from going negative if it was
// reset in mid-flight.
void CardListManager::Land(DragableObject& object) {
    if (std::erase(_flying, &object) > 0)
        PlayState::values.numPlayingEffect = std::max(PlayState::values.numPlayingEffect - 1, 0);
}

void CardListManager::ShiftTray() const {
    // The minimum of 1 avoids a division by zero when there is no level controller.
    float step = ROW_SPAN / static_cast<float>(std::max(LevelTripleCount(), 1)) * distanceBetweenCard;
    for (DragableObject* object : _dragableObjects) {
        engine::Transform& transform = object->GetTransform();
        engine::DoMove(transform, transform.Position() + Vector3{-step, -SHIFT_RISE, 0.0f}, SHIFT_DURATION);
    }
}

// From k = 5 on, x and height stay at five steps while z keeps falling by 0.01 per object:
// newcomers land at the same end of the row, and ShiftTray moves the others away from it.
Vector3 CardListManager::ShiftedSlotPosition(int k, int objectCount) const {
    float step = ROW_SPAN / static_cast<float>(std::max(objectCount, 1)) * distanceBetweenCard;
    float shown = static_cast<float>(std::min(k, SHIFT_SLOTS));
    return PlayState::values.originalPosition +
           Vector3{step * shown, SHIFT_RISE * shown, -SHIFT_DEPTH * static_cast<float>(k)};
}
