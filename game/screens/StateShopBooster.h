// The family of the small booster shops: one booster, three at a time, for coins. Entering
// shows the price and the balance; buying with enough coins grants the boosters, counts the
// payment down on the coin widget and then closes the shop its own way, taking no more taps
// meanwhile; without enough coins the coin shop opens over it. One purchase a showing. The back
// key does nothing.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/screens/GameState.h"

namespace engine {
class Text;
}  // namespace engine

class CoinPart;

class StateShopBooster : public GameState {
public:
    // Every shop sells its booster three at a time.
    static constexpr int PACK_QUANTITY = 3;

    // Scene references.
    engine::Ref<engine::Text> TextPrice;
    engine::Ref<::CoinPart> CoinPart;
    // Set once the shop has taken a payment; cleared on entry.
    bool callOnce = false;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    void OnKeyBack() override;

    void OnBuyClicked();
    // Closes the shop and goes back where it was opened from.
    virtual void OnCloseClicked() = 0;

    virtual int Price() const = 0;
    // The analytics event of a purchase, also the item name of the coin-spend record.
    virtual std::string ItemName() const = 0;

protected:
    // Adds the bought boosters to the profile.
    virtual void Grant() const = 0;
    // Whether the purchase event also goes out as a limited event.
    virtual bool TracksLimited() const { return false; }
    // Whether the purchase event goes out before the boosters are added.
    virtual bool TracksBeforeGrant() const { return false; }

private:
    void TrackPurchase() const;
};
