// Owns the tutorial state: level 0's fixed tutorial (nine objects in a 3 x 3 grid, three kinds,
// a pointing hand) and the flag of a booster tutorial being shown. The selection controller
// reads the state to restrict picking; the level controller pauses play during a booster
// tutorial.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class Camera;
class Image;
class Prefab;
class RectTransform;
}  // namespace engine

class DragableObject;
class TutorialBoosters;
class TutorialMain;

class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    // Grid positions of level 0 in spawn order; kind 0 takes the first three, kind 1 the next
    // three, kind 2 the last three.
    static constexpr std::array<engine::Vector3, 9> TUTORIAL_POSITIONS{{
        {-2.0f, 0.5f, 0.0f},
        {0.0f, 0.5f, 0.0f},
        {2.0f, 0.5f, 0.0f},
        {0.0f, 0.5f, -2.0f},
        {0.0f, 0.5f, 2.0f},
        {2.0f, 0.5f, 2.0f},
        {-2.0f, 0.5f, -2.0f},
        {2.0f, 0.5f, -2.0f},
        {-2.0f, 0.5f, 2.0f},
    }};
    static constexpr int OBJECTS_PER_KIND = 3;
    // Tutorial steps.
    static constexpr int STEP_NONE = 0;
    static constexpr int STEP_FIRST_MATCH_PENDING = 1;
    static constexpr int STEP_FIRST_MATCH_DONE = 2;
    // The hand first shows this long after the tutorial spawns, and again this long after a
    // release.
    static constexpr float FIRST_HAND_DELAY = 1.0f;
    static constexpr float HAND_REAPPEAR_DELAY = 0.1f;
    // The hand pulses between scale 1 and this, each way in HAND_PULSE_DURATION.
    static constexpr float HAND_PULSE_SCALE = 0.9f;
    static constexpr float HAND_PULSE_DURATION = 0.3f;
    // The hand Create builds: its side in canvas units, and its pivot on the fingertip so the
    // finger touches the object it points at.
    static constexpr float HAND_SIZE = 210.0f;
    static constexpr engine::Vector2 HAND_TIP_PIVOT{0.43f, 0.88f};

    // The tutorial's kinds, one per grid row; scene content.
    std::vector<std::shared_ptr<engine::Prefab>> TutorialObjects;
    // Level 0's tutorial mode: only objects of index 0 can be picked.
    bool isStartTutorial = false;
    // STEP_NONE, STEP_FIRST_MATCH_PENDING or STEP_FIRST_MATCH_DONE.
    int tutorialIndex = STEP_NONE;
    // A booster tutorial is showing; the level controller's per-frame work stops.
    bool _isTutorialBooster = false;
    // The pointing hand; scene references.
    engine::Ref<engine::RectTransform> HandTransform;
    engine::Ref<engine::Image> HandImage;
    // The hand's running animation.
    engine::Sequence _sequence;
    // Pending delayed reappearance of the hand.
    engine::Tween _tweenDelayAnimationHand;
    // Found in the scene in Awake.
    engine::Ref<::TutorialMain> TutorialMain;
    engine::Ref<::TutorialBoosters> TutorialBoosters;
    // The camera the hand's target is seen through; the main camera when not set.
    engine::Ref<engine::Camera> CameraMain;

    bool IsStartTutorial() const { return isStartTutorial; }
    void SetIsStartTutorial(bool value) { isStartTutorial = value; }
    int TutorialIndex() const { return tutorialIndex; }
    void SetTutorialIndex(int value) { tutorialIndex = value; }
    bool IsTutorialBooster() const { return _isTutorialBooster; }
    void SetIsTutorialBooster(bool value) { _isTutorialBooster = value; }

    void Awake() override;
    // Places the booster hands.
    void Start() override;

    // Builds level 0.
    void SpawnTutorial();
    // Points the hand at the next object to tap (only at STEP_FIRST_MATCH_PENDING in tutorial mode).
    void PlayAnimHand();
    // PlayAnimHand after HAND_REAPPEAR_DELAY.
    void DelayShowAnimationHand();
    void StopSequenceHand();
    void SetActiveHand(bool isActive);
    void StopDelayAnimationHand();

    // The object the hand points at: with a selection, the first listed object of the
    // selection's kind that is not selected; otherwise the first listed object. Null for none.
    static DragableObject* FindHandTarget(const std::vector<DragableObject*>& objects,
                                          const std::vector<DragableObject*>& chosen);
    // `world` as seen by `camera`, in the space of `canvas` measured from its pivot (the
    // anchored position of a child anchored at that pivot).
    static engine::Vector2 WorldToCanvas(const engine::Camera& camera, engine::Vector3 world,
                                         const engine::RectTransform& canvas);
    // A manager on a new root of the canvas's scene, with its hand (hidden) as the last child of
    // `gameCanvas`, the in-game screen's canvas.
    static TutorialManager& Create(engine::RectTransform& gameCanvas);

private:
    // The first hint of level 0, FIRST_HAND_DELAY after it spawned.
    engine::Coroutine IShowFirstHint();
};
