// Haptics reach the haptics service only while the "vibrate" switch is on, from the scene
// singleton and from the utility library's static twin alike.
#include "game/audio/VibrateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "game/data/GameData.h"

namespace {

class RecordingHaptics final : public sdk::HapticsSdk {
public:
    void Play(sdk::HapticPattern pattern) override { played.push_back(pattern); }
    std::vector<sdk::HapticPattern> played;
};

class VibrateManagerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the address handed out is that of a finished
    // recorder. The destructor body in turn runs before the members go, so the manager is reset to
    // null while haptics_ still exists.
    VibrateManagerTest() { VibrateManager::SetHaptics(&haptics_); }
    ~VibrateManagerTest() override { VibrateManager::SetHaptics(nullptr); }

    engine::HeadlessHarness harness_;
    RecordingHaptics haptics_;
};

TEST_F(VibrateManagerTest, PlaysThePatternOnlyWhileVibrationIsOn) {
    using Call = std::function<void(sdk::HapticPattern)>;
    const std::vector<Call> callers{
        [](sdk::HapticPattern p) { VibrateManager::instance()->Haptic(p); },
        [](sdk::HapticPattern p) { KovanaLibs::VibrateManager::Haptic(p); },
    };
    for (const Call& haptic : callers) {
        // One recorder serves both callers; without clearing, the second round would also hold the
        // first round's two patterns.
        haptics_.played.clear();
        GameData::SetIsViBrate(true);
        haptic(sdk::HapticPattern::LightImpact);
        haptic(sdk::HapticPattern::MediumImpact);
        GameData::SetIsViBrate(false);
        // A pattern that got past the switched-off flag would show up as a third entry.
        haptic(sdk::HapticPattern::MediumImpact);
        EXPECT_EQ(haptics_.played,
                  (std::vector<sdk::HapticPattern>{sdk::HapticPattern::LightImpact, sdk::HapticPattern::MediumImpact}));
    }
}

// The switch is not set here, so the single recorded play depends on its default value.
TEST_F(VibrateManagerTest, VibrationIsOnForANewPlayer) {
    KovanaLibs::VibrateManager::Haptic(sdk::HapticPattern::LightImpact);
    EXPECT_EQ(haptics_.played.size(), 1u);
}

}  // namespace
