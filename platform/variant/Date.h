// A date and time as automation counts it: days since 30 December 1899 in a
// double, the fraction being the time of day. Before that day the integer
// part counts days backwards but the fraction still counts forward from
// midnight: -1.25 is 29 December 1899, 06:00 (not 18:00). Conversions to and
// from calendar parts go through that rule, so negative dates are never
// compared or stepped as plain numbers.
//
// The valid range is 1 January 100 to 31 December 9999, as for automation.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct DateTimeParts {
    int year = 1899;
    int month = 12; // 1..12
    int day = 30; // 1..31
    int hour = 0; // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..59
    int dayOfWeek = 7; // 1 = Sunday .. 7 = Saturday (filled in by Date::parts)
    int dayOfYear = 364; // 1..366 (filled in by Date::parts)
};

class Date {
public:
    static constexpr double MinimumDays = -657434.0; // 1 January 100
    static constexpr double MaximumDays = 2958465.999988426; // 31 December 9999 23:59:59

    constexpr Date() = default;
    static constexpr Date fromDays(double days)
    {
        Date d;
        d.m_days = days;
        return d;
    }
    // nullopt when a part is out of range (month 13, 31 April, hour 24, ...)
    // or the date is outside the valid range.
    static std::optional<Date> fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<Date> fromParts(const DateTimeParts& parts);
    // The local calendar time of a time_t, and the current local time.
    static std::optional<Date> fromTimeT(long long seconds);
    static Date now();
    static Date today();
    // Date text in the forms automation reads in the "C" locale and U.S.
    // order: "m/d/yyyy", "m/d/yy", "yyyy-mm-dd", "Month d, yyyy", "d Month
    // yyyy" (names and three-letter abbreviations), optionally followed by a
    // time "h:mm[:ss] [AM|PM]"; or a time alone (on day 0). Two-digit years
    // 00-29 are 2000-2029, 30-99 are 1930-1999. nullopt for text that is no
    // date.
    static std::optional<Date> fromString(std::string_view text);

    constexpr double days() const { return m_days; }
    bool isValid() const; // finite and in the valid range
    // Calendar parts, rounded to the nearest second; nullopt when not valid.
    std::optional<DateTimeParts> parts() const;
    // Local time as time_t; nullopt when outside its range or not valid.
    std::optional<long long> toTimeT() const;
    // "m/d/yyyy" for a date at midnight, "h:mm:ss AM" for a time on day 0,
    // "m/d/yyyy h:mm:ss PM" otherwise; empty for an invalid date.
    std::string toString() const;
    // The same day at midnight (for negative dates too).
    Date dateOnly() const;
    // "January" .. "December" for 1 .. 12; empty for any other number.
    static std::string_view monthName(int month);

    friend constexpr bool operator==(Date, Date) = default;
    // Chronological order (which differs from the numeric one before 1899-12-30).
    friend std::partial_ordering operator<=>(Date a, Date b);

private:
    double m_days = 0.0;
};

} // namespace platform
