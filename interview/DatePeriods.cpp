// The period arithmetic of the date library. Everything goes through day
// numbers or month counts, so every result is a valid date.
#include "interview/DatePeriods.h"

#include "interview/DateLibrary.h"

namespace {

std::int64_t lastDayNumber()
{
    return DateToDayNumber(CPackedDate(31, 12, 65535));
}

std::int64_t firstDayOfYear(std::int64_t year)
{
    return DateToDayNumber(CPackedDate(1, 1, static_cast<std::uint16_t>(year)));
}

} // namespace

CPackedDate DayNumberToDate(std::int64_t dayNumber)
{
    if (dayNumber >= lastDayNumber())
        return CPackedDate(31, 12, 65535);
    std::int64_t year;
    if (dayNumber < 367) {
        year = 0;
    } else {
        // An estimate from the mean Gregorian year, corrected by at most a step.
        year = (dayNumber - 367) * 400 / 146097 + 1;
        if (year > 65535)
            year = 65535;
        while (year > 1 && firstDayOfYear(year) > dayNumber)
            --year;
        while (year < 65535 && firstDayOfYear(year + 1) <= dayNumber)
            ++year;
    }
    std::int64_t dayOfYear = dayNumber - firstDayOfYear(year); // 0-based
    if (dayOfYear < 0)
        return CPackedDate(1, 1, 0);
    int month = 1;
    while (month < 12 && dayOfYear >= DaysInMonth(month, static_cast<std::uint16_t>(year))) {
        dayOfYear -= DaysInMonth(month, static_cast<std::uint16_t>(year));
        ++month;
    }
    int lastDay = DaysInMonth(month, static_cast<std::uint16_t>(year));
    if (dayOfYear >= lastDay)
        dayOfYear = lastDay - 1;
    return CPackedDate(static_cast<std::uint8_t>(dayOfYear + 1), static_cast<std::uint8_t>(month),
                       static_cast<std::uint16_t>(year));
}

int DayOfWeek(CPackedDate date)
{
    return static_cast<int>((DateToDayNumber(date) + 5) % 7);
}

int FirstWeekdayOfYear(std::uint16_t year)
{
    return DayOfWeek(CPackedDate(1, 1, year));
}

std::int32_t DayDifference(CPackedDate first, CPackedDate second)
{
    return DateToDayNumber(first) - DateToDayNumber(second);
}

CPackedDate AddDays(CPackedDate date, std::int64_t days)
{
    return DayNumberToDate(static_cast<std::int64_t>(DateToDayNumber(date)) + days);
}

CPackedDate SubtractDays(CPackedDate date, std::int64_t days)
{
    return AddDays(date, -days);
}

CPackedDate AddMonths(CPackedDate date, std::int64_t months)
{
    int month = date.month >= 1 && date.month <= 12 ? date.month : 1;
    std::int64_t count = static_cast<std::int64_t>(date.year) * 12 + (month - 1) + months;
    if (count < 0)
        count = 0;
    if (count > 65535LL * 12 + 11)
        count = 65535LL * 12 + 11;
    auto year = static_cast<std::uint16_t>(count / 12);
    int newMonth = static_cast<int>(count % 12) + 1;
    int day = date.day < 1 ? 1 : date.day;
    int length = DaysInMonth(newMonth, year);
    if (day > length)
        day = length;
    return CPackedDate(static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(newMonth), year);
}
