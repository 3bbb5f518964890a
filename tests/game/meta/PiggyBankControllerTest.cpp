// The bank's content in the preference store: the cap, the break threshold, the text and the
// emptying.
#include "game/meta/PiggyBankController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/app/HeadlessHarness.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// The tests fill the bank through IncreaseProgress and read it back through the controller's
// queries, all of which work on one stored integer. Each case builds its own harness, because a
// deposit adds to what is stored and content left from an earlier case would shift the sums.
// Further tests plant raw values in the store to check the clamping, and empty the bank by a
// purchase.
TEST(PiggyBankControllerTest, DepositsStopAtTheCapAndBreakingNeedsThreeHundred) {
    struct Case {
        int before;
        int deposit;
        int after;
        bool canBuy;
        bool full;
    };
    // The rows sit on both sides of the two limits: 249 + 50 = 299 cannot be broken while 250 + 50
    // = 300 can, and 550 + 49 = 599 is not yet full. From 580 a deposit of 50 would make 630 and
    // is cut to 600.
    const Case cases[] = {
        {0, 50, 50, false, false},   {249, 50, 299, false, false}, {250, 50, 300, true, false},
        {580, 50, 600, true, true},  {600, 50, 600, true, true},   {550, 49, 599, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        engine::HeadlessHarness harness;
        PiggyBankController::IncreaseProgress(c.before);
        PiggyBankController::IncreaseProgress(c.deposit);
        EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), c.after);
        EXPECT_EQ(PiggyBankController::CanBuy(), c.canBuy);
        EXPECT_EQ(PiggyBankController::IsFull(), c.full);
        EXPECT_EQ(PiggyBankController::ProgressText(), std::to_string(c.after) + "/600");
    }
}

// A stored content beyond the bank's reads as the nearest it can hold, and a deposit on it
// cannot overflow into a negative bank.
TEST(PiggyBankControllerTest, AStoredContentBeyondTheBankReadsWithinIt) {
    struct Case {
        int stored;
        int content;
    };
    for (const Case& c : {Case{std::numeric_limits<int>::max(), PiggyBankController::MAX},
                          Case{std::numeric_limits<int>::min(), 0}, Case{-50, 0}}) {
        SCOPED_TRACE(c.stored);
        engine::HeadlessHarness harness;
        engine::PlayerPrefs::SetInt(PiggyBankController::PROGRESS, c.stored);
        EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), c.content);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PiggyBankController::PROGRESS), c.stored) << "reading rewrites nothing";
        PiggyBankController::IncreaseProgress(50);
        // The deposit counts from the clamped content, not from the raw number: a stored -50 reads
        // as 0 and becomes 50, and the largest int reads as MAX and stays there.
        EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), std::min(c.content + 50, PiggyBankController::MAX));
    }
}

TEST(PiggyBankControllerTest, BuyingEmptiesTheBankByDeletingItsKey) {
    engine::HeadlessHarness harness;
    EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), 0) << "absent reads as empty";
    PiggyBankController::IncreaseProgress(450);
    // The key must exist first, or its absence after OnBought would prove nothing.
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(PiggyBankController::PROGRESS));
    PiggyBankController::OnBought();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PiggyBankController::PROGRESS));
    EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), 0);
}

}  // namespace
