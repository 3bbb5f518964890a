// Remembers in the preference store when a named event last happened, and answers the
// once-a-day, every-N-hours and time-left-today questions about it. The stored text is the
// decimal form of the moment's packed UTC date value (ticks of 100 ns since 0001-01-01 with the
// UTC kind bit set), so saves written by earlier builds keep their meaning.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ratio>
#include <string>

class TimeFromEventHelper {
public:
    // The resolution of stored moments and of returned spans.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::system_clock::time_point;

    // Ticks from 0001-01-01T00:00:00 to 1970-01-01T00:00:00.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    // Marks a packed date value as UTC.
    static constexpr std::int64_t UTC_KIND_FLAG = 0x4000'0000'0000'0000;
    // The two top bits carry the date kind, the rest the ticks.
    static constexpr std::int64_t TICKS_MASK = 0x3FFF'FFFF'FFFF'FFFF;

    TimeFromEventHelper() = delete;

    // The current UTC moment, at tick resolution.
    static TimePoint Now();
    // Stamps the event with Now().
    static void OnEventExecute(const std::string& key);
    // Now() minus the stamp; zero when the event never happened.
    static Ticks TimeFromEvent(const std::string& key);
    // The stamp; Now() (with a warning) when there is none.
    static TimePoint GetDateTimeExecuteEvent(const std::string& key);
    // Until 23:59:59 local time of the stamp's UTC calendar date; negative once that has
    // passed, zero when the event never happened.
    static Ticks TimeToNewDay(const std::string& key);
    // Hours rule: never happened, happened exactly now, or at least `waitingHours` ago.
    static bool MeetConditionToExecuteNextEvent(const std::string& key, int waitingHours);
    // Calendar-day rule on UTC days: true from the day after the stamp on. `onSkip` runs when
    // at least one whole day lies between the stamp's day and today.
    static bool MeetConditionToExecuteNextEvent(const std::string& key, const std::function<void()>& onSkip = {});

    // The stored text for a moment, and back. Text that is not such a value gives nothing.
    static std::string Encode(TimePoint moment);
    static std::optional<TimePoint> Decode(const std::string& text);

private:
    // The stamp under `key`; nothing when absent or unreadable (the latter logged).
    static std::optional<TimePoint> ReadStamp(const std::string& key);
};
