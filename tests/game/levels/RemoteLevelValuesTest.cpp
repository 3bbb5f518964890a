// The remote values start at, and return to, their built-in defaults.
#include <gtest/gtest.h>

#include <memory>

#include "game/levels/ICustomLevel.h"
#include "game/services/FirebaseRemoteConfigMgr.h"

namespace {

using Remote = FirebaseRemoteConfigMgr;

// The test drives the static remote values through two resets: one before the first check, then
// one after every field has been overwritten. ExpectDefaults is the shared list of built-in
// values, so both checks hold the struct to the same contract. This stub answers each level query
// with itself or -1, and serves just to put a non-null object into CustomLevelData.
class NoRules final : public ICustomLevel {
public:
    const ICustomLevel& GetCustomLevel(int) const override { return *this; }
    int GetObjectCountByLevel(int) const override { return -1; }
    int GetTimeByLevel(int) const override { return -1; }
};

void ExpectDefaults() {
    EXPECT_TRUE(Remote::values.enableCollection);
    EXPECT_EQ(Remote::values.coinToContinue, 100);
    EXPECT_TRUE(Remote::values.continueWithTwoOption);
    EXPECT_EQ(Remote::values.eventOffer, "");
    EXPECT_FLOAT_EQ(Remote::values.minTimeMatchObject, 2.0f);
    EXPECT_EQ(Remote::values.repeatObject, "0,1");
    EXPECT_FALSE(Remote::values.enableRepeatObject);
    EXPECT_EQ(Remote::values.loopObjectInLevel, 1);
    EXPECT_EQ(Remote::values.customLevel, "");
    EXPECT_EQ(Remote::values.optionLimitVideoContinue, 0);
    EXPECT_EQ(Remote::values.MatchPassData, "");
    EXPECT_FALSE(Remote::values.EnableDecor);
    EXPECT_FALSE(Remote::values.isFinish);
    EXPECT_EQ(Remote::values.CustomLevelData, nullptr);
    EXPECT_FALSE(Remote::values.CustomLevelDataLoaded);
}

TEST(RemoteLevelValuesTest, ResetRestoresEveryDefaultAfterARead) {
    // The values are static and outlive a single test, so this reset removes whatever an earlier
    // test in the same process left behind.
    Remote::ResetValues();
    ExpectDefaults();

    // Each value written from here on differs from its default, so a field that ResetValues
    // skipped would fail the second check.
    Remote::values.enableCollection = false;
    Remote::values.coinToContinue = 7;
    Remote::values.continueWithTwoOption = false;
    Remote::values.eventOffer = "12/31/2030,x";
    Remote::values.minTimeMatchObject = 0.5f;
    Remote::values.repeatObject = "1,3";
    Remote::values.enableRepeatObject = true;
    Remote::values.loopObjectInLevel = 3;
    Remote::values.customLevel = "{}";
    Remote::values.optionLimitVideoContinue = 2;
    Remote::values.MatchPassData = "{}";
    Remote::values.EnableDecor = true;
    Remote::values.isFinish = true;
    // The fresh shared pointer has no other owner in the test; the second check then expects the
    // reset to have let it go.
    Remote::values.CustomLevelData = std::make_shared<NoRules>();
    Remote::values.CustomLevelDataLoaded = true;

    Remote::ResetValues();
    ExpectDefaults();
}

}  // namespace
