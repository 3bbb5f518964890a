/*
 * Flips the stored sound setting on a click and shows the new value.
 */
#include "game/screens/ButtonSound.h"

#include "game/data/GameData.h"

void ButtonSound::OnClicked() {
    const bool on = !GameData::GetIsSound();
    GameData::SetIsSound(on);
    UpdateStatus(on);
}

void ButtonSound::UpdateStatus() { UpdateStatus(GameData::GetIsSound()); }
