// The chest periods shared with the player profile's chest rules.
#include "game/levels/Constant.h"

#include <gtest/gtest.h>

#include "game/data/GameData.h"

TEST(ConstantTest, ChestPeriodsAgreeWithTheProfile) {
    EXPECT_EQ(Constant::LEVEL_CHEST_REWARD_TIME, GameData::LEVEL_CHEST_PERIOD);
    EXPECT_EQ(Constant::STAR_CHEST_REWARD_TIME, GameData::STAR_CHEST_MAX);
}
