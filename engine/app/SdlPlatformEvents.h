// Platform events from SDL: quit, and the app lifecycle of mobile systems. The background
// events are also caught in an event filter, because a mobile OS may stop the process soon
// after it has sent them, before the loop polls again.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/app/PlatformEvents.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace engine {

class SdlPlatformEvents : public PlatformEvents {
public:
    // Initialises SDL's event subsystem; logs and carries on without events when it cannot.
    SdlPlatformEvents();
    ~SdlPlatformEvents() override;
    SdlPlatformEvents(const SdlPlatformEvents&) = delete;
    SdlPlatformEvents& operator=(const SdlPlatformEvents&) = delete;

    void Poll(Application& app) override;
    void Wait(Application& app, int milliseconds) override;

    // Called with the new drawable size in pixels when the window changes size.
    void SetResizeHandler(std::function<void(int, int)> handler) { onResized_ = std::move(handler); }

private:
    void Handle(Application& app, const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    // Window coordinates (top-left origin, points) to screen pixels (lower-left origin).
    static Vector2 ToScreen(std::uint32_t windowId, float x, float y);
    static Vector2 TouchToScreen(std::uint32_t windowId, float x, float y);

    bool initialised_ = false;
    // The finger that owns the pointer, so a second finger cannot take it.
    std::int64_t activeFinger_ = -1;
    std::function<void(int, int)> onResized_;
};

}  // namespace engine
