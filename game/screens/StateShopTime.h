// The extra-time shop ("StateShopTime"), opened from the booster selection's empty extra-time
// slot. Closing goes back to the booster selection.
#pragma once

#include "game/screens/StateShopBooster.h"

class StateShopTime : public StateShopBooster {
public:
    static constexpr int timePrice = 290;
    static constexpr int timeQuantity = PACK_QUANTITY;

    void OnCloseClicked() override;
    int Price() const override { return timePrice; }
    std::string ItemName() const override { return "BuyExtraTime"; }

protected:
    void Grant() const override;
};
