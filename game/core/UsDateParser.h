// Reads a calendar date and time written the American way ("12/31/2026 11:59:59 PM",
// "12/31/2026 23:59", "12/31/2026", two-digit years too) or as an ISO date
// ("2026-12-31T23:59:59"), as remote payloads carry them. The result is a wall-clock time with
// no zone: the caller decides whose local time it is.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

class UsDateParser {
public:
    UsDateParser() = delete;

    // Two-digit years up to this one are read as 20yy, later ones as 19yy.
    static constexpr int TWO_DIGIT_YEAR_MAX = 29;

    // Nothing when the text is not such a date, or names a day or a time that does not exist.
    static std::optional<std::chrono::local_seconds> Parse(std::string_view text);
};
