// Where the main loop gets the operating system's events from: quit requests and the app
// going to the background and coming back.
#pragma once

namespace engine {

class Application;

class PlatformEvents {
public:
    virtual ~PlatformEvents() = default;
    // Handles every pending event.
    virtual void Poll(Application& app) = 0;
    // Blocks for at most `milliseconds` waiting for an event (used while the app is paused).
    virtual void Wait(Application& app, int milliseconds) = 0;
};

}  // namespace engine
