/*
 * Steps a headless engine and the ad limiter together and checks when each of the three limit
 * types lets an interstitial through. The limiter keeps its timers and its level source in static
 * values that outlive a test, so the fixture resets them before and after every case. A test
 * either lets time pass through Frames or writes the timers directly, then asks CanShowInter.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessHarness.h"
#include "engine/audio/AudioMixer.h"
#include "game/ads/AdsLimiter.h"
#include "game/scenes/SettableValues.h"
#include "support/LogCapture.h"

namespace {

using VUzizuzezo::Ads::AdsLimiter;
using VUzizuzezo::Ads::AdsLimitType;

class AdsLimiterTest : public ::testing::Test {
protected:
    AdsLimiterTest() { SettableValues::ResetAll(); }
    // The body runs before harness_ is destroyed. The mixer is unpaused because the first test
    // leaves it paused, and a paused mixer stops both limiter timers.
    ~AdsLimiterTest() override {
        engine::AudioMixer::Current().SetPaused(false);
        SettableValues::ResetAll();
    }
    // One frame of the harness, then the limiter's per-frame step as the ads controller runs it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            harness_.Step();
            AdsLimiter::OnUpdate();
        }
    }
    engine::HeadlessHarness harness_;
};

TEST_F(AdsLimiterTest, AdBreakTimerRunsOnlyWhenResumedAndNothingRunsWhileAudioIsPaused) {
    // Sixty frames make one second. The inter timer counts from the start, while the ad break
    // timer holds at 0 until it is resumed.
    Frames(60);
    EXPECT_FLOAT_EQ(AdsLimiter::values.TimerForNextAdBreak, 0.0f);
    EXPECT_NEAR(AdsLimiter::values.TimerForNextInterTime, 1.0f, 1e-4f);
    AdsLimiter::ResumeAdBreakTimer();
    Frames(30);
    EXPECT_NEAR(AdsLimiter::values.TimerForNextAdBreak, 0.5f, 1e-4f);
    engine::AudioMixer::Current().SetPaused(true);
    // Had the pause not held, this further second would give 1.5 and 2.5 instead of 0.5 and 1.5.
    Frames(60);
    EXPECT_NEAR(AdsLimiter::values.TimerForNextAdBreak, 0.5f, 1e-4f);
    EXPECT_NEAR(AdsLimiter::values.TimerForNextInterTime, 1.5f, 1e-4f);
}

TEST_F(AdsLimiterTest, EachRuleComparesItsOwnTimerOrLevel) {
    struct Case {
        float adBreakTimer;
        float interTimer;
        bool adBreak;
        bool normal;
    };
    // Both limits are inclusive: 99.9 is refused and 100 passes, 29.9 is refused and 30 passes.
    // The last case crosses the timers to show that neither rule looks at the other's.
    for (Case c : {Case{99.9f, 29.9f, false, false}, Case{100.0f, 30.0f, true, true}, Case{150.0f, 0.0f, true, false}}) {
        AdsLimiter::values.TimerForNextAdBreak = c.adBreakTimer;
        AdsLimiter::values.TimerForNextInterTime = c.interTimer;
        EXPECT_EQ(AdsLimiter::CanShowInter(AdsLimitType::AdBreak), c.adBreak) << c.adBreakTimer;
        EXPECT_EQ(AdsLimiter::CanShowInter(AdsLimitType::Normal), c.normal) << c.interTimer;
    }
    AdsLimiter::ResetLimitInter(AdsLimitType::AdBreak);
    EXPECT_FLOAT_EQ(AdsLimiter::values.TimerForNextAdBreak, 0.0f);
    EXPECT_FLOAT_EQ(AdsLimiter::values.TimerForNextInterTime, 0.0f);
    // A Level reset leaves the 12 seconds alone; a Normal reset clears them.
    AdsLimiter::values.TimerForNextInterTime = 12.0f;
    AdsLimiter::ResetLimitInter(AdsLimitType::Level);
    EXPECT_FLOAT_EQ(AdsLimiter::values.TimerForNextInterTime, 12.0f);
    AdsLimiter::ResetLimitInter(AdsLimitType::Normal);
    EXPECT_FLOAT_EQ(AdsLimiter::values.TimerForNextInterTime, 0.0f);
}

TEST_F(AdsLimiterTest, LevelRuleNeedsItsLevelSource) {
    test::LogCapture log;
    EXPECT_FALSE(AdsLimiter::CanShowInter(AdsLimitType::Level));
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning), std::vector<std::string>{"Func GetCurrentLevel not set"});
    int level = 1;
    // The lambda holds level by reference, so each later assignment changes what the limiter
    // reads. Level 1 is refused and 2 passes with the default start level.
    AdsLimiter::values.GetCurrentLevel = [&level] { return level; };
    EXPECT_FALSE(AdsLimiter::CanShowInter(AdsLimitType::Level));
    level = 2;
    EXPECT_TRUE(AdsLimiter::CanShowInter(AdsLimitType::Level));
    // With the start level at 0, level 0 passes too, so the comparison is inclusive.
    AdsLimiter::values.LevelStartShowInter = 0;
    level = 0;
    EXPECT_TRUE(AdsLimiter::CanShowInter(AdsLimitType::Level));
}

}  // namespace
