// Breaking calendar time into local days and composing it again at 01:00.
#include "amorta/LocalCalendar.h"

#include <climits>
#include <ctime>

namespace LocalCalendar {

std::optional<LocalDay> dayOf(std::int64_t calendarTime)
{
    const std::time_t t = static_cast<std::time_t>(calendarTime);
    std::tm fields{};
    if (!localtime_r(&t, &fields))
        return std::nullopt;
    return LocalDay{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

std::optional<std::int64_t> compose(LocalDay day, int addYears, int addMonths, long long addDays)
{
    // The sums are formed wide and must fit the int fields of struct tm.
    const long long year = static_cast<long long>(day.year) - 1900 + addYears;
    const long long month = static_cast<long long>(day.month) - 1 + addMonths;
    const long long mday = static_cast<long long>(day.day) + addDays;
    if (year < INT_MIN || year > INT_MAX || month < INT_MIN || month > INT_MAX || mday < INT_MIN || mday > INT_MAX)
        return std::nullopt;
    std::tm fields{};
    fields.tm_year = static_cast<int>(year);
    fields.tm_mon = static_cast<int>(month);
    fields.tm_mday = static_cast<int>(mday);
    fields.tm_hour = 1;
    fields.tm_isdst = -1;
    const std::time_t t = std::mktime(&fields);
    // -1 is also 23:59:59 UTC on 31 December 1969, which 01:00 local time
    // never is, so it can only mean failure here.
    if (t == static_cast<std::time_t>(-1))
        return std::nullopt;
    return static_cast<std::int64_t>(t);
}

} // namespace LocalCalendar
