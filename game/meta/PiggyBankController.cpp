/*
 * Keeps the piggy bank's coin count in the player preferences, so the content and both checks are
 * read afresh from there on each call.
 */
#include "game/meta/PiggyBankController.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"

int PiggyBankController::GetPiggybankProgress() { return engine::PlayerPrefs::GetInt(PROGRESS, 0); }

void PiggyBankController::IncreaseProgress(int amount) {
    // With 580 stored, adding 50 gives 630 and stores 600; this cap lets IsFull test for equality.
    engine::PlayerPrefs::SetInt(PROGRESS, std::min(GetPiggybankProgress() + amount, MAX));
}

bool PiggyBankController::CanBuy() { return GetPiggybankProgress() >= CAN_BUY; }

bool PiggyBankController::IsFull() { return GetPiggybankProgress() == MAX; }

void PiggyBankController::OnBought() { Reset(); }

void PiggyBankController::Reset() { engine::PlayerPrefs::DeleteKey(PROGRESS); }

std::string PiggyBankController::ProgressText() {
    return std::to_string(GetPiggybankProgress()) + "/" + std::to_string(MAX);
}
