// Device identity and save location: read once from the engine and kept for the run.
#include "game/core/Utility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/ValueTweens.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/KeyValueStore.h"

namespace {

using VUzizuzezo::Utility;

// Checks the values that Utility takes from the engine and the helpers that stop and replay tweens
// by id. The cached values are static and outlive a single engine, so the fixture clears them
// before and after each test. A test that swaps the configuration has to clear them again before
// the new values show.
engine::EngineConfig WithIdentity(std::string deviceId, std::string dataDirectory) {
    engine::EngineConfig config;
    config.deviceId = std::move(deviceId);
    config.dataDirectory = std::move(dataDirectory);
    return config;
}

class UtilityTest : public ::testing::Test {
protected:
    UtilityTest() { Utility::ResetCache(); }
    ~UtilityTest() override { Utility::ResetCache(); }
};

TEST_F(UtilityTest, DeviceIdIsReadOnceForTheRun) {
    engine::Engine first(WithIdentity("device-a", "/tmp/a/"));
    EXPECT_EQ(Utility::GetUDID(), "device-a");
    {
        // Both engines are alive here, and the read after the reset gives device-b, so the lookup
        // goes to the newer one.
        engine::Engine second(WithIdentity("device-b", "/tmp/b/"));
        EXPECT_EQ(Utility::GetUDID(), "device-a") << "a changed identifier is not seen";
        Utility::ResetCache();
        EXPECT_EQ(Utility::GetUDID(), "device-b");
    }
}

TEST_F(UtilityTest, SavePathEndsInExactlyOneSlashAndIsKept) {
    struct Case {
        const char* directory;
        const char* savePath;
    };
    // Trailing slashes collapse to one, but an empty directory stays empty and does not turn into
    // "/".
    const std::vector<Case> cases = {
        {"/data/brimvale/", "/data/brimvale/"},
        {"/data/brimvale", "/data/brimvale/"},
        {"/data/brimvale///", "/data/brimvale/"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Without this the path of the first row would answer for every later row.
        Utility::ResetCache();
        engine::Engine engine(WithIdentity("id", c.directory));
        EXPECT_EQ(Utility::GetSavePath(), c.savePath) << c.directory;
    }

    Utility::ResetCache();
    engine::Engine first(WithIdentity("id", "/data/first"));
    EXPECT_EQ(Utility::GetSavePath(), "/data/first/");
    engine::Engine second(WithIdentity("id", "/data/second"));
    EXPECT_EQ(Utility::GetSavePath(), "/data/first/");
}

TEST_F(UtilityTest, AnimationsAreStoppedAndReplayedFromTheStartByIdOnly) {
    engine::Engine engine;
    auto step = [&engine](int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.25f);
    };
    float glowA = 0.0f;
    float glowB = 0.0f;
    float other = 0.0f;
    auto animate = [](float& value, const char* id) {
        engine::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 2.0f).SetDelay(0.5f).SetId(id);
    };
    animate(glowA, "Glow");
    animate(glowB, "Glow");
    animate(other, "Other");
    // Four frames of 0.25 s make 1 s: 0.5 s of delay, then 0.5 s of movement.
    step(4);
    ASSERT_GT(glowA, 0.0f);
    ASSERT_GT(glowB, 0.0f);

    Utility::StopAnimation("Glow");
    const float stoppedA = glowA;
    const float otherBefore = other;
    step(1);
    EXPECT_EQ(glowA, stoppedA);
    EXPECT_GT(other, otherBefore) << "other ids keep playing";

    Utility::PlayAnimation("Glow");
    step(1);
    EXPECT_EQ(glowA, 0.0f) << "back at the start value, waiting out the delay again";
    EXPECT_EQ(glowB, 0.0f);
    // With the frame above this is 0.75 s since the replay, so only 0.25 s of movement against 0.5
    // s before the stop.
    step(2);
    EXPECT_GT(glowA, 0.0f);
    EXPECT_LT(glowA, stoppedA) << "replayed from the beginning, not resumed";
}

}  // namespace
