// Platform events from SDL: quit, and the app lifecycle of mobile systems. The background
// events are also caught in an event filter, because a mobile OS may stop the process soon
// after it has sent them, before the loop polls again.
#pragma once

#include "engine/app/PlatformEvents.h"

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

private:
    void Handle(Application& app, const SDL_Event& event);

    bool initialised_ = false;
};

}  // namespace engine
