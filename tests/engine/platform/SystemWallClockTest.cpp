/*
 * Checks the real clock against the system time, and its local offset against the zone named by
 * the TZ variable. Zone changes affect the whole process, so the fixture puts the earlier setting
 * back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/SystemWallClock.h"

namespace {

using namespace std::chrono;

// Runs the test in a given time zone and restores the previous one.
class SystemWallClockTest : public ::testing::Test {
protected:
    void SetZone(const char* zone) {
        // Only the first call saves the old zone; a second one would otherwise save the zone set
        // by the test itself.
        if (!changed_) {
            if (const char* old = std::getenv("TZ")) old_ = old;
            changed_ = true;
        }
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again.
        tzset();
    }
    void TearDown() override {
        if (!changed_) return;
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    bool changed_ = false;
    std::optional<std::string> old_;
    engine::SystemWallClock clock_;
};

TEST_F(SystemWallClockTest, NowIsTheSystemTime) {
    auto before = system_clock::now();
    auto now = clock_.UtcNow();
    // The reading must lie between two readings of the system clock.
    EXPECT_LE(before, now);
    EXPECT_LE(now, system_clock::now());
}

TEST_F(SystemWallClockTest, LocalOffsetFollowsDaylightSavingTime) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) GTEST_SKIP() << "no time-zone data";
    SetZone("Europe/Berlin");
    const auto winter = sys_days{year{2024} / January / 15} + hours{12};
    const auto summer = sys_days{year{2024} / July / 15} + hours{12};
    EXPECT_EQ(clock_.LocalOffset(winter), hours{1});
    EXPECT_EQ(clock_.LocalOffset(summer), hours{2});
    // A zone written in this POSIX form needs no zone files.
    SetZone("UTC0");
    EXPECT_EQ(clock_.LocalOffset(summer), seconds{0});
}

}  // namespace
