/*
 * OnEventExecute stores Now() as text under a key; the questions read it back through ReadStamp
 * and Decode and measure it against a fresh Now(). A stamp that is absent or unreadable counts as
 * an event that never happened, which gives zero spans and lets both conditions pass. Asking never
 * writes a stamp, so a caller acting on a true answer has to call OnEventExecute itself, or the
 * condition stays open.
 */
#include "game/core/TimeFromEventHelper.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using std::chrono::days;
using Ticks = TimeFromEventHelper::Ticks;
using TimePoint = TimeFromEventHelper::TimePoint;

// The span of moments the engine's clock type can hold, in ticks from the Unix epoch.
constexpr Ticks EARLIEST_SINCE_EPOCH = std::chrono::duration_cast<Ticks>(TimePoint::duration::min());
constexpr Ticks LATEST_SINCE_EPOCH = std::chrono::duration_cast<Ticks>(TimePoint::duration::max());

struct CalendarDay {
    int year = 0;
    int dayOfYear = 0;
    // Taken from the date, not the day number, because 31 December is day 365 or 366.
    bool isLastOfYear = false;
};

CalendarDay DayOf(TimePoint moment) {
    std::chrono::sys_days day = std::chrono::floor<days>(moment);
    std::chrono::year_month_day date{day};
    std::chrono::sys_days newYear{date.year() / std::chrono::January / 1};
    // Counting starts at 1: 1 February is 31 days after new year and so becomes day 32.
    return CalendarDay{static_cast<int>(date.year()), static_cast<int>((day - newYear).count()) + 1,
                       date.month() == std::chrono::December && date.day() == std::chrono::day{31}};
}

void RunIfGiven(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

TimePoint TimeFromEventHelper::Now() {
    TimePoint now = engine::Engine::Current().Clock().UtcNow();
    // Flooring drops what the stored form cannot hold, so a moment survives Encode and Decode
    // unchanged.
    return std::chrono::time_point_cast<TimePoint::duration>(std::chrono::floor<Ticks>(now));
}

void TimeFromEventHelper::OnEventExecute(const std::string& key) { engine::PlayerPrefs::SetString(key, Encode(Now())); }

Ticks TimeFromEventHelper::TimeFromEvent(const std::string& key) {
    std::optional<TimePoint> stamp = ReadStamp(key);
    if (!stamp) return Ticks::zero();
    // Negative when the clock has been set back behind the stamp.
    return std::chrono::duration_cast<Ticks>(Now() - *stamp);
}

TimePoint TimeFromEventHelper::GetDateTimeExecuteEvent(const std::string& key) {
    std::optional<TimePoint> stamp = ReadStamp(key);
    if (stamp) return *stamp;
    engine::Log::Warning("No event time under " + key + "; using the current time");
    // The fallback is not stored, so a later call returns a later moment.
    return Now();
}

Ticks TimeFromEventHelper::TimeToNewDay(const std::string& key) {
    std::optional<TimePoint> stamp = ReadStamp(key);
    if (!stamp) return Ticks::zero();
    using namespace std::chrono_literals;
    // The last second of the stamp's UTC date, read as a wall-clock time of the local zone.
    TimePoint localEndOfDay = std::chrono::floor<days>(*stamp) + 23h + 59min + 59s;
    const engine::WallClock& clock = engine::Engine::Current().Clock();
    // The offset is taken at the converted moment, so a zone change on that day is honoured.
    TimePoint firstGuess = localEndOfDay - clock.LocalOffset(localEndOfDay);
    // The first lookup treats local time as UTC and can land on the wrong side of a zone change;
    // this one uses the converted moment. At UTC+2, a stamp of 23:30 UTC gives an end of day of
    // 21:59:59 UTC, so asking at once returns minus 1:30:01.
    TimePoint utcEndOfDay = localEndOfDay - clock.LocalOffset(firstGuess);
    return std::chrono::duration_cast<Ticks>(utcEndOfDay - Now());
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key, int waitingHours) {
    std::optional<TimePoint> stamp = ReadStamp(key);
    if (!stamp) return true;
    Ticks elapsed = std::chrono::duration_cast<Ticks>(Now() - *stamp);
    // Zero passes whatever the wait; from one tick later the full wait applies.
    if (elapsed == Ticks::zero()) return true;
    return std::chrono::duration<double, std::chrono::hours::period>(elapsed).count() >= waitingHours;
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key,
                                                          const std::function<void()>& onSkip) {
    std::optional<TimePoint> stamp = ReadStamp(key);
    if (!stamp) return true;
    CalendarDay stamped = DayOf(*stamp);
    CalendarDay today = DayOf(Now());
    // Day numbers restart each year and cannot be subtracted across its end. From 30 December to 1
    // January, for example, onSkip runs.
    if (stamped.year < today.year) {
        if (!stamped.isLastOfYear || today.dayOfYear != 1) RunIfGiven(onSkip);
        return true;
    }
    if (stamped.year > today.year) return false;
    // For a stamp on day 40, day 40 itself is refused, day 41 passes quietly, and day 42 passes
    // after running onSkip because day 41 was missed.
    int daysBetween = today.dayOfYear - stamped.dayOfYear;
    if (daysBetween <= 0) return false;
    if (daysBetween >= 2) RunIfGiven(onSkip);
    return true;
}

std::string TimeFromEventHelper::Encode(TimePoint moment) {
    std::int64_t ticks = std::chrono::floor<Ticks>(moment.time_since_epoch()).count() + UNIX_EPOCH_TICKS;
    // The ticks stay below the flag bit, so the OR acts as an addition: the Unix epoch becomes
    // 5233041986427387904.
    return std::to_string(ticks | UTC_KIND_FLAG);
}

std::optional<TimePoint> TimeFromEventHelper::Decode(const std::string& text) {
    std::int64_t packed = 0;
    const char* end = text.data() + text.size();
    auto [parsedTo, error] = std::from_chars(text.data(), end, packed);
    // The whole text has to be a number: "12a" stops early and is refused. A minus sign is
    // accepted, as the mask below clears the sign bit along with the kind.
    if (text.empty() || error != std::errc{} || parsedTo != end) return std::nullopt;
    // Any kind is accepted; only the ticks matter.
    Ticks sinceEpoch{(packed & TICKS_MASK) - UNIX_EPOCH_TICKS};
    // Checked before the cast, which could overflow on a clock finer than a tick.
    if (sinceEpoch < EARLIEST_SINCE_EPOCH || sinceEpoch > LATEST_SINCE_EPOCH) return std::nullopt;
    return TimePoint{std::chrono::duration_cast<TimePoint::duration>(sinceEpoch)};
}

std::optional<TimePoint> TimeFromEventHelper::ReadStamp(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string text = engine::PlayerPrefs::GetString(key);
    std::optional<TimePoint> stamp = Decode(text);
    // The bad text stays in the store, so the warning returns on each read until the event is
    // stamped again.
    if (!stamp) engine::Log::Warning("Ignoring unreadable event time under " + key + ": \"" + text + "\"");
    return stamp;
}
