/*
 * Turns the frame's pointer events into handler calls on UI objects. Each event rebuilds the
 * target list by walking the UI, finds the top hit and updates the shared pointer state, from
 * which press, drag, click and hover are decided. Handlers run in the middle of these steps and
 * may destroy objects or the event system itself, so objects needed later are held through Ref,
 * and each step keeps the slot alive and returns as soon as it empties, before touching a member
 * again.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

// Handlers of one kind on one object are few; more than this are ignored.
constexpr std::size_t MAX_HANDLERS_PER_OBJECT = 8;

GameObject* ParentOf(const GameObject& object) {
    Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

// Disabled or dying handlers do not count, so an object whose handler is switched off lets the
// event go on to an ancestor.
template <typename Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && !component->IsDestroying() && dynamic_cast<Handler*>(component.get())) {
            return true;
        }
    }
    return false;
}

// The object itself or its nearest ancestor with a handler of this kind.
template <typename Handler>
GameObject* HandlerObject(GameObject* start) {
    for (GameObject* object = start; object; object = ParentOf(*object)) {
        if (HasHandler<Handler>(*object)) return object;
    }
    return nullptr;
}

// Calls every enabled handler of this kind on `target`; false when it has none. Stops once
// `guard` (the event system's slot) empties: a handler destroyed the event system.
template <typename Handler, typename Call>
bool Execute(GameObject* target, const ObjectSlot& guard, Call call) {
    if (!target) return false;
    // Collected first: a handler may add or destroy components.
    std::array<Ref<Component>, MAX_HANDLERS_PER_OBJECT> found{};
    std::size_t count = 0;
    for (const auto& component : target->Components()) {
        if (count == found.size()) break;
        if (!component->IsActiveAndEnabled() || component->IsDestroying()) continue;
        if (dynamic_cast<Handler*>(component.get())) found[count++] = Ref<Component>(component.get());
    }
    // Each handler is looked up again just before its call, because one called earlier in this
    // loop may have disabled or destroyed it.
    for (std::size_t i = 0; i < count && guard.object; ++i) {
        Component* component = found[i].Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(component));
    }
    // Tells whether handlers were found, even if none of them was still enabled when its turn
    // came.
    return count > 0;
}

// Only the nearest object with the handler gets the call; ancestors above it do not. Returns that
// object, or null when there is none.
template <typename Handler, typename Call>
GameObject* ExecuteHierarchy(GameObject* start, const ObjectSlot& guard, Call call) {
    GameObject* target = HandlerObject<Handler>(start);
    Execute<Handler>(target, guard, call);
    return target;
}

// The nearest object that is an ancestor of both, where an object counts as its own ancestor: for
// a button and its label it is the button. Null when the two share no root or either is null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = ParentOf(*x)) {
        for (GameObject* y = b; y; y = ParentOf(*y)) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

}  // namespace

class EventSystem::Collector final : public UiGraphicVisitor {
public:
    explicit Collector(std::vector<Target>& targets) : targets_(targets) {}

    void Visit(Graphic& graphic, const UiNodeState& state) override {
        if (!graphic.RaycastTarget() || !state.group.blocksRaycasts) return;
        // Without an inverse, as with a scale of zero, a screen point cannot be mapped into the
        // graphic, so it cannot be hit.
        if (!state.toScreen.Invertible()) return;
        targets_.push_back({&graphic, state.toScreen.Inverse(), state.rect, state.clip, state.clipped});
    }

private:
    std::vector<Target>& targets_;
};

EventSystem* EventSystem::Current() {
    for (EventSystem* system : FindObjectsOfType<EventSystem>()) {
        if (system->Enabled() && !system->idle_) return system;
    }
    return nullptr;
}

// The first one to wake wins. The idle flag is not cleared later, so an idle system does not take
// over when the working one goes away.
void EventSystem::Awake() {
    for (EventSystem* other : FindObjectsOfType<EventSystem>(true)) {
        if (other == this || other->idle_) continue;
        Log::Warning("EventSystem: the scenes already have one; " + GetGameObject().Name() + " stays idle");
        idle_ = true;
        return;
    }
}

void EventSystem::OnDisable() { Reset(); }

// Drops the press, drag and hover without telling the handlers: objects get no up, exit or
// end-drag call when the system is disabled halfway through a press.
void EventSystem::Reset() {
    pointer_ = {};
    hovered_.clear();
    overUi_ = false;
}

void EventSystem::Process() {
    if (idle_) return;
    std::int64_t frame = Time::FrameCount();
    if (frame == processedFrame_) return;
    // Marked before any handler runs, so a handler that asks IsPointerOverGameObject gets the
    // current answer instead of starting the same events again.
    processedFrame_ = frame;
    // A handler may destroy this event system (a click that loads a scene): the slot tells.
    std::shared_ptr<ObjectSlot> guard = Slot();
    const std::vector<PointerEvent>& events = Input::Current().PointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The event is copied and the list indexed, so no iterator or element reference is held
        // while handlers run.
        PointerEvent event = events[i];
        switch (event.phase) {
            case PointerPhase::Down: HandleDown(event.position); break;
            case PointerPhase::Move: HandleMove(event.position); break;
            case PointerPhase::Up: HandleUp(event.position); break;
        }
        if (!guard->object) return;
    }
}

bool EventSystem::IsPointerOverGameObject() {
    // A component that updates before the event system still gets an answer that includes this
    // frame's events.
    Process();
    return overUi_;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) {
    CollectTargets();
    return Hit(screenPoint);
}

std::vector<GameObject*> EventSystem::RaycastTop(std::span<const Vector2> screenPoints) {
    CollectTargets();
    std::vector<GameObject*> hits;
    hits.reserve(screenPoints.size());
    for (Vector2 point : screenPoints) hits.push_back(Hit(point));
    return hits;
}

// The entries hold raw graphic pointers, which handlers can make stale, so the list is rebuilt
// before each hit test and not reused after handlers have run.
void EventSystem::CollectTargets() {
    targets_.clear();
    Collector collector(targets_);
    traversal_.Run(collector);
}

GameObject* EventSystem::Hit(Vector2 point) const {
    // Walks backwards because the traversal's last visit is the top-most graphic. The clip is
    // compared with the screen point itself, while the hit test needs the point in the graphic's
    // own space.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (it->clipped && !it->clip.Contains(point)) continue;
        if (it->graphic->HitTest(it->toLocal.Apply(point), it->rect)) return &it->graphic->GetGameObject();
    }
    return nullptr;
}

void EventSystem::Track(Vector2 position, GameObject* hit) {
    // Must come before the position is overwritten, since the delta is measured from the previous
    // one.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    pointer_.pointerCurrentRaycast = hit;
    overUi_ = hit != nullptr;
}

void EventSystem::HandleDown(Vector2 position) {
    std::shared_ptr<ObjectSlot> guard = Slot();
    CollectTargets();
    GameObject* hit = Hit(position);
    Track(position, hit);
    // The distance from wherever the pointer was last seen is not movement of this press.
    pointer_.delta = Vector2::Zero();
    Input::Current().SetPointerOverUi(hit != nullptr);
    pointer_.pressed = true;
    pointer_.pressPosition = position;
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    // The enter and down handlers may destroy the hit object, so it is read back through this Ref
    // after each round of calls.
    Ref<GameObject> hitRef(hit);
    UpdateHover(hit);
    if (!guard->object) return;
    hit = hitRef.Get();

    PointerEventData& data = pointer_;
    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(hit, *guard, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!guard->object) return;
    hit = hitRef.Get();
    // With no down handler, the object that would take the click counts as pressed, so HandleUp
    // can match it. A down handler on a child of a clickable object takes the press instead, and
    // then the parent gets no click.
    if (!press) press = HandlerObject<IPointerClickHandler>(hit);
    pointer_.pointerPress = press;
    pointer_.rawPointerPress = hit;
    // Found at the press and kept until the release, so a drag goes on with this object even when
    // the pointer leaves it.
    GameObject* drag = HandlerObject<IDragHandler>(hit);
    pointer_.pointerDrag = drag;
    Execute<IInitializePotentialDragHandler>(
        drag, *guard, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::HandleMove(Vector2 position) {
    std::shared_ptr<ObjectSlot> guard = Slot();
    CollectTargets();
    GameObject* hit = Hit(position);
    Track(position, hit);
    // Without a press a move only updates the position and the over-UI state; hover and drag need
    // a press.
    if (!pointer_.pressed) return;
    UpdateHover(hit);
    if (!guard->object) return;
    ProcessDrag();
}

void EventSystem::ProcessDrag() {
    std::shared_ptr<ObjectSlot> guard = Slot();
    GameObject* drag = pointer_.pointerDrag.Get();
    if (!drag) return;
    PointerEventData& data = pointer_;
    if (!pointer_.dragging) {
        Vector2 moved = pointer_.position - pointer_.pressPosition;
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
        // waits, while (6, 8) gives exactly 100 and begins the drag.
        if (moved.x * moved.x + moved.y * moved.y < dragThreshold_ * dragThreshold_) return;
        Execute<IBeginDragHandler>(drag, *guard, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        if (!guard->object) return;
        pointer_.dragging = true;
    }
    // The drag takes over the press: no click follows.
    GameObject* press = pointer_.pointerPress.Get();
    // A button in a scroll view gets its up call here and loses the click once the view starts
    // dragging. When one object takes both press and drag, it keeps the press and can still be
    // clicked. On later moves the press is already null and Execute does nothing.
    if (press != pointer_.pointerDrag.Get()) {
        Execute<IPointerUpHandler>(press, *guard, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        if (!guard->object) return;
        pointer_.eligibleForClick = false;
        pointer_.pointerPress = nullptr;
        pointer_.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(pointer_.pointerDrag.Get(), *guard, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandleUp(Vector2 position) {
    std::shared_ptr<ObjectSlot> guard = Slot();
    // A release may arrive at a place no move reported. Handling it as a move first lets the drag
    // and hover catch up, so a quick swipe still gets its begin and drag calls before the end.
    if (pointer_.pressed && position != pointer_.position) {
        HandleMove(position);
        if (!guard->object) return;
    }
    CollectTargets();
    GameObject* hit = Hit(position);
    Track(position, hit);
    Ref<GameObject> hitRef(hit);
    PointerEventData& data = pointer_;

    Ref<GameObject> press = pointer_.pointerPress;
    Execute<IPointerUpHandler>(press.Get(), *guard, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (!guard->object) return;
    // The click handler is searched from the object under the release, after the up handlers ran,
    // so sliding off the pressed object cancels the click.
    GameObject* clickHandler = HandlerObject<IPointerClickHandler>(hitRef.Get());
    if (press && press.Get() == clickHandler && pointer_.eligibleForClick) {
        Execute<IPointerClickHandler>(press.Get(), *guard, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        if (!guard->object) return;
    }
    // End-drag goes only to an object whose drag really began, and comes after the up and click
    // calls.
    if (GameObject* drag = pointer_.pointerDrag.Get(); drag && pointer_.dragging) {
        Execute<IEndDragHandler>(drag, *guard, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        if (!guard->object) return;
    }
    pointer_.pressed = false;
    pointer_.eligibleForClick = false;
    pointer_.dragging = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    // Runs last, so exit handlers already see the press cleared.
    UpdateHover(nullptr);
}

// Moves the hover from the last entered object to `target`, calling only what changes: from A to
// B, both children of P, A exits and B enters while P hears nothing. A null target exits
// everything.
void EventSystem::UpdateHover(GameObject* target) {
    std::shared_ptr<ObjectSlot> guard = Slot();
    PointerEventData& data = pointer_;
    Ref<GameObject> targetRef(target);
    GameObject* current = pointer_.pointerEnter.Get();
    // The current object is also null when it was destroyed while hovered. Its ancestors are still
    // listed in hovered_, so they exit here and the new chain is entered from scratch.
    if (!target || !current) {
        std::vector<Ref<GameObject>> leaving;
        // The list is taken out first, because an exit handler that disables this system clears
        // hovered_ during the loop.
        leaving.swap(hovered_);
        pointer_.pointerEnter = nullptr;
        for (const Ref<GameObject>& hovered : leaving) {
            Execute<IPointerExitHandler>(hovered.Get(), *guard, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            if (!guard->object) return;
        }
        // Keeps the storage for the next press.
        if (hovered_.empty()) {
            leaving.clear();
            hovered_.swap(leaving);
        }
        if (!target) return;
        current = nullptr;
    }
    if (current == target) return;
    GameObject* common = CommonRoot(current, target);
    Ref<GameObject> commonRef(common);
    for (Ref<GameObject> object(current); object && object.Get() != common;) {
        Execute<IPointerExitHandler>(object.Get(), *guard, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        if (!guard->object) return;
        GameObject* left = object.Get();
        // Also removes entries whose objects have been destroyed, including the one just left if
        // its own handler destroyed it.
        std::erase_if(hovered_, [left](const Ref<GameObject>& ref) { return ref.Get() == left || !ref; });
        object = left ? Ref<GameObject>(ParentOf(*left)) : Ref<GameObject>();
    }
    // An exit handler may have destroyed the target.
    if (!targetRef) return;
    pointer_.pointerEnter = targetRef;
    for (Ref<GameObject> object = targetRef; object && object.Get() != commonRef.Get();) {
        GameObject* entering = object.Get();
        hovered_.emplace_back(entering);
        Execute<IPointerEnterHandler>(entering, *guard, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        if (!guard->object) return;
        object = object ? Ref<GameObject>(ParentOf(*object)) : Ref<GameObject>();
    }
}

}  // namespace engine
