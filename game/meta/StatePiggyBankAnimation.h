// The deposit popup ("StatePiggyBankAnimation"), played after each qualifying clear: ten coins
// drop into the bank's slot while its number counts up by 5 a coin, or, when the bank is full,
// bounce off it and roll away. Then it closes and the star multiplier opens.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/screens/GameState.h"

namespace engine {
class GameObject;
class Prefab;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class StatePiggyBankAnimation : public GameState {
public:
    static constexpr int DEPOSIT = 50;
    static constexpr int COINS = 10;
    static constexpr int COIN_VALUE = DEPOSIT / COINS;
    // Coin i leaves COIN_INTERVAL * i after entry.
    static constexpr float COIN_INTERVAL = 0.2f;
    static constexpr float FLIGHT_DURATION = 0.8f;
    // A dropped coin counts this long after it leaves; a bounced one pulses the bank on impact.
    static constexpr float LANDING_DELAY = 0.65f;
    static constexpr float BOUNCE_DELAY = 0.8f;
    // Canvas units the arcs rise above the middle of their ends.
    static constexpr float ARC_HEIGHT = 250.0f;
    static constexpr float PULSE = 0.06f;
    static constexpr float PULSE_DURATION = 0.15f;
    static constexpr float FINISH_TIME = 3.2f;
    static constexpr const char* FULL_TEXT = "FULL";
    static constexpr const char* DEPOSIT_CAPTION = "+50 golds saved for you!";
    static constexpr const char* FULL_CAPTION = "Your Piggy Bank is full!\nBreak it to collect your golds!";

    // Scene references.
    engine::Ref<engine::RectTransform> CoinTextHolder;
    engine::Ref<engine::RectTransform> Front;
    engine::Ref<engine::RectTransform> Back;
    // The flying coin, taken from and returned to the object pool.
    std::shared_ptr<engine::Prefab> Coin;
    engine::Ref<engine::Transform> CoinEffectParent;
    engine::Ref<engine::Transform> InsidePB;
    engine::Ref<engine::Transform> OutsidePB;
    engine::Ref<engine::Transform> RightBorder;
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::Text> PiggyQuantity;
    // The line under the bank; optional.
    engine::Ref<engine::Text> CaptionText;
    // The content before this level's deposit.
    int quantityFrom = 0;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;

private:
    void PlayDeposit();
    void PlayBounce();
    void OnCoinLanded();
    void OnCoinBounced();
    void Pulse();
    void Finish();
    // Runs `action` after `delay` unscaled seconds, unless the popup has left or entered again.
    void At(float delay, std::function<void()> action);
    // A pooled coin at RightBorder under CoinEffectParent; null without a coin template.
    engine::GameObject* TakeCoin();
    // The arc from `from` to `to`: its middle raised ARC_HEIGHT, then the end.
    std::vector<engine::Vector3> Arc(engine::Vector3 from, engine::Vector3 to) const;
    void FlyIn();
    void FlyAndBounce();

    // Bumped on every entry and exit, so the steps of an earlier showing stop.
    int _showing = 0;
    int _landed = 0;
};
