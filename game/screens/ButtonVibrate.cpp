/*
 * Flips the stored vibration setting on a click and shows it.
 */
#include "game/screens/ButtonVibrate.h"

#include "game/audio/VibrateManager.h"
#include "game/data/GameData.h"

void ButtonVibrate::OnClicked() {
    const bool on = !GameData::GetIsVibrate();
    GameData::SetIsViBrate(on);
    UpdateStatus(on);
    // Runs after the setting is stored, so the manager already sees vibration as on.
    if (on) VibrateManager::I()->Haptic(sdk::HapticPattern::LightImpact);
}

void ButtonVibrate::UpdateStatus() { UpdateStatus(GameData::GetIsVibrate()); }
