/*
 * Turns date text into a wall-clock time in two stages: a cursor walks the trimmed text and fills
 * a set of plain fields, then a calendar check decides whether that day exists. The American form
 * is tried first and the ISO form second, both from the start of the text, and an optional time
 * may follow either one. The readers share the cursor, which moves forward as parts match; text
 * left over at the end rejects the whole input.
 */
#include "game/core/UsDateParser.h"

#include <cctype>
#include <cstddef>
#include <string_view>

namespace {

constexpr int HOURS_PER_HALF_DAY = 12;

// Fields as read, not yet checked against the calendar. The zero hour, minute and second make a
// date without a time mean midnight.
struct Civil {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A failed read may leave the position part-way, so a caller that wants another attempt must
// rewind to a known position.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ >= text_.size(); }
    std::size_t Position() const { return position_; }
    void Rewind(std::size_t position) { position_ = position; }

    // Returns whether any space was skipped.
    bool SkipSpaces() {
        const std::size_t start = position_;
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(text_[position_]))) ++position_;
        return position_ != start;
    }

    bool Take(char wanted) {
        if (AtEnd() || text_[position_] != wanted) return false;
        ++position_;
        return true;
    }

    // `wanted` must be upper case, since only the text's character is converted.
    bool TakeIgnoringCase(char wanted) {
        if (AtEnd() || std::toupper(static_cast<unsigned char>(text_[position_])) != wanted) return false;
        ++position_;
        return true;
    }

    // A run of minDigits to maxDigits digits; `digits` receives how many were read.
    bool Number(int minDigits, int maxDigits, int& value, int* digits = nullptr) {
        int read = 0;
        int result = 0;
        while (read < maxDigits && !AtEnd() && std::isdigit(static_cast<unsigned char>(text_[position_]))) {
            result = result * 10 + (text_[position_] - '0');
            ++position_;
            ++read;
        }
        if (read < minDigits) return false;
        // More digits than the field allows make no date.
        if (!AtEnd() && std::isdigit(static_cast<unsigned char>(text_[position_]))) return false;
        value = result;
        if (digits) *digits = read;
        return true;
    }

    void SkipDigits() {
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(text_[position_]))) ++position_;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The digit count decides, not the value alone: "29" gives 2029 and "30" gives 1930, while "0029"
// stays year 29.
int FullYear(int year, int digits) {
    if (digits != 2) return year;
    return year <= UsDateParser::TWO_DIGIT_YEAR_MAX ? 2000 + year : 1900 + year;
}

// M/d/yyyy or M/d/yy.
bool ReadUsDate(Cursor& cursor, Civil& civil) {
    int digits = 0;
    if (!cursor.Number(1, 2, civil.month) || !cursor.Take('/')) return false;
    if (!cursor.Number(1, 2, civil.day) || !cursor.Take('/')) return false;
    // The range lets three digits through, so they are refused here.
    if (!cursor.Number(2, 4, civil.year, &digits) || digits == 3) return false;
    civil.year = FullYear(civil.year, digits);
    return true;
}

// yyyy-MM-dd.
bool ReadIsoDate(Cursor& cursor, Civil& civil) {
    if (!cursor.Number(4, 4, civil.year) || !cursor.Take('-')) return false;
    if (!cursor.Number(1, 2, civil.month) || !cursor.Take('-')) return false;
    return cursor.Number(1, 2, civil.day);
}

// "AM" or "PM" (either case, "A.M." too); 0 when absent, 1 for AM, 2 for PM.
int ReadDesignator(Cursor& cursor) {
    const std::size_t start = cursor.Position();
    int designator = 0;
    if (cursor.TakeIgnoringCase('A')) designator = 1;
    if (designator == 0 && cursor.TakeIgnoringCase('P')) designator = 2;
    if (designator == 0) return 0;
    cursor.Take('.');
    if (!cursor.TakeIgnoringCase('M')) {
        // Puts the letter back, so ReadCivil finds it as leftover text and rejects the input.
        cursor.Rewind(start);
        return 0;
    }
    cursor.Take('.');
    return designator;
}

// 12 AM becomes 0, 12 PM stays 12 and 11 PM becomes 23; 13 PM is refused. Without a designator the
// hour runs from 0 to 23.
bool ApplyDesignator(Civil& civil, int designator) {
    if (designator == 0) return civil.hour < 24;
    if (civil.hour > HOURS_PER_HALF_DAY) return false;
    civil.hour %= HOURS_PER_HALF_DAY;
    if (designator == 2) civil.hour += HOURS_PER_HALF_DAY;
    return true;
}

// The optional time after the date: h[:mm[:ss[.fff]]] [AM|PM]; an hour alone needs AM or PM.
bool ReadTime(Cursor& cursor, Civil& civil) {
    const bool spaced = cursor.SkipSpaces();
    if (cursor.AtEnd()) return true;
    // A time must be set off by a space or a T, after either date form.
    if (!spaced && !cursor.Take('T')) return false;
    if (!cursor.Number(1, 2, civil.hour)) return false;
    const bool hasMinutes = cursor.Take(':');
    if (hasMinutes && !cursor.Number(2, 2, civil.minute)) return false;
    if (hasMinutes && cursor.Take(':')) {
        if (!cursor.Number(2, 2, civil.second)) return false;
        // Parts of a second do not matter to a deadline.
        if (cursor.Take('.')) cursor.SkipDigits();
    }
    cursor.SkipSpaces();
    const int designator = ReadDesignator(cursor);
    // "12/31/2026 5" is refused, while "12/31/2026 5 PM" is 17:00.
    if (!hasMinutes && designator == 0) return false;
    if (civil.minute > 59 || civil.second > 59) return false;
    return ApplyDesignator(civil, designator);
}

std::optional<Civil> ReadCivil(std::string_view text) {
    Civil civil;
    Cursor cursor(text);
    if (!ReadUsDate(cursor, civil)) {
        // ISO text fails above because its year is four digits: "2026" reads as 20 and then meets
        // another digit. Both the position and the half-filled fields start over.
        cursor.Rewind(0);
        civil = {};
        if (!ReadIsoDate(cursor, civil)) return std::nullopt;
    }
    if (!ReadTime(cursor, civil)) return std::nullopt;
    cursor.SkipSpaces();
    if (!cursor.AtEnd()) return std::nullopt;
    return civil;
}

}  // namespace

std::optional<std::chrono::local_seconds> UsDateParser::Parse(std::string_view text) {
    std::optional<Civil> civil = ReadCivil(Trim(text));
    if (!civil) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{civil->year},
                                           std::chrono::month{static_cast<unsigned>(civil->month)},
                                           std::chrono::day{static_cast<unsigned>(civil->day)}};
    // Must come before the conversion below, which would carry 2/30/2026 over into March 2 instead
    // of failing.
    if (!date.ok()) return std::nullopt;
    return std::chrono::local_days{date} + std::chrono::hours{civil->hour} + std::chrono::minutes{civil->minute} +
           std::chrono::seconds{civil->second};
}
