// The chosen-object tray: with the tray collection on, one object of every matched triple flies
// out of the play area into a slanted row of cards near the top of the screen. Emptied at a
// level start, when the player goes home and before a restore.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class SafeAreaPanel;
class Transform;
}  // namespace engine

class DragableObject;
struct KindTemplates;
struct SavedLevel;

class CardListManager : public MonoSingleton<CardListManager> {
public:
    // Euler angles of every tray object.
    static constexpr engine::Vector3 cardRotation{-7.3f, 19.1f, 33.5f};
    static constexpr float distanceBetweenCard = 0.17f;
    // The slot step is 30 / max(triple count, MIN_SLOT_COUNT) * distanceBetweenCard.
    static constexpr int MIN_SLOT_COUNT = 20;
    static constexpr float SLOT_SCALE = 0.75f;
    // Slot scale shrinks by this per slot.
    static constexpr float SLOT_SCALE_STEP = 0.00005f;
    // A tray object is flattened to this share of its height.
    static constexpr float CARD_FLATTEN = 0.44f;
    static constexpr float ORIGIN_X_FACTOR = 2.8f;
    static constexpr float ORIGIN_Y = 5.0f;
    // A restored tray object's scale shrinks a little with its kind.
    static constexpr float RESTORED_SCALE = 0.75f;
    static constexpr float RESTORED_SCALE_PER_KIND = 0.0005f;

    // Objects in the tray, in arrival order; created by UpdateOriginPoint.
    std::vector<DragableObject*> _dragableObjects;
    // (width / height) / 0.5625 from construction; capped at 1 by UpdateOriginPoint.
    float ratioScale = 1.0f;
    // First leg of a flight, second leg and the pause between them.
    float duration = 0.15f;
    float duration2 = 0.15f;
    float delayTime = 0.35f;
    // Layout variant; off unless the scene sets it.
    bool shiftBlock = false;
    // The game's safe-area panel; set in the scene.
    engine::Ref<engine::SafeAreaPanel> _safeAreaPanel;

    CardListManager();

    std::vector<DragableObject*>& DragableObjects() { return _dragableObjects; }
    const std::vector<DragableObject*>& DragableObjects() const { return _dragableObjects; }
    float RatioScale() const { return ratioScale; }

    // Places slot 0 for this screen.
    void UpdateOriginPoint();
    // Flies the object into the next slot.
    void Add(DragableObject* dragableObject);
    // Empties the tray; fast returns everything at once and silently.
    void ClearList(bool fast = false);

    // Writes the kinds in the tray into a save, in tray order.
    void SaveTo(SavedLevel& level) const;
    // Puts the saved tray back at once, each object in its slot as a card.
    void RestoreFrom(const SavedLevel& level, const KindTemplates& kinds, int objectCount);

    // Position of slot k for a level of `objectCount` triples (default layout).
    engine::Vector3 SlotPosition(int k, int objectCount) const;
    // Scale of slot k: (s, CARD_FLATTEN * s, s), s = SLOT_SCALE - SLOT_SCALE_STEP * k.
    static engine::Vector3 SlotScale(int k);

private:
    // Flies `object` from where it is into `slot` with the slot's scale.
    void Fly(DragableObject& object, int k, engine::Vector3 slot);
    // The flight stops counting as playing (once, at its landing or when cut short).
    void Land(DragableObject& object);
    // Moves every object already in the tray one step along (layout variant).
    void ShiftTray() const;
    engine::Vector3 ShiftedSlotPosition(int k, int objectCount) const;

    engine::Ref<engine::Transform> _transform;
    // (width / height) / reference aspect at construction, kept uncapped for the origin.
    float _screenRatio = 1.0f;
    // Tray objects still flying in; each counts in the level controller's NumPlayingEffect.
    std::vector<DragableObject*> _flying;
};
