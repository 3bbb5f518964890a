// The piggy bank's content: a coin savings box that fills by 50 with every qualifying clear,
// up to 600, and can be broken from 300.
#pragma once

#include <string>

class PiggyBankController {
public:
    PiggyBankController() = delete;

    static constexpr int MAX = 600;
    static constexpr int CAN_BUY = 300;
    static constexpr const char* PROGRESS = "PiggyBankProgress";

    static int GetPiggybankProgress();
    // Adds, never beyond MAX.
    static void IncreaseProgress(int amount);
    static bool CanBuy();
    static bool IsFull();
    static void OnBought();
    // Empties the bank (the key is deleted).
    static void Reset();
    // "content/600".
    static std::string ProgressText();
};
