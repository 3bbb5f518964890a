// The remote values start at, and return to, their built-in defaults.
#include <gtest/gtest.h>

#include <memory>

#include "game/levels/ICustomLevel.h"
#include "game/services/FirebaseRemoteConfigMgr.h"

namespace {

using Remote = FirebaseRemoteConfigMgr;

// A rule set that overrides nothing. The test needs only some object for the rules pointer to
// hold, so that the reset has something to drop.
class NoRules final : public ICustomLevel {
public:
    const ICustomLevel& GetCustomLevel(int) const override { return *this; }
    int GetObjectCountByLevel(int) const override { return -1; }
    int GetTimeByLevel(int) const override { return -1; }
};

// Used both before the values are changed and after the reset, so both checks apply the same list
// of defaults.
void ExpectDefaults() {
    EXPECT_TRUE(Remote::enableCollection);
    EXPECT_EQ(Remote::coinToContinue, 100);
    EXPECT_TRUE(Remote::continueWithTwoOption);
    EXPECT_EQ(Remote::eventOffer, "");
    EXPECT_FLOAT_EQ(Remote::minTimeMatchObject, 2.0f);
    EXPECT_EQ(Remote::repeatObject, "0,1");
    EXPECT_FALSE(Remote::enableRepeatObject);
    EXPECT_EQ(Remote::loopObjectInLevel, 1);
    EXPECT_EQ(Remote::customLevel, "");
    EXPECT_EQ(Remote::optionLimitVideoContinue, 0);
    EXPECT_EQ(Remote::MatchPassData, "");
    EXPECT_FALSE(Remote::EnableDecor);
    EXPECT_FALSE(Remote::isFinish);
    EXPECT_EQ(Remote::CustomLevelData, nullptr);
    EXPECT_FALSE(Remote::CustomLevelDataLoaded);
}

TEST(RemoteLevelValuesTest, ResetRestoresEveryDefaultAfterARead) {
    // The values are static and may have been changed by an earlier test in the same process, so
    // the test starts from a reset of its own.
    Remote::ResetToDefaults();
    ExpectDefaults();

    // Each assignment differs from the default checked above. A value left equal to its default
    // would let a reset that skips that field pass unnoticed.
    Remote::enableCollection = false;
    Remote::coinToContinue = 7;
    Remote::continueWithTwoOption = false;
    Remote::eventOffer = "12/31/2030,x";
    Remote::minTimeMatchObject = 0.5f;
    Remote::repeatObject = "1,3";
    Remote::enableRepeatObject = true;
    Remote::loopObjectInLevel = 3;
    Remote::customLevel = "{}";
    Remote::optionLimitVideoContinue = 2;
    Remote::MatchPassData = "{}";
    Remote::EnableDecor = true;
    Remote::isFinish = true;
    Remote::CustomLevelData = std::make_shared<NoRules>();
    Remote::CustomLevelDataLoaded = true;

    Remote::ResetToDefaults();
    ExpectDefaults();
}

}  // namespace
