/*
 * Plays a pattern as a rumble on a game controller and falls back to a log line whenever that
 * fails. Play asks Controller for a device, which first goes through StartSubsystem, so SDL is not
 * touched before the first pattern. The open controller is kept between calls and replaced only
 * once it is detached.
 */
#include "sdk/haptics/RumbleHaptics.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace sdk {
namespace {

// Motor strengths (0-65535) and length of each pattern: the low-frequency motor gives weight,
// the high-frequency one crispness.
struct Rumble {
    Uint16 low = 0;
    Uint16 high = 0;
    Uint32 milliseconds = 0;
};

constexpr Rumble RumbleFor(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection: return {0x0000, 0x4000, 20};
        case HapticPattern::LightImpact: return {0x2000, 0x6000, 40};
        case HapticPattern::MediumImpact: return {0x5000, 0x9000, 60};
        case HapticPattern::HeavyImpact: return {0xA000, 0xC000, 90};
        case HapticPattern::Success: return {0x4000, 0x8000, 120};
    }
    // A value outside the enum gives zero strength and zero length.
    return {};
}

void LogPattern(HapticPattern pattern) {
    engine::Log::Info("Haptic: " + std::string(HapticPatternName(pattern)));
}

}  // namespace

RumbleHaptics::~RumbleHaptics() {
    // After SDL_Quit the controller is already gone.
    if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_GameControllerClose(controller_);
    // Gives back only the start made here, after the controller is closed; a subsystem that
    // someone else started stays up.
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void RumbleHaptics::Play(HapticPattern pattern) {
    SDL_GameController* controller = useControllers_ ? Controller() : nullptr;
    Rumble rumble = RumbleFor(pattern);
    // SDL returns 0 on success, so a controller that cannot rumble also ends in the log line.
    if (controller && SDL_GameControllerRumble(controller, rumble.low, rumble.high, rumble.milliseconds) == 0) return;
    LogPattern(pattern);
}

bool RumbleHaptics::StartSubsystem() {
    // SDL is asked to start only once, but a subsystem started later by other code is still picked
    // up here.
    if (subsystemTried_) return subsystemStarted_ || SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
    subsystemTried_ = true;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::Log::Warning(std::string("No game controllers for haptics (") + SDL_GetError() + ")");
        return false;
    }
    subsystemStarted_ = true;
    return true;
}

SDL_GameController* RumbleHaptics::Controller() {
    if (!StartSubsystem()) return nullptr;
    if (controller_ && SDL_GameControllerGetAttached(controller_) == SDL_TRUE) return controller_;
    // A detached controller must be closed before the search, because the loop runs only while the
    // pointer is null.
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    // The device list follows hot-plugging only when events are pumped; the app's loop does.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) controller_ = SDL_GameControllerOpen(i);
    }
    return controller_;
}

}  // namespace sdk
