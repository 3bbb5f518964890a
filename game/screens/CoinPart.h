// The coin widget of the booster shops: the balance, and the animations that show a payment or
// a payout on it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "game/screens/CoinBurst.h"

namespace engine {
class Prefab;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CoinPart : public engine::Component {
public:
    // A payment's count runs this long (unscaled), and the action follows this much later.
    static constexpr float COUNT_DURATION = CoinBurst::COUNT_DURATION;
    static constexpr float ACTION_DELAY = 0.1f;
    // Spent coins from which the one-time spend event is logged.
    static constexpr int SPEND_CREDITS_THRESHOLD = 300;

    // Scene references: the icon (target of flying coins), the flying coin, the balance text.
    engine::Ref<engine::RectTransform> Coin;
    std::shared_ptr<engine::Prefab> CoinTemplate;
    engine::Ref<engine::Text> CoinValue;

    void UpdateCoinText();
    // The balance has already changed by `volume` (negative for a payment): the text counts to
    // it under the input shield, then `action` runs 0.1 s later.
    void IncreaseGemAndCallAction(int volume, std::function<void()> action);
    // Flying coins into this widget, parented to `customTransform` when given.
    void DoAnimIncreaseGem(int volume, engine::Transform* customTransform = nullptr);

    // The coin-spend record of a purchase made on a screen: `price` joins the spent-coins
    // total, and the first time that total reaches SPEND_CREDITS_THRESHOLD the spend event is
    // logged for `itemName`.
    static void RecordSpending(const std::string& itemName, int price);

private:
    engine::Coroutine ICountAndCall(int volume, std::function<void()> action);
};
