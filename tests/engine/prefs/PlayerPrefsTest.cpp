// The typed preference API over the current engine's store.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

// Gives each test an engine with an empty memory store, so no preference carries over from one
// test to the next.
class PlayerPrefsTest : public ::testing::Test {
protected:
    // Builds a new configuration on each call, because the store is held by a unique_ptr and can
    // belong to one engine only.
    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.prefs = std::make_unique<engine::MemoryStore>();
        return config;
    }

    // Constructing the engine is enough to make it the current one, which the PlayerPrefs
    // functions then use without being handed it.
    engine::Engine engine_{Config()};
};

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaults) {
    // Without a given default, the fallback is zero or an empty text.
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
}

TEST_F(PlayerPrefsTest, ReadsBackEachType) {
    PlayerPrefs::SetInt("coins", 250);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Wren");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 250);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Wren");
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
    // Reads past the typed functions to show that SetInt stores a 32-bit integer in the engine's
    // own store.
    EXPECT_EQ(engine_.Prefs().Get("coins"), engine::PrefValue(std::int32_t{250}));
}

// Values are not converted between types: the text "12" is not read as 12, nor the float 2.0 as 2.
// HasKey still reports such a key, so a default from a getter does not prove that the key is
// missing.
TEST_F(PlayerPrefsTest, AKeyOfAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetString("text", "12");
    PlayerPrefs::SetFloat("float", 2.0f);
    PlayerPrefs::SetInt("int", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("int"));
}

TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheValue) {
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::SetString("k", "one");
    // The key now holds a text, so the integer getter falls back to its default instead of finding
    // the old 1.
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "one");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::Save();
    // Looks at the store itself, so that the check does not rest on HasKey alone.
    EXPECT_TRUE(engine_.Prefs().All().empty());
}

TEST_F(PlayerPrefsTest, UsesTheCurrentEngine) {
    PlayerPrefs::SetInt("k", 1);
    {
        // The newer engine takes over as the current one, with a store of its own. Leaving the
        // block must hand the role back to the outer engine, whose value 1 is untouched by the 2
        // written here.
        engine::Engine inner{Config()};
        EXPECT_EQ(&PlayerPrefs::Store(), &inner.Prefs());
        EXPECT_FALSE(PlayerPrefs::HasKey("k"));
        PlayerPrefs::SetInt("k", 2);
    }
    EXPECT_EQ(&PlayerPrefs::Store(), &engine_.Prefs());
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
}

}  // namespace
