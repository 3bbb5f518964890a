// The profile over a database that stops taking writes: the game goes on with what it set, and
// the database gets it once it takes writes again.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/prefs/SqliteStore.h"
#include "game/data/GameData.h"
#include "support/FullDiskVfs.h"
#include "support/TempDirectory.h"

namespace {

class GameDataStorageTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> OpenProfile() {
        engine::EngineConfig config;
        config.prefs = engine::SqliteStore::Open(directory_.File("prefs.sqlite3"));
        return std::make_unique<engine::Engine>(std::move(config));
    }

    test::TempDirectory directory_;
    test::FullDiskVfs disk_;
};

TEST_F(GameDataStorageTest, ProgressGoesOnWhileTheDeviceIsFullAndIsStoredOnceThereIsRoom) {
    {
        auto engine = OpenProfile();
        GameData::SetCurrentLevel(5);
        GameData::IncreaseGem(40);
        disk_.SetFull(true);
        // Each clear moves on from the last one, not from what the database still holds.
        GameData::IncreaseLevel();
        GameData::IncreaseLevel();
        GameData::IncreaseLevel();
        EXPECT_EQ(GameData::GetCurrentLevel(), 8);
        // A claimed chest stays claimed: the next one is due further on.
        GameData::OnClaimLevelChest();
        EXPECT_EQ(GameData::GetLevelChestRewardNext(), 2);
        GameData::IncreaseGem(-30);
        EXPECT_EQ(GameData::GetGem(), 10);
        EXPECT_EQ(GameData::SaveProblem(), engine::StoreProblem::Full);
        EXPECT_FALSE(GameData::RetrySave());

        disk_.SetFull(false);
        EXPECT_TRUE(GameData::RetrySave());
        EXPECT_EQ(GameData::SaveProblem(), engine::StoreProblem::None);
    }
    auto engine = OpenProfile();
    EXPECT_EQ(GameData::GetCurrentLevel(), 8);
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 2);
    EXPECT_EQ(GameData::GetGem(), 10);
}

}  // namespace
