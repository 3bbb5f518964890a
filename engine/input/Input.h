// Touch and mouse as one pointer, and the back key (Escape on desktop). Platform events and
// injected events (tests, bots) take the same path: they are queued and applied at the start
// of the next frame. Positions are screen pixels from the lower-left corner.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;
};

class Input {
public:
    // Queues events for the next frame; main thread.
    void QueuePointerDown(Vector2 position) { queued_.push_back({Kind::Down, position}); }
    void QueuePointerMove(Vector2 position) { queued_.push_back({Kind::Move, position}); }
    void QueuePointerUp(Vector2 position) { queued_.push_back({Kind::Up, position}); }
    void QueueBackKey() { queued_.push_back({Kind::Back, {}}); }

    // Applies the queued events; the engine calls it at the start of each frame.
    void BeginFrame();

    // The pointer went down, is held, or went up during this frame.
    bool PointerDown() const { return down_; }
    bool PointerHeld() const { return held_; }
    bool PointerUp() const { return up_; }
    Vector2 PointerPosition() const { return position_; }
    bool BackKeyDown() const { return back_; }
    // The pointer events of this frame, in order (the UI event system reads them).
    const std::vector<PointerEvent>& PointerEvents() const { return events_; }

    // Set by the UI event system when a UI element took the pointer this frame; the 3D play
    // area then leaves it alone.
    bool PointerOverUi() const { return overUi_; }
    void SetPointerOverUi(bool over) { overUi_ = over; }

    // Only one finger counts when off (the game switches multi-touch off).
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // The current engine's input.
    static Input& Current();

private:
    enum class Kind { Down, Move, Up, Back };
    struct Queued {
        Kind kind;
        Vector2 position;
    };

    std::vector<Queued> queued_;
    std::vector<PointerEvent> events_;
    Vector2 position_;
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    bool back_ = false;
    bool overUi_ = false;
    bool multiTouch_ = true;
};

}  // namespace engine
