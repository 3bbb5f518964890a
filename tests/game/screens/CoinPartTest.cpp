// The coin widget: the payment count-down before its action, and the coin-spend record.
#include "game/screens/CoinPart.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/screens/ScreenRig.h"

namespace {

// Checks the coin widget in two parts: the animated payment, whose displayed value and delayed
// action are followed through time, and the static spending record, which adds up prices and
// raises a flag at a threshold.
TEST(CoinPartTest, PaymentCountsDownThenRunsItsActionALittleLater) {
    screenrig::ScreenRig rig({});
    engine::GameObject& object = engine::GameObject::Create("Coins");
    auto& coins = object.AddComponent<CoinPart>();
    coins.CoinValue =
        &engine::RectTransform::Create("Value", object.GetTransform()).GetGameObject().AddComponent<engine::Text>();
    GameData::IncreaseGem(40);
    int actions = 0;
    // The stored balance is already the one after payment: with 40 gems left and a change of -90
    // the text starts at 40 + 90 = 130 and counts down to 40.
    coins.IncreaseGemAndCallAction(-90, [&actions] { ++actions; });
    EXPECT_EQ(coins.CoinValue->GetText(), "130");
    rig.StepSeconds(CoinPart::COUNT_DURATION);
    EXPECT_EQ(coins.CoinValue->GetText(), "40");
    // The end of the count does not run the action yet; it follows after a further delay, and the
    // extra 0.05 seconds below steps past that moment.
    EXPECT_EQ(actions, 0);
    rig.StepSeconds(CoinPart::ACTION_DELAY + 0.05);
    EXPECT_EQ(actions, 1);
}

struct SpendCase {
    const char* name;
    int spentBefore;
    bool flaggedBefore;
    int price;
    bool flaggedAfter;
};

class CoinPartSpendTest : public ::testing::TestWithParam<SpendCase> {};

TEST_P(CoinPartSpendTest, RecordsThePriceAndFlagsTheSpendEventOnceAtThreeHundred) {
    const SpendCase& spend = GetParam();
    screenrig::ScreenRig rig({});
    GameData::SetSpendCredits(spend.spentBefore);
    if (spend.flaggedBefore) GameData::SetTrackFacebookSpendCredits();
    // The threshold is inclusive: 210 + 90 = 300 sets the flag, while 200 + 90 = 290 does not.
    // With 400 + 190 = 590 the flag was set before and stays set.
    CoinPart::RecordSpending("BuyHint", spend.price);
    EXPECT_EQ(GameData::GetSpendCredits(), spend.spentBefore + spend.price);
    EXPECT_EQ(GameData::DidTrackFacebookSpendCredits(), spend.flaggedAfter);
}

INSTANTIATE_TEST_SUITE_P(Totals, CoinPartSpendTest,
                         ::testing::Values(SpendCase{"Below", 200, false, 90, false},
                                           SpendCase{"ReachesThreshold", 210, false, 90, true},
                                           SpendCase{"AlreadyFlagged", 400, true, 190, true}),
                         [](const ::testing::TestParamInfo<SpendCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
