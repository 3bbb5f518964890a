// The payout animation the screens share: a burst of pooled icons scatters from a point and
// flies, one after another, into a counter's icon, each landing with a light haptic tap; then
// the counter's number runs up to its new value. Coins on the home screen, the shop, the
// time-up popup and the coin widget, stars on the star multiplier.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class Prefab;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CoinBurst {
public:
    CoinBurst() = delete;

    static constexpr int MAX_ITEMS = 10;
    // Scatter offsets are whole canvas units in [-SCATTER, SCATTER).
    static constexpr int SCATTER = 150;
    static constexpr float SCATTER_DURATION = 0.3f;
    // Item i leaves for the target SCATTER_DURATION + STAGGER * i after the burst.
    static constexpr float STAGGER = 0.02f;
    static constexpr float FLIGHT_DURATION = 0.5f;
    static constexpr float START_WAIT = 0.1f;
    static constexpr float LAND_WAIT = 0.7f;
    static constexpr float COUNT_DURATION = 0.3f;
    static constexpr const char* COIN_SOUND = "Coin Fountain";

    // Side of a flying icon, canvas units.
    static constexpr float ICON_SIDE = 90.0f;

    // A template of a flying icon: a rect of ICON_SIDE showing the sprite `sprite` ("coin",
    // "star"), not a touch target.
    static std::shared_ptr<engine::Prefab> IconTemplate(const std::string& sprite);

    using Format = std::function<std::string(int)>;
    // The plain number.
    static std::string Number(int value);

    // Flies min(count, MAX_ITEMS) pooled copies of `item` under `parent`, starting at the
    // anchored position `start` of the parent and landing on `target` moved by
    // `targetOffset` screen pixels. Returns at once; the flights run as unscaled tweens. Each
    // copy plays a light haptic tap and goes back to the pool when it lands.
    static void Fly(const engine::Prefab& item, engine::Transform& parent, engine::Vector2 start,
                    const engine::RectTransform& target, int count, engine::Vector2 targetOffset = {});
    // Counts `text` from `from` to `to` over `duration` (linear, unscaled, truncated to whole
    // numbers), then shows `to` exactly. The tween is targeted at the text.
    static engine::Tween CountText(engine::Text& text, int from, int to, float duration,
                                   const Format& format = Number);

    // The state machine's input shield on or off; nothing without a state machine.
    static void SetShield(bool on);
    // Awaited inside a screen's routine once the balance has changed by `volume` (negative for
    // a payment): under the input shield `counter` counts from balance - volume to the balance
    // over COUNT_DURATION, then shows the exact balance. Without a counter only the time passes.
    static engine::Coroutine CountBalance(engine::Text* counter, int volume);

    // The coin payout of a screen, awaited inside the screen's own routine: input shield on;
    // wait START_WAIT; fly min(volume, 10) coins from the parent's centre to `target`; wait
    // LAND_WAIT; play COIN_SOUND; count `counter` from balance - volume to balance; exact
    // balance; shield off. The coins are added to the balance by the caller beforehand. Any
    // of the pointers may be null: the steps that need it are skipped, the timing stays.
    static engine::Coroutine PayOut(const engine::Prefab* coin, engine::Transform* parent,
                                    const engine::RectTransform* target, engine::Text* counter, int volume);
};
