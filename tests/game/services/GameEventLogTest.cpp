// Session milestones and the standard parameter map of the event log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/data/GameData.h"
#include "game/services/GameEventLog.h"
#include "game/services/RecordingAnalytics.h"

namespace {

using brimvale_test::AnalyticsRig;
using brimvale_test::ValueOf;
using Trace = std::vector<std::string>;

// Checks the session milestones and the parameter map that GameEventLog builds for its events.
// Session events can reach two separate records, the mobile service's list and the rig's sinks, so
// the tests look at both. The map test calls CreateStandardDictionary directly and sends nothing.
class GameEventLogTest : public ::testing::Test {
protected:
    engine::Engine engine_;
    AnalyticsRig rig_;
};

TEST_F(GameEventLogTest, SessionMilestonesTakeTheirRoutes) {
    struct Case {
        int session;
        bool mobile;
        bool limited;
    };
    // Mobile and limited routes have separate milestones: session 5 goes to both, 25 only to
    // mobile, and 7 to neither. 0 and 501 check values just outside the range of milestones listed
    // here.
    const Case cases[] = {{5, true, true},    {25, true, false}, {7, false, false}, {30, true, true},
                          {20, true, true},   {40, true, false}, {500, true, false}, {0, false, false},
                          {501, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("session " + std::to_string(c.session));
        rig_.events.clear();
        rig_.mobile.events.clear();
        GameEventLog::LogSession(c.session);
        const std::string name = "user_play_SS" + std::to_string(c.session);
        EXPECT_EQ(rig_.MobileNames(), c.mobile ? Trace{name} : Trace{});
        // The trace covers all three sinks, so an exact match also proves that "first" and
        // "second" received nothing.
        EXPECT_EQ(rig_.Trace(), c.limited ? Trace{"limited:" + name} : Trace{}) << "never an ordinary event";
        if (c.mobile) {
            EXPECT_TRUE(rig_.mobile.events[0].second.empty()) << "sent without parameters";
        }
    }
}

TEST_F(GameEventLogTest, SessionMilestoneWithoutMobileServiceStillSendsTheLimitedOne) {
    // Detaches the service the rig installed. Session 10 must then still reach the limited sink.
    rig_.tracking->SetMobileAnalyticsSdk(nullptr);
    GameEventLog::LogSession(10);
    EXPECT_TRUE(rig_.mobile.events.empty());
    EXPECT_EQ(rig_.Trace(), (Trace{"limited:user_play_SS10"}));
}

TEST_F(GameEventLogTest, StandardMapCarriesLevelTextAndCoins) {
    GameData::SetCurrentLevel(4);
    GameData::IncreaseGem(120);
    struct Case {
        int level;
        std::string text;
    };
    // Level -1 stands for the current level, written one higher: with 4 stored, the text is "5".
    // Level 0 is a real level and stays "0", and 7 is used as given whatever the stored level is.
    for (const Case& c : {Case{-1, "5"}, Case{0, "0"}, Case{7, "7"}}) {
        SCOPED_TRACE(c.level);
        const VUzizuzezo::AnalyticsParameters map = GameEventLog::CreateStandardDictionary(c.level);
        // Stops the test here if the size is wrong, since the next line dereferences begin().
        ASSERT_EQ(map.Size(), 2u);
        EXPECT_EQ(map.begin()->first, "level");
        EXPECT_EQ(ValueOf(map, "level"), VUzizuzezo::AnalyticsValue{c.text});
        EXPECT_EQ(ValueOf(map, "param_coin"), VUzizuzezo::AnalyticsValue{std::int32_t{120}})
            << "coins are a 32-bit integer";
    }
}

}  // namespace
