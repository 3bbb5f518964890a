// The coin shop: free coins every six hours, ten advertisement coins a day shared with the
// time-up popup, the special rows following the special offer, the more-offers list, what each
// row grants, the coin animation and the no-ads buttons.
#include "game/screens/StateShop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTraversal.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/meta/RemoveAdButtonController.h"
#include "game/meta/SpecialOfferController.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/ShopBundle.h"
#include "game/screens/ShopPack.h"
#include "game/services/RecordingAnalytics.h"

namespace {

using namespace std::chrono_literals;
namespace prefs = engine::PlayerPrefs;
using std::chrono::sys_days;

// A fixed date, so that the tests can add hours to its midnight and get the same countdowns on
// whatever day they run.
constexpr auto TODAY = std::chrono::year{2026} / 1 / 15;

// A row counts as shown only if its parents are switched on too, and null counts as hidden.
bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
bool Shown(const engine::Component* row) { return row && row->GetGameObject().ActiveInHierarchy(); }
// Switched on itself, whatever its row shows.
bool Active(const engine::GameObject* object) { return object && object->ActiveSelf(); }

// A snapshot of the five amounts a purchase can change. Subtracting two of them gives what was
// gained in between, which is then compared as one value.
struct Stock {
    int coins = 0;
    int hints = 0;
    int freezes = 0;
    int magnets = 0;
    int extraTimes = 0;

    static Stock Now() {
        // Filled by position, so this order must match the order of the fields. The braces in the
        // table of grants further down rely on it as well.
        return {GameData::GetGem(), GameData::GetHint(), GameData::GetFreeze(), GameData::GetMagnet(),
                GameData::GetTimeBooster()};
    }
    Stock operator-(const Stock& other) const {
        return {coins - other.coins, hints - other.hints, freezes - other.freezes, magnets - other.magnets,
                extraTimes - other.extraTimes};
    }
    bool operator==(const Stock&) const = default;
};

// Found by the test framework through the type's namespace, so a failed comparison prints the
// amounts instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Stock& stock) {
    return out << "{" << stock.coins << " coins, " << stock.hints << " " << stock.freezes << " " << stock.magnets << " "
               << stock.extraTimes << "}";
}

// The rig owns the shop and the clock. Time-dependent tests move the clock and then call the
// shop's Update by hand, since moving the clock does not refresh the texts and buttons by itself.
// The shop reference comes from the rig and so has to be declared after it.
class StateShopTest : public ::testing::Test {
protected:
    // The layout comes last, so that it sees what opening and updating switched on or off.
    void Open() {
        rig.Open("Shop");
        shop.Update();
        LayOut();
    }
    // Lays the list out as a drawn frame would, so taps find the rows where they show.
    static void LayOut() {
        // The traversal works out the positions on its way through the tree; the visitor it
        // requires has nothing to draw here.
        struct NoDrawing final : engine::UiGraphicVisitor {
            void Visit(engine::Graphic&, const engine::UiNodeState&) override {}
        } noDrawing;
        engine::UiTraversal().Run(noDrawing);
    }
    void SetClock(std::chrono::system_clock::time_point moment) { rig.play.Harness().Clock().Set(moment); }
    // What the time-up popup does for each advertisement it rewards.
    static void TimeUpVideoCoin() {
        // Uses the shop's own two keys, the time stamp and the count. No coins are credited,
        // because the tests need only the effect on the shared daily limit.
        TimeFromEventHelper::OnEventExecute(StateShop::VIDEO_COIN_KEY);
        prefs::SetInt(StateShop::VIDEO_COIN_COUNT, prefs::GetInt(StateShop::VIDEO_COIN_COUNT) + 1);
    }
    static bool HoldsNoAds() { return VUzizuzezo::Ads::AdsManager::I()->IsAdsRemoved(); }

    screenrig::ScreenRig rig{&ScreenBuilders::AddShopAndOffers};
    StateShop& shop = rig.Popup<StateShop>("Shop");
};

TEST_F(StateShopTest, OpensOpaqueWithTheBalanceAndTheFirstRowsOnly) {
    // Adding the difference brings the balance to exactly 1234, whatever a new profile starts
    // with.
    GameData::IncreaseGem(1234 - GameData::GetGem());
    Open();
    EXPECT_EQ(rig.Top(), "Shop");
    EXPECT_EQ(shop.CoinValue->GetText(), "1234");
    EXPECT_FLOAT_EQ(shop.background->GetColor().a, 1.0f);
    for (const auto& row : shop.DisableOnEnterObjects) EXPECT_FALSE(Shown(row.Get())) << row->Name();
    EXPECT_TRUE(Shown(shop.ButtonMoreOffers.Get()));
    // Only the first rows are visible, so the list doesn't scroll until more offers are asked for.
    EXPECT_FALSE(shop.Scroll->Vertical());
    EXPECT_EQ(shop.PackVideo->GetTransform().GetSiblingIndex(), StateShop::VIDEO_ROW_INDEX);
}

TEST_F(StateShopTest, RowTextsShowTheirContents) {
    // The rows write their texts within one frame, without the shop being opened.
    rig.Step();
    struct Expected {
        const ShopBundle* row;
        // Two texts cover four boosters: magnet is expected to equal hint, and extra time to equal
        // freeze.
        std::string coin, hint, freeze;
    };
    const std::vector<Expected> bundles{{shop.SpecialBeginner.Get(), "200", "x5", "x5"},
                                        {shop.Master.Get(), "500", "x5", "x5"},
                                        {shop.Super.Get(), "1000", "x10", "x10"},
                                        {shop.Mega.Get(), "2000", "x20", "x20"},
                                        {shop.Giant.Get(), "4000", "x40", "x40"},
                                        {shop.Legend.Get(), "8000", "x80", "x80"}};
    for (const Expected& bundle : bundles) {
        EXPECT_EQ(bundle.row->Coin->GetText(), bundle.coin);
        EXPECT_EQ(bundle.row->Hint->GetText(), bundle.hint);
        EXPECT_EQ(bundle.row->Magnet->GetText(), bundle.hint);
        EXPECT_EQ(bundle.row->Freeze->GetText(), bundle.freeze);
        EXPECT_EQ(bundle.row->ExtraTime->GetText(), bundle.freeze);
    }
    const std::vector<std::pair<const ShopPack*, std::string>> packs{
        {shop.Pack1.Get(), "150"},  {shop.Pack2.Get(), "500"},  {shop.Pack3.Get(), "1000"},
        {shop.Pack4.Get(), "2000"}, {shop.Pack5.Get(), "4000"}, {shop.Pack6.Get(), "8000"}};
    for (const auto& [pack, coins] : packs) EXPECT_EQ(pack->Coin->GetText(), coins);
}

TEST_F(StateShopTest, FreeCoinsTakenAtTenComeBackAtFour) {
    SetClock(sys_days{TODAY} + 10h);
    Open();
    ASSERT_TRUE(shop.FreeReward->Interactable());
    EXPECT_EQ(shop.FreeCoinTimeText->GetText(), "GET");
    const int before = GameData::GetGem();
    rig.Tap(*shop.FreeReward);
    EXPECT_EQ(GameData::GetGem(), before + 10);

    // The recorded moment is read back rather than taken to be ten o'clock sharp, so the offsets
    // below are exact.
    const auto taken = TimeFromEventHelper::GetDateTimeExecuteEvent(StateShop::FREE_COIN_KEY);
    // Six hours less 5:59:30 leaves 30 seconds, shown as 00:00:30.
    SetClock(taken + 5h + 59min + 30s);
    shop.Update();
    EXPECT_EQ(shop.FreeCoinTimeText->GetText(), "00:00:30");
    EXPECT_FALSE(shop.FreeReward->Interactable());
    // The button is disabled at this point, so a tap on it must leave the balance as it was.
    rig.Tap(*shop.FreeReward);
    EXPECT_EQ(GameData::GetGem(), before + 10);

    // Exactly six hours is already enough; the wait doesn't need to be exceeded.
    SetClock(taken + 6h);
    shop.Update();
    EXPECT_EQ(shop.FreeCoinTimeText->GetText(), "GET");
    EXPECT_TRUE(shop.FreeReward->Interactable());
}

TEST_F(StateShopTest, TenAdvertisementsADayAcrossTheShopAndTheTimeUpPopup) {
    SetClock(sys_days{TODAY} + 9h);
    Open();
    EXPECT_EQ(shop.VideoCoinCount->GetText(), "10");
    const int before = GameData::GetGem();
    // The callback is run directly, as if seven advertisements had been watched: 7 times 10 coins,
    // and 10 - 7 = 3 left for the day.
    for (int i = 0; i < 7; ++i) shop.OnVideoRewarded(true);
    EXPECT_EQ(GameData::GetGem(), before + 70);
    EXPECT_EQ(shop.VideoCoinCount->GetText(), "3");
    // These use up the last three behind the shop's back. It learns of them only when Update reads
    // the shared count again.
    for (int i = 0; i < 3; ++i) TimeUpVideoCoin();

    SetClock(sys_days{TODAY} + 20h);
    shop.Update();
    EXPECT_FALSE(Shown(shop.VideoBadge.Get()));
    EXPECT_FALSE(Shown(shop.VideoImage.Get()));
    EXPECT_TRUE(Shown(&shop.VideoTimeText->GetGameObject()));
    // From 20:00:00 to 23:59:59 is 03:59:59, so the countdown runs to the last second of the day.
    EXPECT_EQ(shop.VideoTimeText->GetText(), "03:59:59");
    EXPECT_FALSE(shop.VideoReward->Interactable());

    // One in the morning is just sixteen hours after the advertisements of nine o'clock, so it is
    // the new day that restores the ten, not a full 24 hours.
    SetClock(sys_days{TODAY} + 24h + 1h);
    shop.Update();
    EXPECT_TRUE(Shown(shop.VideoBadge.Get()));
    EXPECT_TRUE(Shown(shop.VideoImage.Get()));
    EXPECT_FALSE(Shown(&shop.VideoTimeText->GetGameObject()));
    EXPECT_EQ(shop.VideoCoinCount->GetText(), "10");
}

TEST_F(StateShopTest, WithoutAnAdvertisementTheVideoRowGivesNothing) {
    Open();
    EXPECT_FALSE(shop.VideoReward->Interactable());
    const int before = GameData::GetGem();
    // Three ways in are tried: a tap on the disabled button, the click handler called directly,
    // and a callback reporting that no reward was earned.
    rig.Tap(*shop.VideoReward);
    shop.OnVideoClicked();
    shop.OnVideoRewarded(false);
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(GameData::GetGem(), before);
    // Checks that the key is missing, which is stricter than a count of 0: nothing was written at
    // all.
    EXPECT_FALSE(prefs::HasKey(StateShop::VIDEO_COIN_COUNT));
    EXPECT_EQ(shop.VideoCoinCount->GetText(), "10");
}

// The period and the two flags are the starting conditions; the last three fields say which rows
// must then be visible.
struct SpecialCase {
    std::string name;
    int period = 0;
    bool beginnerTaken = false;
    bool noAds = false;
    bool beginnerRow = false;
    bool noAdsRow = false;
    bool superRow = false;
};

class StateShopSpecialRowsTest : public StateShopTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(StateShopSpecialRowsTest, FollowTheSpecialOffer) {
    const SpecialCase& c = GetParam();
    // Written before opening, because the rows to show are chosen as the shop opens.
    prefs::SetInt(SpecialOfferController::refreshTime, c.period);
    if (c.beginnerTaken) prefs::SetInt(StateShop::BEGINNER_KEY, 1);
    if (c.noAds) GameData::OnRemoveAds();
    Open();
    EXPECT_EQ(Shown(shop.SpecialBeginner.Get()), c.beginnerRow);
    EXPECT_EQ(Shown(shop.SpecialNoAds.Get()), c.noAdsRow);
    EXPECT_EQ(Shown(shop.Super.Get()), c.superRow);
}

// Period 0 brings the beginner row and period 1 the no-ads row. If a row's content is already
// owned, the other takes its place: period 1 with no-ads held shows the beginner row. With both
// gone, Super appears instead. The function at the end names each case, and those names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Offers, StateShopSpecialRowsTest,
                         ::testing::Values(SpecialCase{"BeginnerPeriod", 0, false, false, true, false, false},
                                           SpecialCase{"NoAdsPeriod", 1, false, false, false, true, false},
                                           SpecialCase{"BeginnerTaken", 2, true, false, false, true, false},
                                           SpecialCase{"NoAdsHeld", 1, false, true, true, false, false},
                                           SpecialCase{"NoSpecialOffer", 0, true, true, false, false, true}),
                         [](const ::testing::TestParamInfo<SpecialCase>& row) { return row.param.name; });

TEST_F(StateShopTest, MoreOffersShowsTheRestAndPlacesTheAdvertisementRow) {
    Open();
    rig.Tap(engine::RectTransform::Of(*shop.ButtonMoreOffers));
    EXPECT_FALSE(Shown(shop.ButtonMoreOffers.Get()));
    EXPECT_TRUE(shop.Scroll->Vertical());
    EXPECT_TRUE(Shown(shop.Master.Get()));
    EXPECT_TRUE(Shown(shop.Pack6.Get()));
    EXPECT_TRUE(Shown(shop.NoAd.Get()));
    // This index counts the plain no-ads row, which is visible here. The next two tests hide that
    // row and expect the other constant.
    EXPECT_EQ(shop.PackVideo->GetTransform().GetSiblingIndex(), StateShop::VIDEO_ROW_INDEX);
}

TEST_F(StateShopTest, MoreOffersHidesTheNoAdsRowWhenNoAdsIsHeld) {
    // Done before opening, so the shop already knows about it when the list is unfolded.
    GameData::OnRemoveAds();
    Open();
    shop.OnMoreClicked();
    EXPECT_FALSE(Shown(shop.NoAd.Get()));
    EXPECT_TRUE(Shown(shop.Legend.Get()));
    EXPECT_EQ(shop.PackVideo->GetTransform().GetSiblingIndex(), StateShop::VIDEO_ROW_INDEX_WITHOUT_NO_ADS);
}

TEST_F(StateShopTest, MoreOffersHidesTheNoAdsRowBesideTheNoAdsBundle) {
    // Period 1 puts the no-ads bundle among the special rows. The plain row would offer the same
    // thing twice, so it is hidden even though no-ads isn't held yet.
    prefs::SetInt(SpecialOfferController::refreshTime, 1);
    Open();
    shop.OnMoreClicked();
    EXPECT_TRUE(Shown(shop.SpecialNoAds.Get()));
    EXPECT_FALSE(Shown(shop.NoAd.Get()));
    EXPECT_EQ(shop.PackVideo->GetTransform().GetSiblingIndex(), StateShop::VIDEO_ROW_INDEX_WITHOUT_NO_ADS);
}

// The button is picked by a function because the table is built before any shop exists. The
// lambdas capture nothing, which is what allows them to convert to this plain pointer.
struct Grant {
    std::string name;
    engine::Button* (*buy)(StateShop&);
    Stock gained;
};

class StateShopGrantTest : public StateShopTest, public ::testing::WithParamInterface<Grant> {};

TEST_P(StateShopGrantTest, TakingARowGrantsItsContents) {
    Open();
    // Unfolds the list first, so that the rows further down are switched on before their buttons
    // are used.
    shop.OnMoreClicked();
    const Stock before = Stock::Now();
    // Press works on the button itself, so the result doesn't depend on whether the row is
    // scrolled into view.
    GetParam().buy(shop)->Press();
    EXPECT_EQ(Stock::Now() - before, GetParam().gained);
}

engine::Button* BundleBuy(ShopBundle* row) { return row->Buy.Get(); }
engine::Button* PackBuy(ShopPack* row) { return row->Buy.Get(); }

// The amounts stand for coins, hints, freezes, magnets and extra times, so Giant pays 4000 coins
// and 40 of each booster, while packs pay coins alone. The advertisement row and the two no-ads
// rows have tests of their own, as they change more than the stock.
INSTANTIATE_TEST_SUITE_P(
    Rows, StateShopGrantTest,
    ::testing::Values(Grant{"Master", [](StateShop& s) { return BundleBuy(s.Master.Get()); }, {500, 5, 5, 5, 5}},
                      Grant{"Super", [](StateShop& s) { return BundleBuy(s.Super.Get()); }, {1000, 10, 10, 10, 10}},
                      Grant{"Mega", [](StateShop& s) { return BundleBuy(s.Mega.Get()); }, {2000, 20, 20, 20, 20}},
                      Grant{"Giant", [](StateShop& s) { return BundleBuy(s.Giant.Get()); }, {4000, 40, 40, 40, 40}},
                      Grant{"Legend", [](StateShop& s) { return BundleBuy(s.Legend.Get()); }, {8000, 80, 80, 80, 80}},
                      Grant{"Beginner", [](StateShop& s) { return BundleBuy(s.SpecialBeginner.Get()); }, {200, 5, 5, 5, 5}},
                      Grant{"Pack1", [](StateShop& s) { return PackBuy(s.Pack1.Get()); }, {150, 0, 0, 0, 0}},
                      Grant{"Pack2", [](StateShop& s) { return PackBuy(s.Pack2.Get()); }, {500, 0, 0, 0, 0}},
                      Grant{"Pack3", [](StateShop& s) { return PackBuy(s.Pack3.Get()); }, {1000, 0, 0, 0, 0}},
                      Grant{"Pack4", [](StateShop& s) { return PackBuy(s.Pack4.Get()); }, {2000, 0, 0, 0, 0}},
                      Grant{"Pack5", [](StateShop& s) { return PackBuy(s.Pack5.Get()); }, {4000, 0, 0, 0, 0}},
                      Grant{"Pack6", [](StateShop& s) { return PackBuy(s.Pack6.Get()); }, {8000, 0, 0, 0, 0}},
                      Grant{"Free", [](StateShop& s) { return s.FreeReward.Get(); }, {10, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<Grant>& row) { return row.param.name; });

TEST_F(StateShopTest, TheCoinAnimationCountsUpToTheBalanceUnderTheShield) {
    // The test supplies its own shield, so that it can see when the shield catches touches.
    engine::Image& shield = engine::GameObject::Create("Shield").AddComponent<engine::Image>();
    rig.Screens().Shield = &shield;
    GameData::IncreaseGem(100 - GameData::GetGem());
    Open();
    shop.Pack2->Buy->Press();
    // The profile gets the 500 coins at once, 100 + 500 = 600, while the text still shows the old
    // balance. Only the display is animated, so a purchase isn't lost if the animation never
    // finishes.
    EXPECT_EQ(GameData::GetGem(), 600);
    EXPECT_EQ(shop.CoinValue->GetText(), "100");
    rig.Step();
    // Touches are held back while the coins are counting up, and let through again once the text
    // has reached the balance.
    EXPECT_TRUE(rig.Screens().Shield->RaycastTarget());
    rig.StepSeconds(1.5);
    EXPECT_EQ(shop.CoinValue->GetText(), "600");
    EXPECT_FALSE(rig.Screens().Shield->RaycastTarget());
}

TEST_F(StateShopTest, TakingTheBeginnerBundleStartsANewPeriodAndMakesWayForSuper) {
    // Created before the purchase, so that its event is recorded.
    brimvale_test::AnalyticsRig analytics;
    Open();
    ASSERT_TRUE(Shown(shop.SpecialBeginner.Get()));
    rig.Tap(*shop.SpecialBeginner->Buy);
    // This mark keeps the bundle from being offered again, and the period moves from 0 to 1 with
    // the same tap.
    EXPECT_EQ(prefs::GetInt(StateShop::BEGINNER_KEY), 1);
    EXPECT_EQ(SpecialOfferController::RefreshTime(), 1);
    // Stops the test here if nothing was recorded, since front() on an empty vector is undefined.
    ASSERT_FALSE(analytics.events.empty());
    const brimvale_test::RecordedEvent& event = analytics.events.front();
    EXPECT_EQ(event.name, "boughtBeginnerSpecial");
    ASSERT_TRUE(event.parameters.has_value());
    EXPECT_EQ(brimvale_test::ValueOf(*event.parameters, "location"), VUzizuzezo::AnalyticsValue(std::string("sceneShop")));
    // The saved values are checked right after the tap, but the change of rows only after the time
    // the coin animation is given.
    rig.StepSeconds(1.5);
    EXPECT_FALSE(Shown(shop.SpecialBeginner.Get()));
    EXPECT_TRUE(Shown(shop.Super.Get()));
}

TEST_F(StateShopTest, TakingTheNoAdsBundleGrantsNoAdsAndHidesEveryNoAdsRow) {
    // Selects the period in which the no-ads bundle is on offer, since a new profile starts with
    // the beginner bundle.
    prefs::SetInt(SpecialOfferController::refreshTime, 1);
    Open();
    shop.OnMoreClicked();
    const int before = GameData::GetGem();
    shop.SpecialNoAds->Buy->Press();
    EXPECT_TRUE(HoldsNoAds());
    EXPECT_EQ(GameData::GetGem(), before + 200);
    // The purchase moves the period on by one, here from 1 to 2.
    EXPECT_EQ(SpecialOfferController::RefreshTime(), 2);
    rig.StepSeconds(1.5);
    EXPECT_FALSE(Shown(shop.SpecialNoAds.Get()));
    // The plain row must go too, as what it sells is now held.
    EXPECT_FALSE(Shown(shop.NoAd.Get()));
}

TEST_F(StateShopTest, TakingNoAdsAloneHidesItsRowAtOnceWithoutCoins) {
    Open();
    shop.OnMoreClicked();
    const int before = GameData::GetGem();
    shop.NoAd->Buy->Press();
    EXPECT_TRUE(HoldsNoAds());
    EXPECT_EQ(GameData::GetGem(), before);
    // Checked without stepping any time: no coins are paid, so there is no coin animation to wait
    // for.
    EXPECT_FALSE(Shown(shop.NoAd.Get()));
    // Buying the plain row also moves the period on, from 0 to 1, although it isn't one of the
    // special rows.
    EXPECT_EQ(SpecialOfferController::RefreshTime(), 1);
}

TEST_F(StateShopTest, TheBackKeyLeavesTheShopOpen) {
    Open();
    rig.Back();
    // The wait gives a closing animation time to finish, so a shop that had begun to close would
    // no longer be on top.
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.Top(), "Shop");
}

TEST_F(StateShopTest, TheNoAdsButtonsFollowTheShopOpeningAndClosing) {
    RemoveAdButtonController& buttons = *RemoveAdButtonController::I();
    Open();
    // Read with Active, which ignores the parents: what matters is how the controller set each
    // button, not whether its row happens to be visible.
    EXPECT_TRUE(Active(buttons.removeShop.Get()));
    EXPECT_TRUE(Active(buttons.removeShopSpecial.Get()));
    EXPECT_TRUE(Active(buttons.specialShop.Get()));
    EXPECT_FALSE(Active(buttons.removeSpecialState.Get()));
    engine::Transform* close = shop.moveablePanel->GetTransform().Find("Frame")->Find("Close");
    // Without the cross there is nothing to tap, so the test ends here rather than dereferencing
    // null.
    ASSERT_NE(close, nullptr);
    rig.Tap(engine::RectTransform::Of(close->GetGameObject()));
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.Top(), "");
    // Closing also turns the shop's canvas off, besides taking it off the top.
    EXPECT_FALSE(shop.ScreenCanvas()->Enabled());
    EXPECT_FALSE(Active(buttons.removeShop.Get()));
    EXPECT_FALSE(Active(buttons.removeShopSpecial.Get()));
}

}  // namespace
