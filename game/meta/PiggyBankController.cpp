/*
 * Stores the piggy bank's content under one preference key and answers whether it can be bought or
 * is full. Buying just deletes the key, and a missing key reads as 0.
 */
#include "game/meta/PiggyBankController.h"

#include <algorithm>
#include <cstdint>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/StoredCounter.h"

int PiggyBankController::GetPiggybankProgress() { return StoredCounter::Read(PROGRESS, 0, 0, MAX); }

void PiggyBankController::IncreaseProgress(int amount) {
    // Summed in 64 bits so a large amount cannot overflow before the cap: 580 + 50 is stored as
    // 600.
    const std::int64_t content = std::int64_t{GetPiggybankProgress()} + amount;
    engine::PlayerPrefs::SetInt(PROGRESS, static_cast<int>(std::min<std::int64_t>(content, MAX)));
}

bool PiggyBankController::CanBuy() { return GetPiggybankProgress() >= CAN_BUY; }

bool PiggyBankController::IsFull() { return GetPiggybankProgress() == MAX; }

void PiggyBankController::OnBought() { Reset(); }

void PiggyBankController::Reset() { engine::PlayerPrefs::DeleteKey(PROGRESS); }

std::string PiggyBankController::ProgressText() {
    return std::to_string(GetPiggybankProgress()) + "/" + std::to_string(MAX);
}
