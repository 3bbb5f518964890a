#include "engine/app/SignalPlatformEvents.h"

#include <csignal>
#include <thread>

#include "engine/app/Application.h"

namespace engine {
namespace {
using Handler = void (*)(int);
Handler previousInterrupt = SIG_DFL;
Handler previousTerminate = SIG_DFL;

void OnSignal(int) { Application::RequestQuit(); }
}  // namespace

SignalPlatformEvents::SignalPlatformEvents() {
    previousInterrupt = std::signal(SIGINT, OnSignal);
    previousTerminate = std::signal(SIGTERM, OnSignal);
}

SignalPlatformEvents::~SignalPlatformEvents() {
    std::signal(SIGINT, previousInterrupt);
    std::signal(SIGTERM, previousTerminate);
}

void SignalPlatformEvents::Wait(Application& app, int milliseconds) {
    (void)app;
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace engine
