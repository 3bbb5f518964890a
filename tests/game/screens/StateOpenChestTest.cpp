// The chest popup: the reward draw over many seeds and what claiming it credits, the closed
// chest opening, a second claim tap, and the back key.
#include "game/screens/StateOpenChest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/content/ui/UiIcons.h"
#include "game/data/GameData.h"
#include "game/screens/ScreenRig.h"
#include "game/services/RecordingAnalytics.h"

namespace {

constexpr const char* POPUP = "OpenChest";

// The member initialisers read the profile, so simply declaring a Stock takes a snapshot at that
// point in the test. Where the declaration stands therefore matters.
struct Stock {
    int coins = GameData::GetGem();
    int hints = GameData::GetHint();
    int freezes = GameData::GetFreeze();
    int magnets = GameData::GetMagnet();
    int times = GameData::GetTimeBooster();
};

// The chest's sprites are looked up when the popup is built.
void InstallIcons(ScreenSet&) { UiIcons::Install(); }

// A null object counts as not shown. Only the object's own switch is read, not those of its
// parents.
bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }
// A count is judged by its parent object, which is what gets switched on and off together with the
// text in it.
bool Shown(const engine::Text* count) { return count && Shown(&count->GetTransform().Parent()->GetGameObject()); }

// The sink keeps writing into events_, so that list is declared first and is destroyed after the
// rig and the popup reference. Claiming is checked from two sides: the profile through Stock and
// the recorded events through EventNames.
class StateOpenChestTest : public ::testing::Test {
protected:
    StateOpenChestTest() : chest_(rig_.Popup<StateOpenChest>(POPUP)) {
        VUzizuzezo::TrackingManager::SetLimitedEventList({});
        auto sink = std::make_unique<brimvale_test::RecordingSink>("sink", events_);
        // Set before the hand-over, since the move passes ownership of the sink to the manager and
        // leaves the local pointer empty.
        sink->SetInitSuccess(true);
        VUzizuzezo::TrackingManager::I()->AddAnalytic(std::move(sink));
        StateOpenChest::values.IsStarChest = false;
    }
    ~StateOpenChestTest() override { StateOpenChest::values.IsStarChest = false; }

    engine::Button& Claim() {
        return *chest_.moveablePanel->GetTransform().Find("ButtonClaim")->GetGameObject().GetComponent<engine::Button>();
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const brimvale_test::RecordedEvent& event : events_) names.push_back(event.name);
        return names;
    }

    std::vector<brimvale_test::RecordedEvent> events_;
    // The icons are listed ahead of the popup builder, which looks them up.
    screenrig::ScreenRig rig_{{&InstallIcons, &ScreenBuilders::AddChestAndBreakPopups}};
    StateOpenChest& chest_;
};

TEST_F(StateOpenChestTest, EveryDrawPaysSixToNineteenCoinsAndExactlyTwoBoosterItems) {
    std::set<std::pair<int, int>> draws;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        // The reward is drawn while the popup opens, so the shared generator is seeded before
        // that. A fixed seed makes a failing draw repeatable.
        engine::Random::Shared().Seed(seed);
        // Odd seeds open the level chest and even seeds the star chest, twelve of each.
        StateOpenChest::values.IsStarChest = seed % 2 == 0;
        // Dropped each round, so the exact comparison further down sees this round's claim alone.
        events_.clear();
        rig_.Open(POPUP);
        const StateOpenChest& c = chest_;
        EXPECT_GE(c.coinReward, StateOpenChest::MIN_COINS);
        EXPECT_LE(c.coinReward, StateOpenChest::MAX_COINS);
        EXPECT_EQ(c.TextCoinQuanlity->GetText(), "+" + std::to_string(c.coinReward));
        EXPECT_EQ(c.HintCount + c.FreezeCount + c.MagnetCount + c.ExtraTimeCount, 2);
        // Four boosters share two counters on screen: hint and freeze use the first text, magnet
        // and extra time the second. One hint and one magnet give "+1" and "+1"; two hints give
        // "+2" and hide the second text.
        const int first = c.HintCount + c.FreezeCount;
        const int second = c.MagnetCount + c.ExtraTimeCount;
        // The set drops repeats, so its size after the loop is the number of different rewards
        // seen. The second number separates draws that have the same caseIndex but pay different
        // boosters.
        draws.insert({c.caseIndex, c.HintCount + c.ExtraTimeCount});
        EXPECT_EQ(Shown(c.TextHintQuanlity.Get()), first > 0);
        EXPECT_EQ(Shown(c.TextFreezeQuanlity.Get()), second > 0);
        if (first > 0) {
            EXPECT_EQ(c.TextHintQuanlity->GetText(), "+" + std::to_string(first));
        }
        if (second > 0) {
            EXPECT_EQ(c.TextFreezeQuanlity->GetText(), "+" + std::to_string(second));
        }
        EXPECT_EQ(Shown(c.Hint.Get()), c.HintCount > 0);
        EXPECT_EQ(Shown(c.Freeze.Get()), c.FreezeCount > 0);
        EXPECT_EQ(Shown(c.Magnet.Get()), c.MagnetCount > 0);
        EXPECT_EQ(Shown(c.ExtraTime.Get()), c.ExtraTimeCount > 0);
        // The reward strip is wider when both counters are visible and narrower when one of them
        // is hidden.
        const float width = first > 0 && second > 0 ? 790.0f : 570.0f;
        EXPECT_EQ(engine::RectTransform::Of(c.CanvasGroupReward->GetGameObject()).SizeDelta(),
                  (engine::Vector2{width, 100.0f}));

        // Taken after opening and just before the claim, so the differences below come from the
        // tap alone.
        const Stock before;
        rig_.Tap(Claim());
        // The credit is checked before any further time is stepped: it must not wait for the popup
        // to finish closing.
        EXPECT_EQ(GameData::GetGem(), before.coins + c.coinReward);
        EXPECT_EQ(GameData::GetHint(), before.hints + c.HintCount);
        EXPECT_EQ(GameData::GetFreeze(), before.freezes + c.FreezeCount);
        EXPECT_EQ(GameData::GetMagnet(), before.magnets + c.MagnetCount);
        EXPECT_EQ(GameData::GetTimeBooster(), before.times + c.ExtraTimeCount);
        EXPECT_EQ(EventNames(),
                  std::vector<std::string>{StateOpenChest::values.IsStarChest ? "ClaimStarChest" : "ClaimLevelChest"});
        // The popup has to be fully closed before the next seed opens it again.
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
        EXPECT_EQ(rig_.Top(), "");
    }
    // This depends on how the draw uses the generator. Changing the number or order of its random
    // calls may leave one of the six out for these 24 seeds.
    EXPECT_EQ(draws.size(), 6u) << "the seeds reach all six rewards";
}

TEST_F(StateOpenChestTest, TheClosedChestOpensAndItsRewardGrowsIn) {
    // Each name is the common start of two sprites, completed below with "_closed" and "_open".
    const std::pair<bool, const char*> chests[] = {{false, "chest_level"}, {true, "chest_star"}};
    for (const auto& [star, sprite] : chests) {
        SCOPED_TRACE(sprite);
        StateOpenChest::values.IsStarChest = star;
        rig_.Screens().LoadPopup(POPUP);
        // A single frame is enough to start the popup but leaves the chest shut and the reward at
        // scale 0.
        rig_.Step();
        EXPECT_EQ(chest_.ImageChest->GetSprite()->Name(), std::string(sprite) + "_closed");
        EXPECT_FLOAT_EQ(chest_.CanvasGroupReward->GetTransform().LocalScale().x, 0.0f);
        // The reward starts growing once the chest is open, so both times are added, with a little
        // extra to pass the end of the growth.
        rig_.StepSeconds(StateOpenChest::OPEN_TIME + StateOpenChest::REWARD_SCALE_DURATION + 0.05);
        EXPECT_EQ(chest_.ImageChest->GetSprite()->Name(), std::string(sprite) + "_open");
        EXPECT_FLOAT_EQ(chest_.CanvasGroupReward->GetTransform().LocalScale().x, 1.0f);
        // Left without claiming; the second pass then shows that a new opening starts from the
        // closed picture and scale 0 again.
        rig_.Screens().ExitPopUp();
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    }
}

TEST_F(StateOpenChestTest, ASecondClaimTapPaysNothingAndTheBackKeyIsIgnored) {
    rig_.Open(POPUP);
    rig_.Back();
    EXPECT_EQ(rig_.Top(), POPUP);
    const Stock before;
    rig_.Tap(Claim());
    // Sent with no pause in between, so it reaches the popup right after the first claim. Both the
    // coins and the event must count once.
    rig_.Tap(Claim());
    EXPECT_EQ(GameData::GetGem(), before.coins + chest_.coinReward);
    EXPECT_EQ(EventNames().size(), 1u);
}

}  // namespace
