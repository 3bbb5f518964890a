/*
 * Checks how the data directory is resolved: a given path is created and returned with a closing
 * slash, an unusable one gives an empty string and a logged error, and an empty one falls back to
 * the per-user place. Each test works below its own temporary directory. The default case also
 * points XDG_DATA_HOME there, so that it leaves the real user's data alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/platform/DataDirectory.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using engine::LogLevel;
namespace DataDirectory = engine::DataDirectory;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is copied before setenv runs, because the pointer from getenv may not survive
    // a change to the environment.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was unset, which differs from being set to an empty
        // text.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectoryTest, OverrideIsCreatedWithItsParents) {
    test::TempDirectory temp;
    const std::string wanted = temp.File("a/b/data");
    EXPECT_EQ(DataDirectory::Resolve(wanted), wanted + "/");
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    EXPECT_EQ(DataDirectory::Resolve(wanted + "/"), wanted + "/");
}

TEST(DataDirectoryTest, OverrideThatCannotBeADirectoryKeepsNoFiles) {
    test::TempDirectory temp;
    const std::string file = temp.File("plain-file");
    std::ofstream(file) << "x";
    test::LogCapture log;
    EXPECT_EQ(DataDirectory::Resolve(file), "");
    EXPECT_EQ(DataDirectory::Resolve(file + "/below"), "");
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
}

TEST(DataDirectoryTest, DefaultIsThePerUserDataPlace) {
    test::TempDirectory temp;
    ScopedEnv xdg("XDG_DATA_HOME", temp.Path().string());
    std::string resolved = DataDirectory::Resolve("");
    ASSERT_FALSE(resolved.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(resolved.rfind(temp.Path().string() + "/", 0), 0u) << resolved;
    EXPECT_EQ(resolved.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(resolved));
}

TEST(DataDirectoryTest, LogFileLivesInTheDirectory) {
    EXPECT_EQ(DataDirectory::LogFilePath("/data/"), "/data/brimvale.log");
}

}  // namespace
