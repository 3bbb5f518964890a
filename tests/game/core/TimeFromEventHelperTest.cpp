// Event timestamps: the stored text, the hours rule, the calendar-day rule and the time left in
// the stamp's day, driven by a fake wall clock.
#include "game/core/TimeFromEventHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;
using Helper = TimeFromEventHelper;
using Ticks = TimeFromEventHelper::Ticks;
using TimePoint = TimeFromEventHelper::TimePoint;

// Stamps one preference key and asks the helper about it at another moment, using a clock the
// tests move by hand. OnEventExecute writes the clock's current moment as text; TimeFromEvent, the
// hours and calendar-day rules and TimeToNewDay read it back and compare it with the clock. A case
// therefore sets the clock, stamps, and sets the clock again before asking. A missing or
// unreadable stamp gives zero times and lets both rules pass. All tests share this key, so cases
// stamp it anew or delete it.
constexpr const char* KEY = "FreeCoin";

// Reads the date as a UTC day, with the time of day counted from its midnight.
TimePoint At(std::chrono::year_month_day date, std::chrono::seconds timeOfDay = 0s) {
    return sys_days{date} + timeOfDay;
}

constexpr std::chrono::year_month_day Date(int y, unsigned m, unsigned d) {
    return std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d};
}

class TimeFromEventHelperTest : public ::testing::Test {
protected:
    TimeFromEventHelperTest() {
        auto fake = std::make_unique<engine::FakeWallClock>();
        // Keeps a plain pointer before ownership moves to the engine, as fake is null after the
        // move. The pointer is good for as long as engine_ holds this clock.
        clock_ = fake.get();
        engine_.SetClock(std::move(fake));
    }

    // Leaves the clock standing at the stamp, so a caller that wants time to pass must move it
    // afterwards.
    void StampAt(TimePoint moment) {
        clock_->Set(moment);
        Helper::OnEventExecute(KEY);
    }

    engine::Engine engine_;
    engine::FakeWallClock* clock_ = nullptr;
};

TEST_F(TimeFromEventHelperTest, StoresThePackedUtcTicksAsDecimalText) {
    // 2026-03-10T23:30:00Z is 639087822000000000 ticks; bit 62 marks it as UTC.
    const TimePoint moment = At(Date(2026, 3, 10), 23h + 30min);
    // A tick is 100 ns, so 123456789 ns is 1234567 whole ticks and the last 89 ns are dropped. The
    // stored number is larger than the plain one below by exactly 1234567.
    StampAt(moment + 123456789ns);
    EXPECT_EQ(engine::PlayerPrefs::GetString(KEY), "5250773840428622471");
    EXPECT_EQ(Helper::GetDateTimeExecuteEvent(KEY), moment + 123456700ns) << "kept to the tick";

    // Bit 62 is 4611686018427387904; adding the 639087822000000000 ticks gives this text.
    EXPECT_EQ(Helper::Encode(moment), "5250773840427387904");
    EXPECT_EQ(Helper::Decode("5250773840427387904"), moment);
    EXPECT_EQ(Helper::Decode("639087822000000000"), moment) << "a value without the UTC mark keeps its ticks";
}

TEST_F(TimeFromEventHelperTest, ElapsedTimeIsZeroWhenNeverStampedAndNegativeForAFutureStamp) {
    clock_->Set(At(Date(2026, 3, 10), 12h));
    EXPECT_EQ(Helper::TimeFromEvent(KEY), Ticks::zero());
    Helper::OnEventExecute(KEY);
    clock_->Advance(90s);
    // 90 seconds at ten million ticks each.
    EXPECT_EQ(Helper::TimeFromEvent(KEY), Ticks{900'000'000});
    // The clock now stands an hour before the stamp, and the result is not cut off at zero.
    clock_->Set(At(Date(2026, 3, 10), 11h));
    EXPECT_EQ(Helper::TimeFromEvent(KEY), -std::chrono::duration_cast<Ticks>(1h));
}

TEST_F(TimeFromEventHelperTest, HoursRule) {
    struct Case {
        const char* what;
        std::chrono::seconds elapsed;
        int waitingHours;
        bool expected;
    };
    // Passing needs at least the full wait, so 5h passes and one second less does not. Zero
    // elapsed passes whatever the wait, as it is also what a missing stamp gives. A future stamp
    // gives a negative time, which fails even with a wait of 0.
    const std::vector<Case> cases = {
        {"zero elapsed", 0s, 5, true},
        {"a second short", 5h - 1s, 5, false},
        {"exactly the wait", 5h, 5, true},
        {"well past", 30h, 24, true},
        {"future stamp, no wait", -1s, 0, false},
        {"future stamp", -2h, 1, false},
    };
    const TimePoint stamp = At(Date(2026, 3, 10), 8h);
    for (const Case& c : cases) {
        // Stamped afresh for each case, because stamping also brings the clock back to the common
        // start.
        StampAt(stamp);
        clock_->Set(stamp + c.elapsed);
        EXPECT_EQ(Helper::MeetConditionToExecuteNextEvent(KEY, c.waitingHours), c.expected) << c.what;
    }
    engine::PlayerPrefs::DeleteKey(KEY);
    EXPECT_TRUE(Helper::MeetConditionToExecuteNextEvent(KEY, 1000)) << "never stamped";
}

TEST_F(TimeFromEventHelperTest, CalendarDayRule) {
    struct Case {
        const char* what;
        TimePoint stamp;
        TimePoint now;
        bool expected;
        bool skipped;
    };
    // Only dates count, not hours: 23:30 to midnight is half an hour and still passes as a new
    // day. The last column says whether the missed-day callback should run. From 28 February to 1
    // March 2024 a leap day lies between, so it runs; from 29 February to 1 March it does not.
    const std::vector<Case> cases = {
        {"same day, later", At(Date(2026, 3, 10), 23h + 30min), At(Date(2026, 3, 10), 23h + 59min + 59s), false, false},
        {"next day at midnight", At(Date(2026, 3, 10), 23h + 30min), At(Date(2026, 3, 11)), true, false},
        {"two days on", At(Date(2026, 3, 10)), At(Date(2026, 3, 12), 1h), true, true},
        {"three days on", At(Date(2026, 3, 5), 9h), At(Date(2026, 3, 8), 9h), true, true},
        {"leap day to March", At(Date(2024, 2, 29)), At(Date(2024, 3, 1)), true, false},
        {"over a leap day", At(Date(2024, 2, 28)), At(Date(2024, 3, 1)), true, true},
        {"new year's eve to new year", At(Date(2025, 12, 31), 22h), At(Date(2026, 1, 1), 1h), true, false},
        {"new year's eve to 2 January", At(Date(2025, 12, 31), 22h), At(Date(2026, 1, 2)), true, true},
        {"30 December to new year", At(Date(2025, 12, 30)), At(Date(2026, 1, 1)), true, true},
        {"new year's eve to a later new year", At(Date(2024, 12, 31)), At(Date(2026, 1, 1)), true, false},
        {"future day", At(Date(2026, 3, 12)), At(Date(2026, 3, 10)), false, false},
        {"future hour same day", At(Date(2026, 3, 10), 10h), At(Date(2026, 3, 10), 9h), false, false},
        {"future year", At(Date(2027, 1, 1)), At(Date(2026, 12, 31)), false, false},
    };
    for (const Case& c : cases) {
        StampAt(c.stamp);
        clock_->Set(c.now);
        bool skipped = false;
        EXPECT_EQ(Helper::MeetConditionToExecuteNextEvent(KEY, [&skipped] { skipped = true; }), c.expected) << c.what;
        EXPECT_EQ(skipped, c.skipped) << c.what;
        // Asks the same question again, so it also shows that asking leaves the stamp alone. A new
        // stamp would turn each passing case into the same day and fail it.
        EXPECT_EQ(Helper::MeetConditionToExecuteNextEvent(KEY), c.expected) << c.what << " without a callback";
    }
    engine::PlayerPrefs::DeleteKey(KEY);
    bool skipped = false;
    EXPECT_TRUE(Helper::MeetConditionToExecuteNextEvent(KEY, [&skipped] { skipped = true; }));
    EXPECT_FALSE(skipped) << "never stamped is not a missed day";
}

TEST_F(TimeFromEventHelperTest, TimeToNewDayEndsAtLocalMidnightOfTheStampsUtcDate) {
    struct Case {
        const char* what;
        TimePoint stamp;
        std::chrono::hours localOffset;
        TimePoint now;
        std::chrono::seconds expected;
    };
    const TimePoint morning = At(Date(2026, 3, 10), 10h);
    const TimePoint lateUtc = At(Date(2026, 3, 10), 23h + 30min);
    // The count runs to 23:59:59 local time on the stamp's UTC date. Two hours east, 12:00 UTC
    // reads 14:00, leaving 9:59:59; five hours west it reads 07:00, leaving 16:59:59. A stamp at
    // 23:30 UTC is already 01:30 on the next local day, so the result is 1:30:01 below zero.
    const std::vector<Case> cases = {
        {"UTC zone", morning, 0h, morning, 13h + 59min + 59s},
        {"east of Greenwich", morning, 2h, morning + 2h, 9h + 59min + 59s},
        {"west of Greenwich", morning, -5h, morning + 2h, 16h + 59min + 59s},
        {"local day already next", lateUtc, 2h, lateUtc, -(1h + 30min + 1s)},
        {"day over", morning, 0h, At(Date(2026, 3, 11)), -1s},
    };
    for (const Case& c : cases) {
        // The offset stays on the clock between cases, so each case sets its own, even when it is
        // zero.
        clock_->SetLocalOffset(c.localOffset);
        StampAt(c.stamp);
        clock_->Set(c.now);
        EXPECT_EQ(Helper::TimeToNewDay(KEY), std::chrono::duration_cast<Ticks>(c.expected)) << c.what;
    }
    engine::PlayerPrefs::DeleteKey(KEY);
    EXPECT_EQ(Helper::TimeToNewDay(KEY), Ticks::zero());
}

TEST_F(TimeFromEventHelperTest, UnreadableStoredTextCountsAsNeverStampedWithOneWarningPerRead) {
    // The whole text must be digits: a space, a sign or a trailing letter spoils it. Twenty nines
    // are too large for 64 bits.
    const std::vector<std::string> badTexts = {
        "",  "abc", "12x", " 5250773840427387904", "+5250773840427387904", "5250773840427387904 ",
        "99999999999999999999",
        // Year 1: a valid packed value, but outside the moments the clock can hold.
        "4611686018427387904",
    };
    clock_->Set(At(Date(2026, 3, 10), 12h));
    for (const std::string& text : badTexts) {
        engine::PlayerPrefs::SetString(KEY, text);
        // Made anew for each text, so the warning count starts from zero.
        test::LogCapture log;
        bool skipped = false;
        EXPECT_EQ(Helper::TimeFromEvent(KEY), Ticks::zero()) << text;
        EXPECT_TRUE(Helper::MeetConditionToExecuteNextEvent(KEY, 5)) << text;
        EXPECT_TRUE(Helper::MeetConditionToExecuteNextEvent(KEY, [&skipped] { skipped = true; })) << text;
        EXPECT_FALSE(skipped) << text;
        EXPECT_EQ(Helper::TimeToNewDay(KEY), Ticks::zero()) << text;
        // One warning for each of the four helper calls above. Reading the raw text through
        // PlayerPrefs adds none.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4) << text;
        // Reading bad text does not repair or delete it.
        EXPECT_EQ(engine::PlayerPrefs::GetString(KEY), text) << "the stored value is left for the next stamp";
    }
    // An integer under the key is no more use than bad text; the next stamp overwrites it.
    engine::PlayerPrefs::SetInt(KEY, 5);
    EXPECT_EQ(Helper::TimeFromEvent(KEY), Ticks::zero()) << "a number stored under the key";
    Helper::OnEventExecute(KEY);
    EXPECT_EQ(Helper::GetDateTimeExecuteEvent(KEY), At(Date(2026, 3, 10), 12h)) << "a new stamp replaces it";
}

TEST_F(TimeFromEventHelperTest, MissingStampReadsAsNowWithAWarning) {
    clock_->Set(At(Date(2026, 3, 10), 12h));
    test::LogCapture log;
    // Falling back to the present means that a caller who subtracts the result from now gets zero.
    // The fake clock stands still, so the match is exact.
    EXPECT_EQ(Helper::GetDateTimeExecuteEvent(KEY), At(Date(2026, 3, 10), 12h));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
