// The screen rig itself: it starts on the home screen and a name no screen has changes nothing.
#include "game/screens/ScreenRig.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenRigTest, StartsOnTheHomeScreenWithNoPopupOpen) {
    screenrig::ScreenRig rig({});
    EXPECT_EQ(rig.State(), "Home");
    rig.Open("NoSuchPopup");
    EXPECT_EQ(rig.Top(), "");
}

}  // namespace
