// Haptic feedback, only while the player's "vibrate" switch is on. The scene singleton serves
// the game; KovanaLibs::VibrateManager is the utility library's static twin for its own
// buttons. Both play through one haptics service: the controller-rumble stand-in unless
// another is installed with SetHaptics (tests install a recording one).
#pragma once

#include "game/core/SingletonMono.h"
#include "sdk/haptics/HapticsSdk.h"

class VibrateManager : public SingletonMono<VibrateManager> {
public:
    void Haptic(sdk::HapticPattern pattern);

    // The service haptics go to; null restores the default.
    static void SetHaptics(sdk::HapticsSdk* haptics);
    static sdk::HapticsSdk& Haptics();
};

namespace KovanaLibs {

class VibrateManager {
public:
    VibrateManager() = delete;

    static void Haptic(sdk::HapticPattern pattern);
};

}  // namespace KovanaLibs
