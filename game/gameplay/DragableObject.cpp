/*
 * Takes one pickable object through its life: pooled reset, placement or entry flight, highlight,
 * release to physics and removal for a match. InitStep1 has to run before InitStep2, because it
 * supplies the body and collider and leaves the object frozen and hidden. Visual changes are
 * tweens on the transform or the outline, so a step that takes over usually kills the earlier
 * ones, which would otherwise keep writing the same values. The body's constraints decide who
 * moves the object: FreezeAll while tweens place it, None once physics has it. Landing points and
 * push phases pass through PlayState::values, which all objects share.
 */
#include "game/gameplay/DragableObject.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/OutlineTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/VibrateManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/WallManager.h"
#include "game/levels/Constant.h"

namespace {

using engine::RigidbodyConstraints;
using engine::Vector3;

constexpr const char* POP_SOUND = "Pop Sound";
constexpr float POP_SOUND_VOLUME = 0.8f;
// Deselecting a tutorial object is slower, so the player sees it let go.
constexpr float TUTORIAL_DESELECT_DURATION = 0.2f;
constexpr float LINEAR_DRAG = 1.0f;
constexpr float ANGULAR_DRAG = 10.0f;
constexpr float HINT_DURATION = 0.2f;
constexpr float DROP_DURATION = 0.2f;
// Heading every matched object turns to on its way out.
constexpr float DROP_YAW = 20.0f;
constexpr int RESCUE_INDEX = 100;

// The magnet hangs an object within a fifth of a unit of its arm.
constexpr float MAGNET_SPREAD = 0.2f;
constexpr float MAGNET_MIN_DURATION = 0.3f;
constexpr float MAGNET_MAX_DURATION = 0.7f;

// Entry flight: later objects land a little higher, so the heap builds up instead of
// interpenetrating; a redrawn point is raised once more.
constexpr float SPAWN_HEIGHT_STEP = 0.0156f;
constexpr float REDRAW_HEIGHT = 0.02f;
constexpr float MIN_SPACING = 2.0f;
// Ends a redraw loop on a play area too small to honour the spacing.
constexpr int MAX_REDRAWS = 64;
// Both distances run back along z from the landing point: landing at z = 3 means starting at -17
// and passing -5 on the way.
constexpr float ENTRY_START_BACK = 20.0f;
constexpr float ENTRY_MIDDLE_BACK = 8.0f;
// Share of the sideways distance covered at the middle point.
constexpr float ENTRY_MIDDLE_SHARE = 0.1f;
constexpr float ENTRY_DURATION = 0.6f;
constexpr int ENTRY_MIN_TURN = 60;
constexpr int ENTRY_MAX_TURN = 179;
constexpr float ENTRY_TURN_DURATION = 1.0f;

// Used only when no level controller is in the scene.
constexpr engine::Color FALLBACK_BLUE{0.2f, 0.55f, 1.0f, 1.0f};

// Magnitudes only. PushForce adds the random signs to the sides afterwards, so the minimum keeps
// each sideways part well away from zero.
struct PushRange {
    float sideMin;
    float sideMax;
    float upMin;
    float upMax;
};
constexpr PushRange STRONG_PUSH{250.0f, 500.0f, 125.0f, 250.0f};
constexpr PushRange WEAK_PUSH{150.0f, 300.0f, 75.0f, 150.0f};

// Looked up again at each highlight: the live instance first, then a scene search, then the
// constant.
engine::Color HighlightColour() {
    if (GameManager::IsInstanceValid()) return GameManager::I()->Blue;
    if (const GameManager* level = engine::FindObjectOfType<GameManager>(true)) return level->Blue;
    return FALLBACK_BLUE;
}

// Height is left out: (0, 5, 0) and (3, 0, 4) are 5 apart.
float DistanceXZ(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The upper bound of an integer Range is excluded, so the draw is 0 or 1 and both signs are
// equally likely.
float RandomSign(engine::Random& random) { return random.Range(0, 2) == 0 ? -1.0f : 1.0f; }

// The square root spreads the points evenly over the disc: a draw of 0.25 gives radius 0.5, the
// circle that holds a quarter of the area. Without it the points would crowd around the centre.
Vector3 RandomInsideUnitCircle(engine::Random& random) {
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float radius = std::sqrt(random.Value());
    return {radius * std::cos(angle), radius * std::sin(angle), 0.0f};
}

// Keeps the heading and drops the tilt: (10, 35, 80) becomes (0, 35, 0).
Vector3 Upright(const engine::Transform& transform) { return {0.0f, transform.EulerAngles().y, 0.0f}; }

}  // namespace

// Must run while the instance still has its template scale; after a highlight it would record the
// enlarged size as the original. The outline is searched on the object, then in its children, and
// created as a last resort, which is why other methods use _Outline unchecked once EnsureCached
// has run.
void DragableObject::OnFirstSpawn() {
    _transform = &GetTransform();
    _Outline = GetComponent<engine::Outline>();
    if (!_Outline) _Outline = GetGameObject().GetComponentInChildren<engine::Outline>(true);
    if (!_Outline) {
        _Outline = &GetGameObject().AddComponent<engine::Outline>();
        _Outline->width = 0.0f;
        _Outline->SetEnabled(false);
    }
    _meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!_meshRenderer) _meshRenderer = GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    originScale = _transform->LocalScale();
}

// _transform doubles as the mark that the caching has been done.
void DragableObject::EnsureCached() {
    if (!_transform) OnFirstSpawn();
}

// Undoes whatever the last life left behind: the out-of-play layer, a trigger or disabled
// collider, gravity switched off, a kinematic body. A new way of taking objects out of play needs
// its counterpart here.
void DragableObject::InitStep1(int i) {
    EnsureCached();
    // A recycled instance may still carry the tweens of its previous life.
    engine::Tweens::KillTarget(*_transform);
    KillOutlineTween();
    // This timer targets the component, not the transform, so the KillTarget above does not reach
    // it. Left running, it could close a release window of the new life too early.
    _flyingTimer.Kill();
    isFlying = false;
    index = i;
    _transform->SetLocalScale(originScale);

    rig = GetComponent<engine::Rigidbody>();
    if (!rig) rig = &GetGameObject().AddComponent<engine::Rigidbody>();
    boxCollider = GetComponent<engine::MeshCollider>();
    if (!boxCollider) {
        boxCollider = &GetGameObject().AddComponent<engine::MeshCollider>();
        boxCollider->SetConvex(true);
    }

    // Stays frozen through the entry flight. The end of FlyIn, or the caller that restores a save,
    // lifts this through UpdateConstraints.
    rig->SetConstraints(RigidbodyConstraints::FreezeAll);
    GetGameObject().SetLayer(Constant::DRAGABLE_LAYER_INDEX);
    GetGameObject().SetTag(std::string(Constant::DRAGABLE_TAG));
    rig->SetDrag(LINEAR_DRAG);
    rig->SetAngularDrag(ANGULAR_DRAG);
    rig->SetUseGravity(true);
    boxCollider->SetEnabled(true);
    boxCollider->SetIsTrigger(false);
    // Velocities are ignored while kinematic, so the body is made dynamic first.
    EnableRig();
    rig->SetVelocity(Vector3::Zero());
    rig->SetAngularVelocity(Vector3::Zero());
    GetGameObject().SetActive(false);
}

// For a new game `pos` is ignored and idx sets the landing height; a restored object goes straight
// to `pos`.
void DragableObject::InitStep2(Vector3 pos, bool newGame, bool isTutorialObject, int idx, bool vibrate) {
    EnsureCached();
    isTutorial = isTutorialObject;
    KillOutlineTween();
    if (isTutorial) {
        _Outline->width = OUTLINE_WIDTH;
        _Outline->color = HighlightColour();
        _Outline->SetEnabled(true);
    } else {
        _Outline->width = 0.0f;
        // The outline is already at width 0 but stays enabled for another 0.1 s. The flag tells
        // ShowOutline that it does not count as shown; otherwise a highlight in that moment would
        // be skipped.
        _outlineFadingOut = true;
        _Tweener = engine::DelayedCall(INTERACT_ANIMATION_DURATION, [this] {
                       _outlineFadingOut = false;
                       _Outline->SetEnabled(false);
                   }).SetTarget(*_Outline);
    }

    GetGameObject().SetActive(true);
    // With vibrate set, every second object pulses: idx 0, 2, 4 and so on.
    if (vibrate && idx % 2 == 0) VibrateManager::I()->Haptic(sdk::HapticPattern::LightImpact);
    if (!newGame) {
        _transform->SetPosition(pos);
        return;
    }
    FlyIn(idx);
    _transform->SetLocalScale(originScale);
}

// Compares the last two landing points first. If they are 1.4 apart, a new point 1 away from the
// last one is drawn again; if they are 3 apart, the same point stands. Without walls each draw is
// the origin, so MAX_REDRAWS is what can end the loop.
DragableObject::Landing DragableObject::ChooseLanding(int idx) {
    const WallManager* walls = WallManager::I();
    const auto draw = [walls, idx] { return walls ? walls->RandomPosInBounce(idx) : Vector3::Zero(); };
    Landing landing{draw(), SPAWN_HEIGHT_STEP * static_cast<float>(idx)};
    Vector3& last = PlayState::values.lastRandomPos;
    Vector3& beforeLast = PlayState::values.lastRandomPos2;
    // Only a third point in the same spot would make a visible pile, so only that is redrawn.
    if (DistanceXZ(last, beforeLast) < MIN_SPACING) {
        for (int redraw = 0; redraw < MAX_REDRAWS && DistanceXZ(landing.point, last) < MIN_SPACING; ++redraw) {
            engine::Log::Info("Too close");
            landing.point = draw();
            // Set, not added up, so several redraws raise the point only once: idx 10 gives 0.156,
            // and 0.176 after any number of redraws.
            landing.height = SPAWN_HEIGHT_STEP * static_cast<float>(idx) + REDRAW_HEIGHT;
        }
    }
    landing.point.y = landing.height;
    // The older point is shifted before the newer one is overwritten. The other way round both
    // would hold the same point, and the spacing test would see a pile every time.
    beforeLast = last;
    last = landing.point;
    return landing;
}

// The start has its own random x, so objects drift sideways as they come in. From x = -2 to a
// landing at x = 4 the middle point is at -2 + 0.1 * 6 = -1.4, which leaves most of the sideways
// way for the last stretch. The height stays the same throughout.
void DragableObject::FlyIn(int idx) {
    const Landing landing = ChooseLanding(idx);
    const Vector3 end = landing.point;
    const WallManager* walls = WallManager::I();
    const float startX = walls ? walls->RandomPosInBounce(idx).x : end.x;
    const Vector3 start{startX, landing.height, end.z - ENTRY_START_BACK};
    const Vector3 middle{startX + ENTRY_MIDDLE_SHARE * (end.x - startX), landing.height, end.z - ENTRY_MIDDLE_BACK};

    engine::Random& random = engine::Random::Shared();
    const float turn = static_cast<float>(random.Range(ENTRY_MIN_TURN, ENTRY_MAX_TURN + 1));
    _transform->SetPosition(start);
    // The constraints go first, since a frozen body would not follow the downward speed.
    engine::DoPath(*_transform, {middle, end}, ENTRY_DURATION).SetEase(engine::Ease::OutQuad).OnComplete([this] {
        UpdateConstraints();
        ForceDrop();
    });
    // Lasts 0.4 s longer than the path, so the object is still turning as it drops.
    engine::DoRotate(*_transform, {0.0f, turn, 0.0f}, ENTRY_TURN_DURATION, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::Ease::OutQuart);
}

// The flag is cleared here because the completion callback that would clear it goes with the
// killed tween.
void DragableObject::KillOutlineTween() {
    _Tweener.Kill();
    _outlineFadingOut = false;
}

// The flag is set after the kill, which clears it.
void DragableObject::FadeOutline(float duration) {
    KillOutlineTween();
    _outlineFadingOut = true;
    _Tweener = engine::DoOutlineWidth(*_Outline, 0.0f, duration).OnComplete([this] {
        _outlineFadingOut = false;
        _Outline->SetEnabled(false);
    });
}

// Animates the width only; the caller enables the outline and sets its colour.
void DragableObject::TweenOutlineIn(float duration) {
    KillOutlineTween();
    _Tweener = engine::DoOutlineWidth(*_Outline, OUTLINE_WIDTH, duration);
}

// Called again for chosen objects at each tap by CheckAllObject, so it has to bear repetition.
void DragableObject::OnDrag() {
    EnsureCached();
    _Outline->SetEnabled(true);
    _Outline->color = HighlightColour();
    TweenOutlineIn(INTERACT_ANIMATION_DURATION);
    // Read before the freeze below. An object that is already frozen is already highlighted, so
    // the pop sounds only when it is first picked up.
    const bool frozen = rig && rig->Constraints() == RigidbodyConstraints::FreezeAll;
    if (!frozen) AudioSystem::instance.playEffect(POP_SOUND, POP_SOUND_VOLUME);
    isFlying = false;
    if (rig) rig->SetConstraints(RigidbodyConstraints::FreezeAll);

    // An entry flight or shrink may still be running and would pull against the new pose.
    engine::Tweens::KillTarget(*_transform);
    engine::DoRotate(*_transform, Upright(*_transform), INTERACT_ANIMATION_DURATION);
    engine::DoScale(*_transform, originScale * HIGHLIGHT_SCALE, INTERACT_ANIMATION_DURATION);
}

// Lighter than EndDrag: it opens no wall-stop window and leaves layer, gravity and running
// transform tweens alone.
void DragableObject::OnDeselect(bool isMouseUp) {
    (void)isMouseUp;
    EnsureCached();
    FadeOutline(INTERACT_ANIMATION_DURATION);
    const float duration = isTutorial ? TUTORIAL_DESELECT_DURATION : INTERACT_ANIMATION_DURATION;
    engine::DoScale(*_transform, originScale, duration);
    if (rig) rig->SetConstraints(RigidbodyConstraints::None);
}

// With isObjectSlot1 no wall-stop window is opened, but one already open is extended, as the timer
// restarts either way.
void DragableObject::EndDrag(bool isObjectSlot1) {
    EnsureCached();
    // Run for every object of the play area at each tap: each handle is read once.
    engine::Transform& transform = *_transform;
    engine::Tweens::KillTarget(transform);
    FadeOutline(INTERACT_ANIMATION_DURATION);
    if (!isObjectSlot1) isFlying = true;
    // Without the kill, a second release 2 s after the first would lose its window after 1 s, when
    // the first timer fires.
    _flyingTimer.Kill();
    _flyingTimer = engine::DelayedCall(FLYING_DURATION, [this] { isFlying = false; }).SetTarget(*this);

    GetGameObject().SetLayer(Constant::DRAGABLE_LAYER_INDEX);
    if (engine::Rigidbody* body = rig.Get()) {
        body->SetUseGravity(true);
        body->SetConstraints(RigidbodyConstraints::None);
    }
    engine::DoScale(transform, originScale, INTERACT_ANIMATION_DURATION);
}

// As a trigger without gravity the object rises through its neighbours instead of shoving them. It
// goes to a fixed height from wherever it lies and, unlike in OnDropToTarget, keeps its layer.
void DragableObject::PrepareDropToTarget() {
    EnsureCached();
    _Outline->SetEnabled(true);
    _Outline->color = HighlightColour();
    TweenOutlineIn(HINT_DURATION);
    if (rig) rig->SetConstraints(RigidbodyConstraints::FreezeAll);
    if (boxCollider) boxCollider->SetIsTrigger(true);
    if (rig) {
        rig->SetUseGravity(false);
        rig->SetVelocity(Vector3::Zero());
    }
    const Vector3 position = _transform->Position();
    engine::DoMove(*_transform, {position.x, HINT_LIFT_HEIGHT, position.z}, HINT_DURATION);
    engine::DoRotate(*_transform, Upright(*_transform), HINT_DURATION);
}

// Kills all transform tweens, so the match flight has to be started after this call, or it would
// be killed too.
void DragableObject::OnDropToTarget() {
    EnsureCached();
    GetGameObject().SetLayer(OUT_OF_PLAY_LAYER);
    if (rig) rig->SetConstraints(RigidbodyConstraints::FreezeAll);
    if (boxCollider) boxCollider->SetIsTrigger(true);
    if (rig) {
        rig->SetUseGravity(false);
        rig->SetVelocity(Vector3::Zero());
    }
    engine::Tweens::KillTarget(*_transform);
    engine::DoScale(*_transform, originScale, DROP_DURATION);
    engine::DoRotate(*_transform, {0.0f, DROP_YAW, 0.0f}, DROP_DURATION);
}

// Returns early when the outline is on or growing, so repeated calls do not restart the tween; one
// that is fading out is turned round from its current width.
void DragableObject::ShowOutline() {
    EnsureCached();
    if (_Outline->Enabled() && !_outlineFadingOut) return;
    _Outline->SetEnabled(Enabled());
    _Outline->color = HighlightColour();
    TweenOutlineIn(INTERACT_ANIMATION_DURATION);
}

void DragableObject::DisableOutline() {
    if (!_Outline || !_Outline->Enabled()) return;
    KillOutlineTween();
    _Outline->SetEnabled(false);
}

void DragableObject::EnableRig() {
    if (!rig) return;
    rig->SetIsKinematic(false);
    rig->SetDetectCollisions(true);
}

void DragableObject::DisableRig() {
    if (!rig) return;
    rig->SetIsKinematic(true);
    rig->SetDetectCollisions(false);
}

void DragableObject::UpdateConstraints() {
    if (rig) rig->SetConstraints(RigidbodyConstraints::None);
}

// The move is in the parent's space, so the target is the arm's origin plus a small offset. Random
// durations keep several objects from arriving in step.
void DragableObject::OnUseForMagnet() {
    EnsureCached();
    if (rig) rig->SetConstraints(RigidbodyConstraints::FreezeRotation);
    if (boxCollider) boxCollider->SetIsTrigger(true);
    if (rig) {
        rig->SetUseGravity(false);
        rig->SetVelocity(Vector3::Zero());
    }
    engine::Random& random = engine::Random::Shared();
    const Vector3 offset = RandomInsideUnitCircle(random) * MAGNET_SPREAD;
    const float duration = random.Range(MAGNET_MIN_DURATION, MAGNET_MAX_DURATION);
    engine::DoLocalMove(*_transform, offset, duration).SetEase(engine::Ease::InSine);
}

// An object exactly on a limit still counts as inside. Without walls only the height test applies.
bool DragableObject::IsOut() const {
    if (!GetGameObject().ActiveInHierarchy()) return false;
    const Vector3 position = GetTransform().Position();
    if (position.y < OUT_MIN_Y) return true;
    const WallManager* walls = WallManager::I();
    if (!walls) return false;
    return position.x > walls->RightLimit() || position.x < walls->LeftLimit() || position.z > walls->TopLimit() ||
           position.z < walls->BotLimit();
}

// The speed is zeroed first, or a fallen object would go on falling from its new place.
void DragableObject::Relocate() {
    const WallManager* walls = WallManager::I();
    if (!walls) return;
    const Vector3 position = walls->GetRandomPosInBound(RESCUE_INDEX);
    if (!rig) {
        GetTransform().SetPosition(position);
        return;
    }
    rig->SetVelocity(Vector3::Zero());
    rig->SetPosition(position);
}

// Weak draws of 200 for x, 180 for z and 100 for y, with signs minus and plus, give (-200, 100,
// 180).
Vector3 DragableObject::PushForce(bool strongPhase, engine::Random& random) {
    const PushRange& range = strongPhase ? STRONG_PUSH : WEAK_PUSH;
    const float x = random.Range(range.sideMin, range.sideMax) * RandomSign(random);
    const float z = random.Range(range.sideMin, range.sideMax) * RandomSign(random);
    const float y = random.Range(range.upMin, range.upMax);
    return {x, y, z};
}

// The phase is shared by all objects and flips with each push, so two twins pushed one after the
// other get one strong and one weak push instead of equal ones.
void DragableObject::ForceMove() {
    PlayState::Values& phase = PlayState::values;
    const bool strongPhase = !phase.IsPositive;
    phase.IsPositive = !phase.IsPositive;
    phase.IsPositive2 = !phase.IsPositive2;
    const Vector3 force = PushForce(strongPhase, engine::Random::Shared());
    if (rig) rig->AddForce(force, engine::ForceMode::Force);
}

void DragableObject::ForceDrop() {
    if (rig) rig->SetVelocity({0.0f, -FORCE_DROP_SPEED, 0.0f});
}

// Waits until the pose and scale tweens of OnDrag are done, since the rotation tween would
// overwrite the spin. The step is per frame, not per second: a full turn takes 180 frames.
void DragableObject::_Update() {
    EnsureCached();
    engine::Transform& transform = *_transform;
    if (engine::Tweens::IsTweeningTarget(engine::TweenTargetOf(transform))) return;
    transform.SetEulerAngles(transform.EulerAngles() + vectorUp * SPIN_DEGREES_PER_FRAME);
}

// Clearing the flag makes only the first wall contact after a release stop the object; later ones
// are left to physics.
void DragableObject::StopByWall() {
    if (!isFlying) return;
    isFlying = false;
    if (rig) rig->SetVelocity(Vector3::Zero());
}

void DragableObject::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag(WALL_TAG)) StopByWall();
}

// The counterpart of OnCollisionEnter for contacts in which a trigger is involved.
void DragableObject::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().CompareTag(WALL_TAG)) StopByWall();
}
