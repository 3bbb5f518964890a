// Periodic timer over scaled frame time.
#include "game/core/Timer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/core/Time.h"

namespace {

// Advances the engine by one frame of a chosen length and then updates the timer, in that order,
// because Update counts the time of the frame just run.
class TimerTest : public ::testing::Test {
protected:
    void Frame(KovanaLibs::Timer& timer, float seconds) {
        engine_.Frame(seconds);
        timer.Update();
    }
    engine::Engine engine_;
};

TEST_F(TimerTest, FirstPeriodEndsAfterATenthThenEveryFullPeriod) {
    KovanaLibs::Timer early(0.5f);
    // A tenth of 0.5 is 0.05, so 0.049 falls just short and the 0.05 further down is just enough.
    Frame(early, 0.049f);
    EXPECT_FALSE(early.IsReachLimitTime());

    KovanaLibs::Timer timer(0.5f);
    EXPECT_FALSE(timer.IsReachLimitTime());
    Frame(timer, 0.05f);
    EXPECT_TRUE(timer.IsReachLimitTime());

    // After a reset the full 0.5 is needed. Two frames of 0.25 add up to it exactly, with no
    // rounding.
    timer.Reset();
    Frame(timer, 0.25f);
    EXPECT_FALSE(timer.IsReachLimitTime());
    Frame(timer, 0.25f);
    EXPECT_TRUE(timer.IsReachLimitTime());
}

TEST_F(TimerTest, CountsScaledTimeAndSetFullReachesTheLimitAtOnce) {
    KovanaLibs::Timer timer(0.5f);
    // Unscaled, the 0.25 frame would be well past the first limit of 0.05.
    engine::Time::SetTimeScale(0.0f);
    Frame(timer, 0.25f);
    EXPECT_FALSE(timer.IsReachLimitTime()) << "a paused game does not advance the period";
    // Takes effect without another Update.
    timer.SetFull();
    EXPECT_TRUE(timer.IsReachLimitTime());
}

}  // namespace
