/*
 * Lays out the first tutorial's objects and drives the hand that points at the next one to tap.
 * SpawnTutorial adds the objects to the selection controller's list, sets the tutorial state and
 * starts a coroutine that shows the hand and the first text after a wait. The first hint and the
 * delayed reappearance both go through PlayAnimHand, which checks the state again, picks a target
 * from the controller's lists, maps its world position to the canvas and restarts the pulse.
 * Create builds the manager and its hidden hand, while Awake and Start look up the other tutorial
 * parts.
 */
#include "game/gameplay/TutorialManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/content/ui/UiIcons.h"
#include "game/core/GPoolManager.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/ParticleHighlight.h"
#include "game/gameplay/TutorialBoosters.h"
#include "game/gameplay/TutorialMain.h"

namespace {

constexpr const char* HAND_ICON = "hand";

// Compares pointers, so two objects of the same kind count as different.
bool Contains(const std::vector<DragableObject*>& list, const DragableObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

// The pooled object of `prefab`, set up as a play object the way the spawn sequence does.
DragableObject* SpawnPlayObject(const engine::Prefab& prefab) {
    engine::GameObject* instance = GPoolManager::I()->Spawn(&prefab);
    if (!instance) return nullptr;
    // An instance that already carries the component is returned as it is; OnFirstSpawn runs only
    // for a component added here.
    if (DragableObject* existing = instance->GetComponent<DragableObject>()) return existing;
    auto& added = instance->AddComponent<DragableObject>();
    added.OnFirstSpawn();
    return &added;
}

}  // namespace

void TutorialManager::Awake() {
    // The member has the same name as the class and hides it in this scope, hence the leading `::`
    // on the type.
    TutorialMain = engine::FindObjectOfType<::TutorialMain>(true);
    TutorialBoosters = engine::FindObjectOfType<::TutorialBoosters>(true);
}

void TutorialManager::Start() {
    // The scene may have built its tutorial parts after this manager woke.
    if (!TutorialMain) TutorialMain = engine::FindObjectOfType<::TutorialMain>(true);
    if (!TutorialBoosters) TutorialBoosters = engine::FindObjectOfType<::TutorialBoosters>(true);
    if (TutorialBoosters) TutorialBoosters->InitPosition();
}

void TutorialManager::SpawnTutorial() {
    GameLogicController* logic = GameLogicController::I();
    // Without a controller nothing is spawned and the tutorial state stays as it was.
    if (!logic) {
        engine::Log::Warning("Tutorial: no selection controller in the scene");
        return;
    }
    // Advances for every copy, even one skipped for a missing prefab or a failed spawn, so later
    // kinds keep their own places. If kind 1 is missing, slots 3 to 5 stay empty and kind 2 still
    // starts at slot 6.
    std::size_t slot = 0;
    for (std::size_t kind = 0; kind < TutorialObjects.size(); ++kind) {
        for (int copy = 0; copy < OBJECTS_PER_KIND && slot < TUTORIAL_POSITIONS.size(); ++copy, ++slot) {
            if (!TutorialObjects[kind]) continue;
            DragableObject* object = SpawnPlayObject(*TutorialObjects[kind]);
            if (!object) continue;
            int index = static_cast<int>(kind);
            object->InitStep1(index);
            object->InitStep2(TUTORIAL_POSITIONS[slot], false, index == 0, 0, true);
            object->UpdateConstraints();
            // The order of this list matters: with nothing selected, FindHandTarget takes its
            // first entry.
            logic->DragableObjects().push_back(object);
        }
    }
    // PlayAnimHand tests both this step and the flag below, so without them the hint would return
    // early.
    tutorialIndex = STEP_FIRST_MATCH_PENDING;
    isStartTutorial = true;
    StartCoroutine(IShowFirstHint());
}

void TutorialManager::PlayAnimHand() {
    if (!isStartTutorial || tutorialIndex != STEP_FIRST_MATCH_PENDING || !HandTransform) return;
    const GameLogicController* logic = GameLogicController::I();
    if (!logic) return;
    DragableObject* target = FindHandTarget(logic->DragableObjects(), logic->ChosenObjects());
    if (!target) return;
    engine::Vector3 world = target->GetTransform().Position();
    const engine::Camera* camera = CameraMain ? CameraMain.Get() : engine::Camera::Main();
    const engine::RectTransform* canvas = HandTransform->ParentRectTransform();
    // Without a camera or parent canvas the hand keeps its last position but is still shown.
    if (camera && canvas) HandTransform->SetAnchoredPosition(WorldToCanvas(*camera, world, *canvas));

    // The pulse loops forever and never ends by itself; left running, it would fight the new one
    // over the scale.
    _sequence.Kill();
    HandTransform->GetGameObject().SetActive(true);
    if (HandImage) {
        engine::Color color = HandImage->GetColor();
        color.a = 1.0f;
        HandImage->SetColor(color);
    }
    engine::Transform& hand = HandTransform->GetTransform();
    // A pulse can be killed anywhere between 1 and 0.9, so the scale is reset to keep the next one
    // from starting there.
    hand.SetLocalScale(engine::Vector3::One());
    if (ParticleHighlight* glow = ParticleHighlight::I()) {
        // The glow takes the world position, unlike the hand, which lives in canvas space.
        glow->SetPosition(world);
        glow->Show();
    }
    // Yoyo plays the step backwards on every second loop: 0.3 s down to 0.9 and 0.3 s back to 1, a
    // cycle of 0.6 s.
    _sequence = engine::DoSequence()
                    .Append(engine::DoScale(hand, HAND_PULSE_SCALE, HAND_PULSE_DURATION))
                    .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo)
                    .SetTarget(hand);
}

void TutorialManager::DelayShowAnimationHand() {
    // Restarts the wait, so several calls within the 0.1 s lead to one reappearance.
    _tweenDelayAnimationHand.Kill();
    _tweenDelayAnimationHand = engine::DelayedCall(HAND_REAPPEAR_DELAY, [this] { PlayAnimHand(); }).SetTarget(*this);
}

// Stops the pulse but does not hide the hand; that is left to SetActiveHand.
void TutorialManager::StopSequenceHand() { _sequence.Kill(); }

void TutorialManager::SetActiveHand(bool isActive) {
    if (HandTransform) HandTransform->GetGameObject().SetActive(isActive);
}

void TutorialManager::StopDelayAnimationHand() { _tweenDelayAnimationHand.Kill(); }

// The first chosen object alone decides the kind. Entries must not be null, as they are read
// without a check.
DragableObject* TutorialManager::FindHandTarget(const std::vector<DragableObject*>& objects,
                                                const std::vector<DragableObject*>& chosen) {
    if (chosen.empty()) return objects.empty() ? nullptr : objects.front();
    int kind = chosen.front()->Index();
    for (DragableObject* object : objects) {
        if (object->Index() == kind && !Contains(chosen, object)) return object;
    }
    // Reached when all listed objects of that kind are already chosen; PlayAnimHand then returns
    // without moving the hand.
    return nullptr;
}

// Viewport coordinates run from 0 to 1 across the view, so they are scaled to the canvas and
// shifted by its pivot. On a 1080 x 1920 canvas with a centred pivot, viewport (0.75, 0.5) gives
// (810 - 540, 960 - 960) = (270, 0).
engine::Vector2 TutorialManager::WorldToCanvas(const engine::Camera& camera, engine::Vector3 world,
                                               const engine::RectTransform& canvas) {
    engine::Vector3 viewport = camera.WorldToViewportPoint(world);
    engine::Vector2 size = canvas.Size();
    engine::Vector2 pivot = canvas.Pivot();
    return {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y};
}

TutorialManager& TutorialManager::Create(engine::RectTransform& gameCanvas) {
    if (!engine::SpriteRegistry::Find(HAND_ICON)) UiIcons::Install();
    // A root of the canvas's scene, which may be one still being built rather than the active one.
    auto& manager = gameCanvas.GetGameObject().GetScene().CreateObject("TutorialManager").AddComponent<TutorialManager>();
    engine::RectTransform& hand = engine::RectTransform::Create("TutorialHand", gameCanvas.GetTransform());
    // Anchored at the canvas pivot, the hand's anchored position is what WorldToCanvas gives.
    hand.SetAnchors(gameCanvas.Pivot(), gameCanvas.Pivot());
    // Puts the pivot 0.43 * 210 = 90.3 units from the left and 0.88 * 210 = 184.8 from the bottom.
    // The pulse scales around this point, so the fingertip stays on its target.
    hand.SetPivot(HAND_TIP_PIVOT);
    hand.SetSizeDelta({HAND_SIZE, HAND_SIZE});
    auto& image = hand.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteRegistry::Find(HAND_ICON));
    image.SetPreserveAspect(true);
    // The finger must not swallow the tap meant for the object under it.
    image.SetRaycastTarget(false);
    manager.HandTransform = &hand;
    manager.HandImage = &image;
    // Has an effect only once HandTransform is set, so it follows the assignments.
    manager.SetActiveHand(false);
    return manager;
}

// The state is tested by PlayAnimHand after the wait, so a first match made meanwhile keeps the
// hand away once the step has moved on.
engine::Coroutine TutorialManager::IShowFirstHint() {
    co_await engine::Wait(FIRST_HAND_DELAY);
    PlayAnimHand();
    if (TutorialMain) TutorialMain->ShowTutAnimation1();
}
