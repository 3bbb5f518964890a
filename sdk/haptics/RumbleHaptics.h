// Haptics on a desktop: a short rumble of the first connected game controller, or a log line
// ("Haptic: LightImpact") when there is none. The controller subsystem starts on first use
// and a failure to start only means log lines.
#pragma once

#include <SDL_gamecontroller.h>

#include "sdk/haptics/HapticsSdk.h"

namespace sdk {

class RumbleHaptics final : public HapticsSdk {
public:
    // `useControllers` false: log lines only, never touching SDL.
    explicit RumbleHaptics(bool useControllers = true) : useControllers_(useControllers) {}
    ~RumbleHaptics() override;
    RumbleHaptics(const RumbleHaptics&) = delete;
    RumbleHaptics& operator=(const RumbleHaptics&) = delete;

    void Play(HapticPattern pattern) override;

private:
    // The open controller, opening the first one found when none is; null when there is none.
    SDL_GameController* Controller();
    bool StartSubsystem();

    bool useControllers_ = true;
    bool subsystemTried_ = false;
    bool subsystemStarted_ = false;
    SDL_GameController* controller_ = nullptr;
};

}  // namespace sdk
