// Reading American and ISO date texts: the forms remote payloads use, the 12-hour clock's edges,
// two-digit years, and texts that must not pass for dates.
#include "game/core/UsDateParser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
using std::chrono::local_days;
using std::chrono::local_seconds;

// Runs texts through UsDateParser::Parse and expects either an exact wall-clock time, with no time
// zone attached, or nothing at all. Accepted texts come as Readable rows that pair the text with
// its time, which At builds from a calendar date and a time of day. Refused texts are plain
// strings. Each row becomes a test case of its own, so a new form is covered by adding a row.
local_seconds At(int year, unsigned month, unsigned day, std::chrono::seconds timeOfDay = 0s) {
    return local_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} + timeOfDay;
}

struct Readable {
    std::string text;
    // Holds whole seconds, so a fraction in the text has no place in the result.
    local_seconds expected;
};

class UsDateParserReadsTest : public ::testing::TestWithParam<Readable> {};

TEST_P(UsDateParserReadsTest, GivesTheWallClockTime) {
    const std::optional<local_seconds> parsed = UsDateParser::Parse(GetParam().text);
    // Stops here on an empty result, because the next line reads the value.
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(*parsed, GetParam().expected) << GetParam().text;
}

// With AM, 12 becomes hour 0; with PM it stays 12, while 7 PM becomes 19. Without a marker the
// hour is read on the 24-hour clock, as in 23:15. Two-digit 26 means 2026 but 75 means 1975. The
// .750 is accepted and dropped, and spaces around the text are ignored.
INSTANTIATE_TEST_SUITE_P(
    Forms, UsDateParserReadsTest,
    ::testing::Values(Readable{"12/31/2026 11:59:59 PM", At(2026, 12, 31, 23h + 59min + 59s)},
                      Readable{"1/2/2027 9:05:00 AM", At(2027, 1, 2, 9h + 5min)},
                      Readable{"01/02/2027 09:05 am", At(2027, 1, 2, 9h + 5min)},
                      Readable{"12/31/2026 12:00:00 AM", At(2026, 12, 31)},
                      Readable{"12/31/2026 12:30 PM", At(2026, 12, 31, 12h + 30min)},
                      Readable{"12/31/2026 7 PM", At(2026, 12, 31, 19h)},
                      Readable{"12/31/2026 7 p.m.", At(2026, 12, 31, 19h)},
                      Readable{"12/31/2026 23:15", At(2026, 12, 31, 23h + 15min)},
                      Readable{"12/31/2026", At(2026, 12, 31)},
                      Readable{"  2/29/2028  ", At(2028, 2, 29)},
                      Readable{"12/31/26 11:00 PM", At(2026, 12, 31, 23h)},
                      Readable{"12/31/75", At(1975, 12, 31)},
                      Readable{"2026-12-31T23:59:59", At(2026, 12, 31, 23h + 59min + 59s)},
                      Readable{"2026-12-31 08:00:00.750", At(2026, 12, 31, 8h)},
                      Readable{"2026-03-01", At(2026, 3, 1)}));

class UsDateParserRefusesTest : public ::testing::TestWithParam<std::string> {};

TEST_P(UsDateParserRefusesTest, GivesNothing) { EXPECT_FALSE(UsDateParser::Parse(GetParam()).has_value()); }

// The month comes first, so 31/12 asks for month 31, and 2026 has no 29 February. Hour 24, 13 PM,
// minute 60 and second 60 are out of range. An hour alone needs AM or PM, so a bare 11 fails where
// 7 PM is accepted. Years have two or four digits, dashes go only with the year-first form, and
// anything left over at the end spoils the text.
INSTANTIATE_TEST_SUITE_P(Texts, UsDateParserRefusesTest,
                         ::testing::Values("", "   ", "soon", "31/12/2026", "2/29/2026", "13/1/2026", "0/1/2026",
                                           "12/31/2026 24:00", "12/31/2026 13:00 PM", "12/31/2026 11:60 PM",
                                           "12/31/2026 11:59:60", "12/31/2026 11", "12/31/2026 11:59 XM",
                                           "12/31/2026 11:59 PM tomorrow", "12/31/202", "12/31/20266",
                                           "12-31-2026", "2026-12-31x"));

}  // namespace
