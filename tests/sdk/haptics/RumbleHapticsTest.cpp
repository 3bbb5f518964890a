// Without a controller the haptics stand-in reports each pattern as a log line.
#include "sdk/haptics/RumbleHaptics.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

namespace {

// Plays each pattern in the table on a haptics object built with false and expects its text as the
// only Info line.
TEST(RumbleHapticsTest, WithoutAControllerEachPatternBecomesALogLine) {
    struct Case {
        sdk::HapticPattern pattern;
        const char* line;
    };
    sdk::RumbleHaptics haptics(false);
    for (Case c : {Case{sdk::HapticPattern::LightImpact, "Haptic: LightImpact"},
                   Case{sdk::HapticPattern::MediumImpact, "Haptic: MediumImpact"},
                   Case{sdk::HapticPattern::HeavyImpact, "Haptic: HeavyImpact"},
                   Case{sdk::HapticPattern::Selection, "Haptic: Selection"},
                   Case{sdk::HapticPattern::Success, "Haptic: Success"}}) {
        // A new capture for each case starts empty, so the comparison also catches a second line
        // or one left from the previous pattern.
        test::LogCapture log;
        haptics.Play(c.pattern);
        EXPECT_EQ(log.Lines(engine::LogLevel::Info), std::vector<std::string>{c.line});
    }
}

}  // namespace
