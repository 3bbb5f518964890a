// The freeze shop ("StateShopFreeze"), opened from the in-game freeze button when the stock is
// empty, with the level paused. Closing resumes the level and the combo.
#pragma once

#include "engine/core/Ref.h"
#include "game/screens/StateShopBooster.h"

class StateShopFreeze : public StateShopBooster {
public:
    static constexpr int freezePrice = 90;
    static constexpr int freezeQuantity = PACK_QUANTITY;

    // The shop of the scene, published when it is created.
    static StateShopFreeze* I() { return instance_.Get(); }

    void Awake() override;
    void OnCloseClicked() override;
    int Price() const override { return freezePrice; }
    std::string ItemName() const override { return "BuyFreeze"; }

protected:
    void Grant() const override;
    bool TracksLimited() const override { return true; }

private:
    inline static engine::Ref<StateShopFreeze> instance_;
};
