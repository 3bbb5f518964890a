// The level events of the event log: level start and end, the clear milestones and the
// network check at play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/data/GameData.h"
#include "game/scenes/SettableValues.h"
#include "game/services/GameEventLog.h"
#include "game/services/PlatformServices.h"
#include "game/services/RecordingAnalytics.h"

namespace {

using brimvale_test::AnalyticsRig;
using brimvale_test::ValueOf;
using VUzizuzezo::AnalyticsValue;
using Trace = std::vector<std::string>;

// Each test calls GameEventLog's static functions and reads back what the recording sinks of
// AnalyticsRig were handed. Sent() gives the events as "sink:event" lines for comparing which were
// sent and in what order, while the raw rig_.events list gives their parameters. The recorder
// keeps growing within a test, so looping tests clear it before each case.
class GameEventLogLevelTest : public ::testing::Test {
protected:
    ~GameEventLogLevelTest() override { SettableValues::ResetAll(); }

    // Ordinary events are seen by both ordinary sinks; "second" is left out of traces.
    Trace Sent() const {
        Trace trace;
        for (const std::string& line : rig_.Trace()) {
            // rfind from position 0 can match only at the start, so this is a prefix test.
            // Dropping the second sink's lines leaves one line for an ordinary event that both
            // recorded.
            if (line.rfind("second:", 0) != 0) trace.push_back(line);
        }
        return trace;
    }

    // Must stay above rig_: the rig's constructor needs a running engine, and reverse destruction
    // lets the rig detach from the tracking manager first.
    engine::Engine engine_;
    AnalyticsRig rig_;
};

TEST_F(GameEventLogLevelTest, ClearMilestonesByTheClearedLevel) {
    struct Case {
        int level;
        Trace events;
    };
    // Level 4 is expected on both routes, with the underscore only in the limited name; 24 reaches
    // the limited sink alone, and 21, 29 and 110 send nothing.
    const Case cases[] = {
        {0, {"first:CompleteLevel0"}},
        {4, {"first:CompleteLevel4", "limited:CompleteLevel_4"}},
        {20, {"first:CompleteLevel20"}},
        {21, {}},
        {24, {"limited:CompleteLevel_24"}},
        {29, {}},
        {30, {"first:CompleteLevel30"}},
        {100, {"first:CompleteLevel100"}},
        {110, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        rig_.events.clear();
        // Cleared levels are reported before the profile advances.
        GameData::SetCurrentLevel(c.level);
        GameEventLog::TrackLevelComplete(c.level);
        EXPECT_EQ(Sent(), c.events);
    }
}

TEST_F(GameEventLogLevelTest, LevelEndCarriesAPlacementOnlyWhenItFailed) {
    GameData::IncreaseGem(45);
    GameEventLog::TrackLevelEnd(8, true, "ignored");
    GameEventLog::TrackLevelEnd(8, false, "time_up");
    ASSERT_EQ(Sent(), (Trace{"first:level_end", "first:level_end"}));

    const VUzizuzezo::AnalyticsParameters& cleared = *rig_.events[0].parameters;
    EXPECT_EQ(ValueOf(cleared, "level"), AnalyticsValue{std::string("8")});
    EXPECT_EQ(ValueOf(cleared, "param_coin"), AnalyticsValue{std::int32_t{45}});
    EXPECT_EQ(ValueOf(cleared, "success"), AnalyticsValue{true});
    EXPECT_FALSE(cleared.Contains("param_placement"));

    // Both ordinary sinks record into the unfiltered list, so the cleared end fills entries 0 and
    // 1 and the failed one starts at 2.
    const VUzizuzezo::AnalyticsParameters& failed = *rig_.events[2].parameters;
    EXPECT_EQ(ValueOf(failed, "success"), AnalyticsValue{false});
    EXPECT_EQ(ValueOf(failed, "param_placement"), AnalyticsValue{std::string("time_up")});
}

TEST_F(GameEventLogLevelTest, StartCarriesTheLevelIndex) {
    GameData::SetCurrentLevel(11);
    GameEventLog::TrackStartLevel(11);
    ASSERT_EQ(Sent(), (Trace{"first:START"}));
    EXPECT_EQ(ValueOf(*rig_.events[0].parameters, "level"), AnalyticsValue{std::string("11")}) << "not the display level";
}

TEST_F(GameEventLogLevelTest, PlayIsTaggedByNetworkReachability) {
    for (const bool reachable : {true, false}) {
        rig_.events.clear();
        // The lambda captures by value because it stays installed after this pass of the loop,
        // when the loop variable is gone.
        PlatformServices::values.IsNetworkReachable = [reachable] { return reachable; };
        GameEventLog::CheckInternetAndTrack();
        EXPECT_EQ(Sent(), (Trace{reachable ? "first:PlayWithInternet" : "first:PlayWithoutInternet"}));
    }
}

}  // namespace
