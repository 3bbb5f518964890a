// Platform events of a headless run: SIGINT and SIGTERM ask the loop to quit.
#pragma once

#include "engine/app/PlatformEvents.h"

namespace engine {

class SignalPlatformEvents : public PlatformEvents {
public:
    SignalPlatformEvents();
    ~SignalPlatformEvents() override;
    SignalPlatformEvents(const SignalPlatformEvents&) = delete;
    SignalPlatformEvents& operator=(const SignalPlatformEvents&) = delete;

    void Poll(Application& app) override { (void)app; }
    void Wait(Application& app, int milliseconds) override;
};

}  // namespace engine
