// The special offer's 48-hour periods and which bundle each one offers, with the player holding
// neither, one or both of the bundles.
#include "game/meta/SpecialOfferController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "engine/platform/FakeWallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/StateShop.h"

namespace {

using namespace std::chrono_literals;
namespace prefs = engine::PlayerPrefs;
using Offer = SpecialOfferController;

// The offer runs in numbered periods whose start time and number live in the preference store. The
// tests move the fake clock relative to that stored start, then call Init, as a launch does, to
// keep the period or begin the next, or _Update to recompute the time left. Which bundle is
// offered follows from the period's parity and from what the player already holds, so later tests
// write the number directly.
class SpecialOfferControllerTest : public ::testing::Test {
protected:
    // Puts the calendar `since` after the start of the current period.
    void IntoPeriod(std::chrono::system_clock::duration since) {
        // The start is read from the store on every call, so after a new period has begun the same
        // offset counts from the new start.
        rig.play.Harness().Clock().Set(TimeFromEventHelper::GetDateTimeExecuteEvent(Offer::keyEvent) + since);
    }

    screenrig::ScreenRig rig{&ScreenBuilders::AddShopAndOffers};
    Offer& offer = *Offer::I();
};

TEST_F(SpecialOfferControllerTest, FirstLaunchStartsPeriodZeroWithTheBeginnerBundle) {
    EXPECT_EQ(Offer::RefreshTime(), 0);
    EXPECT_TRUE(prefs::HasKey(Offer::keyEvent));
    EXPECT_TRUE(Offer::CanShowSpecial());
    EXPECT_FALSE(Offer::ShouldShowRemoveAd());
}

TEST_F(SpecialOfferControllerTest, CountsThePeriodDownAndNeverBelowZero) {
    IntoPeriod(0s);
    offer._Update();
    EXPECT_EQ(offer.TimeToNextSpecialOffer(), 48h);
    // 48h less 47h 59min 30s leaves 30s.
    IntoPeriod(47h + 59min + 30s);
    offer._Update();
    EXPECT_EQ(offer.TimeToNextSpecialOffer(), 30s);
    // An hour past the end would give -1h, which is clamped to 0. _Update alone does not begin a
    // new period, or the countdown would be back at 48h.
    IntoPeriod(49h);
    offer._Update();
    EXPECT_EQ(offer.TimeToNextSpecialOffer(), 0s);
}

TEST_F(SpecialOfferControllerTest, ALaunchWithinThePeriodKeepsItAndOneAfterItStartsTheNext) {
    IntoPeriod(47h + 59min);
    offer.Init();
    EXPECT_EQ(Offer::RefreshTime(), 0);
    // Exactly 48h already counts as over: the launch a minute earlier kept period 0, this one
    // moves on to 1.
    IntoPeriod(48h);
    offer.Init();
    EXPECT_EQ(Offer::RefreshTime(), 1);
    EXPECT_TRUE(Offer::ShouldShowRemoveAd());
    offer._Update();
    // The clock has not moved since Init, so the new period starts now and has its full length
    // left.
    EXPECT_EQ(offer.TimeToNextSpecialOffer(), 48h);
}

TEST_F(SpecialOfferControllerTest, APeriodCountAtTheIntsLimitStaysThere) {
    // One more period would overflow the int, so the count has to stay at its limit.
    prefs::SetInt(Offer::refreshTime, std::numeric_limits<int>::max());
    IntoPeriod(48h);
    offer.Init();
    EXPECT_EQ(Offer::RefreshTime(), std::numeric_limits<int>::max());
}

TEST_F(SpecialOfferControllerTest, UntouchedPeriodsAlternateBeginnerAndNoAds) {
    for (int period = 1; period <= 4; ++period) {
        // The reset moves on by one period without any clock change: 1 and 3 offer no-ads, 2 and 4
        // the beginner bundle.
        offer.ResetSpecialOffer();
        EXPECT_EQ(Offer::RefreshTime(), period);
        EXPECT_EQ(Offer::ShouldShowRemoveAd(), period % 2 == 1) << "period " << period;
    }
}

// What the player holds, followed by the answers expected from the controller.
struct Holding {
    std::string name;
    bool beginnerTaken = false;
    bool noAds = false;
    bool canShow = false;
    bool beginnerShowable = false;
    // Which bundle the even and the odd periods offer (true: no ads).
    bool evenOffersNoAds = false;
    bool oddOffersNoAds = false;
};

class SpecialOfferHoldingTest : public SpecialOfferControllerTest, public ::testing::WithParamInterface<Holding> {};

TEST_P(SpecialOfferHoldingTest, DecidesTheBundleOfEveryPeriod) {
    const Holding& holding = GetParam();
    if (holding.beginnerTaken) prefs::SetInt(StateShop::BEGINNER_KEY, 1);
    if (holding.noAds) GameData::OnRemoveAds();
    EXPECT_EQ(Offer::CanShowSpecial(), holding.canShow);
    EXPECT_EQ(Offer::CanShowSpecialBeginer(), holding.beginnerShowable);
    // Four periods cover each parity twice.
    for (int period = 0; period < 4; ++period) {
        prefs::SetInt(Offer::refreshTime, period);
        const bool wanted = period % 2 == 0 ? holding.evenOffersNoAds : holding.oddOffersNoAds;
        EXPECT_EQ(Offer::ShouldShowRemoveAd(), wanted) << "period " << period;
    }
}

// With neither bundle held the periods alternate; once one is held, the other fills every period.
// With both held ShouldShowRemoveAd is false as well, so that answer means the beginner bundle
// only while CanShowSpecial is true.
INSTANTIATE_TEST_SUITE_P(Bundles, SpecialOfferHoldingTest,
                         ::testing::Values(Holding{"Neither", false, false, true, true, false, true},
                                           Holding{"BeginnerTaken", true, false, true, false, true, true},
                                           Holding{"NoAdsHeld", false, true, true, true, false, false},
                                           Holding{"Both", true, true, false, false, false, false}),
                         [](const ::testing::TestParamInfo<Holding>& row) { return row.param.name; });

}  // namespace
