// Platform events of a headless run: SIGINT and SIGTERM ask the loop to quit. Loops of their
// own (the bot's) ask Signalled() instead. The previous handlers come back on destruction.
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

    // A SIGINT or SIGTERM arrived while handlers were installed, and has not been handled by
    // the end of the outermost installation.
    static bool Signalled();

private:
    using Handler = void (*)(int);
    Handler previousInterrupt_;
    Handler previousTerminate_;
};

}  // namespace engine
