/*
 * Turns the events queued since the last frame into one frame's pointer state and an ordered event
 * list. The down, up and back flags last a single frame, while held and position carry over.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

Input& Input::Current() { return Engine::Current().GetInput(); }

void Input::BeginFrame() {
    down_ = false;
    up_ = false;
    back_ = false;
    events_.clear();
    std::vector<Queued> queued;
    queued.swap(queued_);
    for (const Queued& event : queued) {
        switch (event.kind) {
            case Kind::Down:
                // A second finger while one is down is ignored: one pointer only.
                if (held_) break;
                held_ = true;
                // Press and release can share a frame: both flags are then set although held_ ends
                // false.
                down_ = true;
                position_ = event.position;
                events_.push_back({PointerPhase::Down, event.position});
                break;
            case Kind::Move:
                position_ = event.position;
                events_.push_back({PointerPhase::Move, event.position});
                break;
            case Kind::Up:
                // A release without an accepted press is dropped, leaving the position unchanged.
                if (!held_) break;
                held_ = false;
                up_ = true;
                position_ = event.position;
                events_.push_back({PointerPhase::Up, event.position});
                break;
            case Kind::Back: back_ = true; break;
        }
    }
}

}  // namespace engine
