/*
 * Sends haptic patterns to one shared service when the vibrate switch is on. Both VibrateManager
 * classes go through PlayIfVibrating, which asks Haptics for the installed service or the
 * fallback.
 */
#include "game/audio/VibrateManager.h"

#include "game/data/GameData.h"
#include "sdk/haptics/RumbleHaptics.h"

namespace {

sdk::HapticsSdk*& InstalledHaptics() {
    static sdk::HapticsSdk* installed = nullptr;
    return installed;
}

void PlayIfVibrating(sdk::HapticPattern pattern) {
    if (!GameData::GetIsVibrate()) return;
    ::VibrateManager::Haptics().Play(pattern);
}

}  // namespace

void VibrateManager::Haptic(sdk::HapticPattern pattern) { PlayIfVibrating(pattern); }

// Only the pointer is kept, so the caller must keep the service alive until another, or null, is
// set.
void VibrateManager::SetHaptics(sdk::HapticsSdk* haptics) { InstalledHaptics() = haptics; }

sdk::HapticsSdk& VibrateManager::Haptics() {
    if (sdk::HapticsSdk* installed = InstalledHaptics()) return *installed;
    static sdk::RumbleHaptics fallback;
    return fallback;
}

namespace KovanaLibs {

void VibrateManager::Haptic(sdk::HapticPattern pattern) { PlayIfVibrating(pattern); }

}  // namespace KovanaLibs
