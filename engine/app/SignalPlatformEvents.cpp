/*
 * Turns SIGINT and SIGTERM into an atomic flag and a quit request while an instance lives; Wait is
 * a plain sleep.
 */
#include "engine/app/SignalPlatformEvents.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/app/Application.h"

namespace engine {
namespace {
// Signals are the process's: one flag, touched only in ways a handler may.
std::atomic<bool> signalled{false};

void OnSignal(int) {
    signalled.store(true);
    Application::RequestQuit();
}
}  // namespace

SignalPlatformEvents::SignalPlatformEvents()
    : previousInterrupt_(std::signal(SIGINT, OnSignal)), previousTerminate_(std::signal(SIGTERM, OnSignal)) {}

SignalPlatformEvents::~SignalPlatformEvents() {
    std::signal(SIGINT, previousInterrupt_);
    std::signal(SIGTERM, previousTerminate_);
    // Instances may nest. An inner one gets OnSignal back as the previous handler and leaves the
    // flag set, so the code around it still sees the signal.
    if (previousTerminate_ != OnSignal) signalled.store(false);
}

bool SignalPlatformEvents::Signalled() { return signalled.load(); }

void SignalPlatformEvents::Wait(Application& app, int milliseconds) {
    (void)app;
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace engine
