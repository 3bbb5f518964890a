/*
 * Shows the gem balance and starts the coroutines that animate a change already made to it,
 * leaving the counting and flying to CoinBurst. Spending is recorded apart from the display, in
 * totals kept by GameData.
 */
#include "game/screens/CoinPart.h"

#include <string>
#include <utility>

#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/screens/CoinBurst.h"
#include "game/services/GameEventLog.h"

void CoinPart::UpdateCoinText() {
    if (CoinValue) CoinValue->SetText(CoinBurst::Number(GameData::GetGem()));
}

void CoinPart::IncreaseGemAndCallAction(int volume, std::function<void()> action) {
    StartCoroutine(ICountAndCall(volume, std::move(action)));
}

engine::Coroutine CoinPart::ICountAndCall(int volume, std::function<void()> action) {
    co_await CoinBurst::CountBalance(CoinValue.Get(), volume);
    // CountBalance has lifted the input shield by now, so input is no longer held back by it
    // during this delay.
    co_await engine::WaitRealtime(ACTION_DELAY);
    if (action) action();
}

void CoinPart::DoAnimIncreaseGem(int volume, engine::Transform* customTransform) {
    if (volume <= 0) return;
    engine::Transform* parent = customTransform ? customTransform : &GetTransform();
    StartCoroutine(CoinBurst::PayOut(CoinTemplate.get(), parent, Coin.Get(), CoinValue.Get(), volume));
}

void CoinPart::RecordSpending(const std::string& itemName, int price) {
    GameData::AddSpendCredits(price);
    // The price is added first, so the purchase that crosses the threshold is the one logged: 280
    // spent plus 30 gives 310. The flag set below stops later purchases from logging again.
    if (GameData::GetSpendCredits() < SPEND_CREDITS_THRESHOLD || GameData::DidTrackFacebookSpendCredits()) return;
    GameEventLog::LogSpendCreditsEvent(itemName, price);
    GameData::SetTrackFacebookSpendCredits();
}
