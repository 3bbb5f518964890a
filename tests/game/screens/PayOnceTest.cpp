// A second tap on a popup that has just taken a payment and is about to close: the coin
// continue of the time-up popup and the four booster shops, with twice the price or exactly
// the price, the second tap on the paying button or on the popup's other button, while the
// balance counts down, between the count and the close, and while the popup closes. Whatever
// the moment, each showing pays once and the flow ends where a single tap leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameManager.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/screens/CoinPart.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/StateBoosterSelection.h"
#include "game/screens/StateShopFreeze.h"
#include "game/screens/StateShopHint.h"
#include "game/screens/StateShopMagnet.h"
#include "game/screens/StateShopTime.h"
#include "game/screens/StateTimeUp.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "game/services/RecordingAnalytics.h"

namespace {

constexpr const char* TIME_UP = "TimeUp";

struct Sequence {
    const char* popup;
    const char* pay;
    // The popup's other button: giving up, or closing the shop.
    const char* other;
    std::function<int()> price;
    // What one payment adds to, and by how much.
    std::function<int()> bought;
    int gain;
    // The top popup once everything has settled.
    const char* endsOn;
};

int ContinueCount() { return engine::PlayerPrefs::GetInt(StateTimeUp::CONTINUE_COUNT); }

std::vector<Sequence> Sequences() {
    const auto fixed = [](int price) { return [price] { return price; }; };
    constexpr int PACK = StateShopBooster::PACK_QUANTITY;
    return {
        {TIME_UP, "ButtonCoinContinue", "ButtonNoThanks", [] { return FirebaseRemoteConfigMgr::values.coinToContinue; },
         &ContinueCount, 1, ""},
        {"StateShopHint", "ButtonBuy", "Close", fixed(StateShopHint::hintPrice), &GameData::GetHint, PACK, ""},
        {"StateShopFreeze", "ButtonBuy", "Close", fixed(StateShopFreeze::freezePrice), &GameData::GetFreeze, PACK, ""},
        {"StateShopMagnet", "ButtonBuy", "Close", fixed(StateShopMagnet::magnetPrice), &GameData::GetMagnet, PACK,
         "StateBoosterSelect"},
        {"StateShopTime", "ButtonBuy", "Close", fixed(StateShopTime::timePrice), &GameData::GetTimeBooster, PACK,
         "StateBoosterSelect"},
    };
}

struct Moment {
    const char* name;
    // Seconds from the first tap's release to the second tap's press.
    double after;
};

// The payment counts down for COUNT_DURATION under the input shield, the shield goes, and the
// popup closes ACTION_DELAY later (the time-up popup waits as long).
constexpr Moment MOMENTS[] = {
    {"WhileCounting", 0.1},
    {"BeforeClosing", CoinPart::COUNT_DURATION + 0.02},
    {"WhileClosing", CoinPart::COUNT_DURATION + CoinPart::ACTION_DELAY + 0.15},
};

struct Case {
    Sequence sequence;
    Moment moment;
    bool exactPrice;
    bool secondOnOther;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Sequence& sequence : Sequences()) {
        for (const Moment& moment : MOMENTS) {
            for (bool exactPrice : {false, true}) {
                for (bool secondOnOther : {false, true}) cases.push_back({sequence, moment, exactPrice, secondOnOther});
            }
        }
    }
    return cases;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.sequence.popup << " " << c.moment.name << (c.exactPrice ? " exact price" : " twice the price")
         << (c.secondOnOther ? ", then " + std::string(c.sequence.other) : ", then pay again");
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return std::string(c.sequence.popup) + "_" + c.moment.name + (c.exactPrice ? "_ExactPrice" : "_TwicePrice") +
           (c.secondOnOther ? "_ThenOther" : "_ThenPayAgain");
}

class PayOnceTest : public ::testing::TestWithParam<Case> {
protected:
    PayOnceTest() {
        StateBoosterSelection::ResetValues();
        GameData::SetCurrentLevel(20);
        // The coin layout, with the continue bought by coins.
        FirebaseRemoteConfigMgr::values.optionLimitVideoContinue = 2;
    }

    // The popup's button of that name that shows now.
    engine::Button& Shown(const std::string& popup, const std::string& name) {
        engine::GameObject& root = rig.Screens().FindPopupByName(popup)->GetGameObject();
        for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
            if (button->Name() == name && button->GetGameObject().ActiveInHierarchy()) return *button;
        }
        throw std::runtime_error(popup + " shows no " + name);
    }

    // Lays the screens out as a drawn frame would, then taps where the button is.
    void Tap(const std::string& popup, const std::string& name) {
        struct NoDrawing final : engine::UiGraphicVisitor {
            void Visit(engine::Graphic&, const engine::UiNodeState&) override {}
        } noDrawing;
        engine::UiTraversal().Run(noDrawing);
        rig.Tap(Shown(popup, name));
    }

    bool Recorded(const std::string& name) const {
        for (const auto& event : analytics.events) {
            if (event.sink == "first" && event.name == name) return true;
        }
        return false;
    }

    screenrig::ScreenRig rig{{&ScreenBuilders::AddTimeUpAndBoosterPopups, &ScreenBuilders::AddShopAndOffers}};
    brimvale_test::AnalyticsRig analytics;
};

TEST_P(PayOnceTest, ASecondTapNeitherPaysAgainNorLeavesAPopupBehind) {
    const Case& c = GetParam();
    const Sequence& sequence = c.sequence;
    const int price = sequence.price();
    GameData::IncreaseGem(c.exactPrice ? price : 2 * price);
    const int balance = GameData::GetGem();
    const int before = sequence.bought();
    // The level stops at time-up, and the in-game shops are opened with it paused.
    GameManager& level = *rig.play.level;
    level.OnPause();
    level.SetDisableTouch(true);
    rig.Open(sequence.popup);
    // Past the wait of the time-up popup's no-thanks button.
    rig.StepSeconds(StateTimeUp::NO_THANKS_DELAY + StateTimeUp::NO_THANKS_FADE);

    Tap(sequence.popup, sequence.pay);
    rig.StepSeconds(c.moment.after);
    Tap(sequence.popup, c.secondOnOther ? sequence.other : sequence.pay);
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);

    EXPECT_EQ(GameData::GetGem(), balance - price);
    EXPECT_EQ(GameData::GetSpendCredits(), price);
    EXPECT_EQ(sequence.bought(), before + sequence.gain);
    EXPECT_EQ(rig.Top(), sequence.endsOn);
    EXPECT_FALSE(rig.IsOpen(sequence.popup));
    EXPECT_FALSE(rig.IsOpen("Shop"));
    EXPECT_FALSE(rig.IsOpen("Fail"));
    EXPECT_FALSE(Recorded("level_end")) << "the paid level was given up";
    if (*sequence.endsOn == '\0') {
        EXPECT_FALSE(level.DisableTouch()) << "the level goes on";
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, PayOnceTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
