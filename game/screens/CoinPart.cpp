#include "game/screens/CoinPart.h"

void CoinPart::UpdateCoinText() {}

void CoinPart::IncreaseGemAndCallAction(int, std::function<void()> action) {
    if (action) action();
}

void CoinPart::DoAnimIncreaseGem(int, engine::Transform*) {}
