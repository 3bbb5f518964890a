// The deposit popup: the 50-coin deposit and its count-up, the capped deposit, the full bank's
// bounce, the coins going back to the pool, the hand-over to the star multiplier and the back
// key.
#include "game/meta/StatePiggyBankAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/ScreenNames.h"
#include "game/meta/PiggyBankController.h"
#include "game/screens/ScreenRig.h"

namespace {

// A test fills the bank, opens the deposit popup and steps the rig along the popup's timeline,
// collecting each new counter text and counting the coins in the air. The deposit is stored as
// soon as the popup loads, so the animation merely replays it and must end by FINISH_TIME, when
// the star multiplier takes over. Times are measured from just before the load.
constexpr const char* POPUP = "StatePiggyBankAnimation";

// The star multiplier the deposit leads to.
void AddNextPopup(ScreenSet& set) {
    engine::GameObject& object = engine::GameObject::Create(std::string(ScreenNames::STAR_MULTIPLE));
    object.AddComponent<engine::Canvas>();
    set.popups.push_back(&object.AddComponent<GameState>());
}

class StatePiggyBankAnimationTest : public ::testing::Test {
protected:
    StatePiggyBankAnimationTest() : deposit_(rig_.Popup<StatePiggyBankAnimation>(POPUP)) {}

    // The content has to be in place before the load, because loading makes the deposit.
    void Start(int content) {
        PiggyBankController::Reset();
        PiggyBankController::IncreaseProgress(content);
        start_ = engine::Time::UnscaledSeconds();
        rig_.Screens().LoadPopup(POPUP);
    }
    double Elapsed() const { return engine::Time::UnscaledSeconds() - start_; }
    // Steps to `seconds` after the start, noting every new counter text on the way.
    void RunTo(double seconds) {
        while (Elapsed() < seconds) {
            const std::string& shown = deposit_.PiggyQuantity->GetText();
            // The text is noted before each step, so the starting value is caught too, and repeats
            // are dropped to leave just the changes.
            if (counts_.empty() || counts_.back() != shown) counts_.push_back(shown);
            rig_.Step();
        }
    }
    int CoinsInFlight() const {
        int flying = 0;
        for (const engine::Transform* coin : deposit_.CoinEffectParent->Children()) {
            // Coins back in the pool stay children of the parent but are inactive, so activity is
            // what marks one as flying.
            if (coin->GetGameObject().ActiveSelf()) ++flying;
        }
        return flying;
    }

    screenrig::ScreenRig rig_{{&ScreenBuilders::AddPiggyBank, &AddNextPopup}};
    StatePiggyBankAnimation& deposit_;
    double start_ = 0.0;
    std::vector<std::string> counts_;
};

TEST_F(StatePiggyBankAnimationTest, ADepositOntoFiveEightyCountsFiveFiftyToSixHundredByFives) {
    Start(580);
    EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), 600) << "stored at once, capped";
    // 580 + 50 is capped at 600, and the counter starts a full deposit below that result, at 550,
    // not at the old content of 580.
    EXPECT_EQ(deposit_.quantityFrom, 550);
    RunTo(1.0);
    EXPECT_GT(CoinsInFlight(), 0);
    // Stops just short of the end, while the deposit popup is still in front.
    RunTo(StatePiggyBankAnimation::FINISH_TIME - 0.05);
    std::vector<std::string> expected;
    // Steps of 5 from 550 to 600 give eleven texts, with none skipped or repeated.
    for (int value = 550; value <= 600; value += 5) expected.push_back(std::to_string(value));
    EXPECT_EQ(counts_, expected);
    EXPECT_EQ(CoinsInFlight(), 0) << "every coin went back to the pool";
    EXPECT_EQ(rig_.Top(), POPUP);
    RunTo(StatePiggyBankAnimation::FINISH_TIME + 0.5);
    EXPECT_EQ(rig_.Top(), ScreenNames::STAR_MULTIPLE);
    EXPECT_FALSE(rig_.IsOpen(POPUP));
}

TEST_F(StatePiggyBankAnimationTest, AFullBankShowsFullKeepsItsContentAndIgnoresTheBackKey) {
    Start(600);
    RunTo(1.0);
    EXPECT_GT(CoinsInFlight(), 0);
    // Pressed in the middle of the animation, when closing would cut off the hand-over.
    rig_.Back();
    RunTo(StatePiggyBankAnimation::FINISH_TIME - 0.05);
    // A full bank has nothing to count, so the text never changes from its first value.
    EXPECT_EQ(counts_, std::vector<std::string>{StatePiggyBankAnimation::FULL_TEXT});
    EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), 600);
    EXPECT_EQ(rig_.Top(), POPUP);
    RunTo(StatePiggyBankAnimation::FINISH_TIME + 0.5);
    EXPECT_EQ(rig_.Top(), ScreenNames::STAR_MULTIPLE);
    EXPECT_EQ(CoinsInFlight(), 0) << "the last bounced coin has rolled off";
}

}  // namespace
