// The analytics fan-out: which sinks an event reaches, in what order, with which map.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/services/RecordingAnalytics.h"
#include "game/services/TrackingManager.h"

namespace {

using brimvale_test::AnalyticsRig;
using brimvale_test::ValueOf;
using VUzizuzezo::AnalyticsValue;
using VUzizuzezo::AnalyticsParameters;
using VUzizuzezo::TrackingManager;
using Trace = std::vector<std::string>;

// Each test sends events through the tracking manager and compares the rig's trace of "sink:event"
// strings with the expected list. The sinks share one record, so a single comparison shows both
// who was reached and in what order. A recorded event also keeps the address of the map it was
// given, which tells the caller's own map from an equal copy, and a snapshot of the contents at
// that moment. The last test works without the fixture and creates the manager itself, to watch
// its start-up and its life across scenes.
class TrackingManagerTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the engine exists before the rig is made and
    // outlives it.
    engine::Engine engine_;
    AnalyticsRig rig_;
};

TEST_F(TrackingManagerTest, OrdinaryEventReachesOrdinarySinksInOrderWithTheCallersMap) {
    AnalyticsParameters parameters{{"level", std::string("3")}};
    rig_.tracking->TrackEvent("START", parameters);
    rig_.tracking->TrackEvent("GAME_OVER");
    EXPECT_EQ(rig_.Trace(), (Trace{"first:START", "second:START", "first:GAME_OVER", "second:GAME_OVER"}));
    // Addresses are compared, not contents: both sinks must get the caller's own object. Events 0
    // and 1 are the START pair, event 2 the first GAME_OVER.
    EXPECT_EQ(rig_.events[0].map, &parameters);
    EXPECT_EQ(rig_.events[1].map, &parameters);
    EXPECT_EQ(rig_.events[0].parameters, parameters);
    // The parameterless form still hands the sinks an (empty) map.
    ASSERT_TRUE(rig_.events[2].parameters.has_value());
    EXPECT_TRUE(rig_.events[2].parameters->Empty());
}

TEST_F(TrackingManagerTest, SingleParameterFormBuildsTheMap) {
    rig_.tracking->TrackEvent("ShowInterFail", "reason", "home");
    ASSERT_EQ(rig_.Trace(), (Trace{"first:ShowInterFail", "second:ShowInterFail"}));
    EXPECT_EQ(ValueOf(*rig_.events[0].parameters, "reason"), AnalyticsValue{"home"});
}

TEST_F(TrackingManagerTest, ListedEventGoesToLimitedSinksFirst) {
    // Being on the list is what counts, not the value: "listed_false" maps to false and still
    // reaches the limited sink first.
    TrackingManager::SetLimitedEventList({{"ad_views_inters_5", true}, {"listed_false", false}});
    rig_.tracking->TrackEvent("ad_views_inters_5");
    rig_.tracking->TrackEvent("listed_false");
    rig_.tracking->TrackEvent("not_listed");
    EXPECT_EQ(rig_.Trace(), (Trace{"limited:ad_views_inters_5", "first:ad_views_inters_5", "second:ad_views_inters_5",
                                   "limited:listed_false", "first:listed_false", "second:listed_false",
                                   "first:not_listed", "second:not_listed"}));
}

TEST_F(TrackingManagerTest, LimitedEventReachesOnlyLimitedSinks) {
    AnalyticsParameters parameters{{"n", std::int32_t{1}}};
    rig_.tracking->TrackLimitedEvent("CompleteLevel_4");
    rig_.tracking->TrackLimitedEvent("ad_views_20", parameters);
    ASSERT_EQ(rig_.Trace(), (Trace{"limited:CompleteLevel_4", "limited:ad_views_20"}));
    EXPECT_FALSE(rig_.events[0].parameters.has_value()) << "the parameterless form is passed on as such";
    EXPECT_EQ(rig_.events[1].map, &parameters);
}

TEST_F(TrackingManagerTest, KnownAttributionIdIsAddedToTheCallersMapAfterTheLimitedSend) {
    TrackingManager::SetLimitedEventList({{"listed", true}});
    rig_.tracking->AppsflyerID = "install-42";
    AnalyticsParameters parameters{{"level", std::string("1")}};
    // The id goes into the caller's map between the limited and the ordinary sends, so event 0
    // lacks it while event 1 and the map itself have it.
    rig_.tracking->TrackEvent("listed", parameters);

    EXPECT_EQ(ValueOf(parameters, "appsflyer_id"), AnalyticsValue{"install-42"}) << "the caller's map comes back with it";
    ASSERT_EQ(rig_.events.size(), 3u);
    EXPECT_FALSE(rig_.events[0].parameters->Contains("appsflyer_id")) << "limited sinks are sent to before it is set";
    EXPECT_TRUE(rig_.events[1].parameters->Contains("appsflyer_id"));
}

TEST_F(TrackingManagerTest, UnknownAttributionIdAddsNothing) {
    AnalyticsParameters parameters;
    rig_.tracking->TrackEvent("START", parameters);
    EXPECT_TRUE(parameters.Empty());
}

TEST_F(TrackingManagerTest, ThrowingSinkStopsTheFanOutAndReachesTheCaller) {
    struct ThrowingSink final : VUzizuzezo::IAnalytic {
        bool InitSuccess() const override { return true; }
        void SetInitSuccess(bool) override {}
        void Init(const std::vector<std::string>&) override {}
        // Both overloads throw, so the test does not depend on which one the manager picks for an
        // event without parameters.
        void TrackEvent(const std::string&) override { throw std::runtime_error("sink down"); }
        void TrackEvent(const std::string&, AnalyticsParameters&) override { throw std::runtime_error("sink down"); }
        void ApplicationOnPause(bool) override {}
    };
    // Inserted at index 1, the sink sits between "first" and "second"; the exception leaves the
    // fan-out before "second" is reached.
    rig_.tracking->Analytics.insert(rig_.tracking->Analytics.begin() + 1, std::make_unique<ThrowingSink>());
    EXPECT_THROW(rig_.tracking->TrackEvent("START"), std::runtime_error);
    EXPECT_EQ(rig_.Trace(), (Trace{"first:START"}));
}

TEST_F(TrackingManagerTest, PauseReachesOrdinarySinksOnly) {
    engine_.SetApplicationPaused(true);
    engine_.SetApplicationPaused(false);
    EXPECT_EQ(rig_.first->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(rig_.second->pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(rig_.limited->pauses.empty());
}

TEST(TrackingManagerLifetimeTest, CreationLogsAndSurvivesSceneChanges) {
    engine::Engine engine;
    // Log settings are shared by the whole process, so the old value is kept and put back for
    // later tests.
    const bool diagnostic = engine::Log::IsDiagnosticEnabled();
    engine::Log::SetDiagnosticEnabled(true);
    std::vector<std::string> lines;
    // The listener has to be in place before the first I() call, which creates the manager and
    // logs the line.
    const int listener = engine::Log::AddListener(
        [&lines](engine::LogLevel, std::string_view message) { lines.emplace_back(message); });
    TrackingManager* tracking = TrackingManager::I();
    // The listener holds a reference to the local list, so it is removed before any check runs.
    engine::Log::RemoveListener(listener);
    engine::Log::SetDiagnosticEnabled(diagnostic);

    EXPECT_NE(std::find(lines.begin(), lines.end(), "Init tracking"), lines.end());
    EXPECT_EQ(tracking->GetGameObject().GetScene().Name(), engine::SceneManager::PERSISTENT_SCENE_NAME);
    engine.Scenes().Register("Other", [](engine::Scene&) {});
    engine.Scenes().LoadScene("Other");
    engine.Frame(1.0f / 60.0f);
    // Validity is asked before I() is called again, so that call cannot influence the answer.
    EXPECT_TRUE(TrackingManager::IsInstanceValid());
    EXPECT_EQ(TrackingManager::I(), tracking);
}

}  // namespace
