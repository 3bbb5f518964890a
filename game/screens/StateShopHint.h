// The hint shop ("StateShopHint"), opened from the in-game hint button when the stock is empty,
// with the level paused. Closing resumes the level and the combo.
#pragma once

#include "engine/core/Ref.h"
#include "game/screens/StateShopBooster.h"

class StateShopHint : public StateShopBooster {
public:
    static constexpr int hintPrice = 90;
    static constexpr int hintQuantity = PACK_QUANTITY;

    // The shop of the scene, published when it is created.
    static StateShopHint* I() { return instance_.Get(); }

    void Awake() override;
    void OnCloseClicked() override;
    int Price() const override { return hintPrice; }
    std::string ItemName() const override { return "BuyHint"; }

protected:
    void Grant() const override;
    bool TracksLimited() const override { return true; }
    bool TracksBeforeGrant() const override { return true; }

private:
    inline static engine::Ref<StateShopHint> instance_;
};
