// What the event system knows about the pointer when it calls a handler.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

struct PointerEventData {
    // Screen pixels, lower-left origin.
    Vector2 position;
    // Movement since the previous event.
    Vector2 delta;
    Vector2 pressPosition;
    // The top-most UI object under the pointer (the hit graphic's object), or empty.
    Ref<GameObject> pointerCurrentRaycast;
    // The object the pointer is over, as far as enter and exit went.
    Ref<GameObject> pointerEnter;
    // The object that took the press (its down or click handler) and the raw hit of the press.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    // The object that takes the drag (its drag handler), once pressed.
    Ref<GameObject> pointerDrag;
    // Releasing over the pressed object clicks it; a drag taking over clears it.
    bool eligibleForClick = false;
    bool dragging = false;
    bool pressed = false;
};

}  // namespace engine
