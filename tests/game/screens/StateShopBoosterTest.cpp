// The four booster shops: a purchase with exactly the price, where each shop goes when it
// closes, the coin shop when coins run short, the purchase guard and the back key.
#include "game/screens/StateShopBooster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/data/GameData.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/StateBoosterSelection.h"
#include "game/screens/TimeUpAndBoosterRig.h"

namespace {

// One row of the parameter table, so the four shops run through the same checks. The name is used
// as the popup name, as the prefix for taps and as the test suffix, so it must stay unique and
// alphanumeric.
struct ShopCase {
    const char* name;
    int price;
    // Read through a call rather than stored as a number, because the tests compare the stock
    // before and after a purchase.
    std::function<int()> stock;
    const char* event;
    // Compared for equality with the limited event list, so false demands that the event is absent
    // there.
    bool limited;
    // Where the shop leaves the player: back in the level, or the booster selection.
    bool backToLevel;
};

std::vector<ShopCase> Shops() {
    return {{"StateShopHint", 90, &GameData::GetHint, "BuyHint", true, true},
            {"StateShopFreeze", 90, &GameData::GetFreeze, "BuyFreeze", true, true},
            {"StateShopMagnet", 190, &GameData::GetMagnet, "BuyMagnet", false, false},
            {"StateShopTime", 290, &GameData::GetTimeBooster, "BuyExtraTime", false, false}};
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class StateShopBoosterTest : public ::testing::TestWithParam<ShopCase> {
protected:
    // The rig member is built before this body runs. The pause matters for the closing checks:
    // touch has to come back for shops that return to the level and stay off for the others.
    StateShopBoosterTest() {
        GameData::SetCurrentLevel(20);
        // The in-game shops are opened with the level paused.
        rig.screens.play.level->OnPause();
    }
    void Open() { rig.screens.Open(GetParam().name); }

    boosterrig::Rig rig;
};

TEST_P(StateShopBoosterTest, ExactlyThePriceBuysThreeAndTheShopClosesItsWay) {
    const ShopCase& shop = GetParam();
    // The zero balance expected after the purchase relies on the player starting without coins.
    GameData::IncreaseGem(shop.price);
    const int before = shop.stock();
    Open();
    rig.Tap(shop.name, "ButtonBuy");
    EXPECT_EQ(GameData::GetGem(), 0);
    EXPECT_EQ(shop.stock(), before + StateShopBooster::PACK_QUANTITY);
    EXPECT_EQ(GameData::GetSpendCredits(), shop.price);
    EXPECT_TRUE(Contains(rig.Events(), shop.event));
    EXPECT_EQ(Contains(rig.LimitedEvents(), shop.event), shop.limited);
    // The purchase itself leaves the shop on top; it closes during the settle time that follows.
    EXPECT_EQ(rig.screens.Top(), shop.name);

    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    if (shop.backToLevel) {
        EXPECT_EQ(rig.screens.Top(), "");
        EXPECT_FALSE(rig.screens.play.level->DisableTouch());
    } else {
        EXPECT_EQ(rig.screens.Top(), "StateBoosterSelect");
        EXPECT_FALSE(rig.Shown("StateBoosterSelect", "Close"));
    }
}

TEST_P(StateShopBoosterTest, TooFewCoinsOpenTheCoinShopAndChargeNothing) {
    const ShopCase& shop = GetParam();
    // Forty coins short of the price: the hint shop at 90 is tried with 50, the time shop at 290
    // with 250.
    GameData::IncreaseGem(shop.price - 40);
    const int before = shop.stock();
    Open();
    rig.Tap(shop.name, "ButtonBuy");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), "Shop");
    // The booster shop stays open underneath, so the player can return to it from the coin shop.
    EXPECT_TRUE(rig.screens.IsOpen(shop.name));
    EXPECT_EQ(GameData::GetGem(), shop.price - 40);
    EXPECT_EQ(shop.stock(), before);
}

TEST_P(StateShopBoosterTest, ClosingGoesBackWithoutBuying) {
    const ShopCase& shop = GetParam();
    Open();
    rig.Tap(shop.name, "Close");
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), shop.backToLevel ? "" : "StateBoosterSelect");
    // For the hint shop this expects false, touch back on; for the magnet shop it expects true,
    // since the level is still covered by the selection.
    EXPECT_EQ(rig.screens.play.level->DisableTouch(), !shop.backToLevel);
}

TEST_P(StateShopBoosterTest, BackKeyDoesNothing) {
    Open();
    rig.screens.Back();
    rig.screens.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.screens.Top(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Shops, StateShopBoosterTest, ::testing::ValuesIn(Shops()),
                         [](const ::testing::TestParamInfo<ShopCase>& param) { return std::string(param.param.name); });

class StateShopHintTest : public ::testing::Test {
protected:
    boosterrig::Rig rig;
};

TEST_F(StateShopHintTest, ASecondTapWhileThePaymentCountsDoesNotBuyAgain) {
    // Enough for two packs, so a second purchase could not fail for lack of coins. One purchase
    // leaves 180 - 90 = 90.
    GameData::IncreaseGem(2 * 90);
    const int before = GameData::GetHint();
    rig.screens.Open("StateShopHint");
    // No frame is stepped between the two taps, so the second arrives while the first purchase is
    // still being shown.
    rig.Tap("StateShopHint", "ButtonBuy");
    rig.Tap("StateShopHint", "ButtonBuy");
    EXPECT_EQ(GameData::GetHint(), before + StateShopBooster::PACK_QUANTITY);
    EXPECT_EQ(GameData::GetGem(), 90);
}

}  // namespace
