// A pickable 3D object of the play area. It sets up its own physics when taken from the pool,
// shows and hides its highlight (outline, 1.2x enlargement, frozen upright pose), hands itself
// back to physics, leaves play for a match and lets itself be rescued. It knows nothing of the
// selection rules: the selection controller, the boosters, the restore and the tutorial drive it.
//
// The play area lies in the x-z plane seen from above; world y is height.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class Random;
class Transform;
struct Collision;
}  // namespace engine

class DragableObject : public engine::Component {
public:
    // Outline width while highlighted.
    static constexpr float OUTLINE_WIDTH = 6.0f;
    static constexpr float INTERACT_ANIMATION_DURATION = 0.1f;
    // Enlargement of the highlighted object over its original scale.
    static constexpr float HIGHLIGHT_SCALE = 1.2f;
    // Layer of objects taken out of play (no longer pickable); pickable ones use
    // Constant::DRAGABLE_LAYER_INDEX.
    static constexpr int OUT_OF_PLAY_LAYER = 10;
    static constexpr std::string_view WALL_TAG = "Wall";
    // Seconds after a release during which a wall contact stops the object dead.
    static constexpr float FLYING_DURATION = 3.0f;
    // Below this height the object counts as fallen out.
    static constexpr float OUT_MIN_Y = -10.0f;
    // Height of a hint object lifted before its match.
    static constexpr float HINT_LIFT_HEIGHT = 2.5f;
    // Downward speed given at the end of the entry flight.
    static constexpr float FORCE_DROP_SPEED = 3.0f;
    // Degrees added per frame about the vertical axis while selected.
    static constexpr float SPIN_DEGREES_PER_FRAME = 2.0f;

    // Kind within the current level; equal values match.
    int index = 0;
    // Created on the object when the template has none.
    engine::Ref<engine::Rigidbody> rig;
    // A convex mesh collider, created when the template has none.
    engine::Ref<engine::MeshCollider> boxCollider;
    engine::Ref<engine::Outline> _Outline;
    // The running outline-width tween; killed before a new one starts.
    engine::Tween _Tweener;
    // Local scale when first created; every shrink returns to it.
    engine::Vector3 originScale{1.0f, 1.0f, 1.0f};
    // Just released and moving on its own; a wall contact stops it.
    bool isFlying = false;
    // A tutorial object: outlined from the start, deselected more slowly.
    bool isTutorial = false;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::Transform> _transform;
    // Spin axis of the selected object.
    engine::Vector3 vectorUp{0.0f, 1.0f, 0.0f};

    int Index() const { return index; }
    engine::Rigidbody* Rig() const { return rig.Get(); }
    engine::MeshCollider* BoxCollider() const { return boxCollider.Get(); }
    engine::Outline* Outline() const { return _Outline.Get(); }
    engine::Vector3 OriginScale() const { return originScale; }
    bool IsFlying() const { return isFlying; }
    engine::MeshRenderer* MeshRenderer() const { return _meshRenderer.Get(); }
    engine::Transform* Transform() const { return _transform.Get(); }

    // Run by whoever adds the component to a fresh instance: caches the outline, transform and
    // renderer and records originScale.
    void OnFirstSpawn();
    // Resets physics for a new level and hides the object; index = i.
    void InitStep1(int i);
    // Shows and places it; with newGame it picks a landing point and flies in, otherwise it is
    // put at `pos` and the caller frees the constraints.
    void InitStep2(engine::Vector3 pos, bool newGame, bool isTutorial = false, int idx = 0, bool vibrate = true);
    // Highlight.
    void OnDrag();
    // Takes the highlight off and leaves the object where it is.
    void OnDeselect(bool isMouseUp = false);
    // Takes the highlight off and releases it to physics.
    void EndDrag(bool isObjectSlot1 = false);
    // Lifts a hint object and freezes it.
    void PrepareDropToTarget();
    // Takes the object out of play for its match flight.
    void OnDropToTarget();
    void ShowOutline();
    void DisableOutline();
    void EnableRig();
    void DisableRig();
    // Frees all constraints.
    void UpdateConstraints();
    // Hangs the object on the magnet arm it has just been parented to.
    void OnUseForMagnet();
    // Outside the walls or fallen below OUT_MIN_Y; false while inactive.
    bool IsOut() const;
    // Puts the object back at a random rescue point inside the walls.
    void Relocate();
    // Pushes the object off a twin it rests on.
    void ForceMove();
    void ForceDrop();
    // Per-frame spin, run by the level controller for selected objects only.
    void _Update();

    // The push of ForceMove: the strong phase (flags false before the toggle) draws x and z in
    // [250, 500], y in [125, 250]; the weak phase x and z in [150, 300], y in [75, 150]. x and
    // z take independent random signs; y is always upward.
    static engine::Vector3 PushForce(bool strongPhase, engine::Random& random);

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Where a new-game object lands and the height of its whole entry flight.
    struct Landing {
        engine::Vector3 point;
        float height = 0.0f;
    };

    // Runs the first-spawn caching for instances whose template already carried the component.
    void EnsureCached();
    void KillOutlineTween();
    // Tweens the outline width to 0, then switches the outline off.
    void FadeOutline(float duration);
    void TweenOutlineIn(float duration);
    void StopByWall();
    static Landing ChooseLanding(int idx);
    void FlyIn(int idx);

    // Clears isFlying once the release window is over; restarted by every release.
    engine::Tween _flyingTimer;
    // The running outline tween ends with the outline switched off.
    bool _outlineFadingOut = false;
};
