// Routes the pointer to the UI, one per scene (created early, so its Update runs before the
// game's). Each frame it takes the frame's pointer events in order, finds the top-most pointer
// target under the pointer (highest canvas first, then the last drawn graphic: active,
// enabled, raycast targets inside their masks, under canvas groups that block raycasts; fully
// transparent ones count, so an invisible full-screen graphic swallows every touch) and sends
// the handler interfaces of PointerHandlers.h to it or its nearest ancestor that has them.
// A click is a down and an up on the same object with no drag taking over. When a press hits
// any UI, Input::SetPointerOverUi(true) is set for that press (false when it hits none), so the
// 3D play area leaves it alone. Touch semantics: enter and exit happen while pressed, and the
// release leaves everything.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiMatrix.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

class Graphic;

class EventSystem : public Component {
public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;

    // The event system of the live scenes, or null.
    static EventSystem* Current();

    // Pixels the pointer moves from its press before a drag begins.
    float PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels > 0.0f ? pixels : 0.0f; }

    void Awake() override;
    void Update() override { Process(); }
    void OnDisable() override;

    // Handles this frame's pointer events; runs once a frame, whoever asks first.
    void Process();
    // The pointer was over a UI target at this frame's last pointer event (or the last one
    // before it).
    bool IsPointerOverGameObject();
    // The object of the top-most pointer target at a screen point, or null.
    GameObject* RaycastTop(Vector2 screenPoint);
    // The same for many points, with one walk of the UI for them all.
    std::vector<GameObject*> RaycastTop(std::span<const Vector2> screenPoints);
    const PointerEventData& Pointer() const { return pointer_; }

private:
    struct Target {
        Graphic* graphic = nullptr;
        UiMatrix toLocal;
        Rect rect;
        Rect clip;
        bool clipped = false;
    };
    class Collector;

    void CollectTargets();
    GameObject* Hit(Vector2 point) const;
    void HandleDown(Vector2 position);
    void HandleMove(Vector2 position);
    void HandleUp(Vector2 position);
    void Track(Vector2 position, GameObject* hit);
    void ProcessDrag();
    void UpdateHover(GameObject* target);
    void Reset();

    UiTraversal traversal_;
    std::vector<Target> targets_;
    PointerEventData pointer_;
    std::vector<Ref<GameObject>> hovered_;
    std::int64_t processedFrame_ = -1;
    float dragThreshold_ = DEFAULT_DRAG_THRESHOLD;
    bool overUi_ = false;
    // A second event system in the scenes stays idle.
    bool idle_ = false;
};

}  // namespace engine
