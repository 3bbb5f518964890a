// The magnet shop ("StateShopMagnet"), opened from the booster selection's empty magnet slot.
// Closing goes back to the booster selection.
#pragma once

#include "game/screens/StateShopBooster.h"

class StateShopMagnet : public StateShopBooster {
public:
    static constexpr int magnetPrice = 190;
    static constexpr int magnetQuantity = PACK_QUANTITY;

    void OnCloseClicked() override;
    int Price() const override { return magnetPrice; }
    std::string ItemName() const override { return "BuyMagnet"; }

protected:
    void Grant() const override;
};
