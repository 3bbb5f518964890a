// The coin widget of the booster shops: the balance, and the animations that show a payment or
// a payout on it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Prefab;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CoinPart : public engine::Component {
public:
    // Scene references: the icon (target of flying coins), the flying coin, the balance text.
    engine::RectTransform* Coin = nullptr;
    std::shared_ptr<engine::Prefab> CoinTemplate;
    engine::Text* CoinValue = nullptr;

    void UpdateCoinText();
    // The balance has already changed by `volume` (negative for a payment): the text counts to
    // it under the input shield, then `action` runs 0.1 s later.
    void IncreaseGemAndCallAction(int volume, std::function<void()> action);
    // Flying coins into this widget, parented to `customTransform` when given.
    void DoAnimIncreaseGem(int volume, engine::Transform* customTransform = nullptr);
};
