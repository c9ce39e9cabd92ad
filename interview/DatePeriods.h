// Calendar arithmetic on packed dates built on the day numbers of the date
// library: day numbers back to dates, moving by days and months, and the
// boundaries of weeks, half-months, months, quarters and (fiscal) years.
// Weeks run from Sunday to Saturday. A fiscal year begins on the 1st of a
// given month (1-12).
#pragma once

#include "interview/CPackedDate.h"

#include <cstdint>

// The date of a serial day number, the exact inverse of DateToDayNumber from
// year 1 on; numbers before year 1 give dates in year 0, and numbers beyond
// 31 December 65535 give that date.
CPackedDate DayNumberToDate(std::int64_t dayNumber);

// 0 for Sunday to 6 for Saturday.
int DayOfWeek(CPackedDate date);
// The weekday of 1 January of the year.
int FirstWeekdayOfYear(std::uint16_t year);
std::int32_t DayDifference(CPackedDate first, CPackedDate second);

CPackedDate AddDays(CPackedDate date, std::int64_t days);
CPackedDate SubtractDays(CPackedDate date, std::int64_t days);
// The same day n months later (or earlier for negative n), lowered to the
// length of the month it lands in; the year stays within 0-65535.
CPackedDate AddMonths(CPackedDate date, std::int64_t months);
