// Periods of the calendar around packed dates: numbered weeks (Sunday to
// Saturday), half-months, months, quarters and fiscal quarters and years
// that begin on the 1st of a given month (1-12), their first and last
// days, the period before a period, and the named periods of reports
// ("this quarter", "last year to date") filled in from a given today.
// Nothing in the program's own screens uses them; they complete the date
// library.
#pragma once

#include "interview/CPackedDate.h"

#include <cstdint>
#include <utility>

void ClearDate(CPackedDate* date);
void SetEarliestDate(CPackedDate* date); // 1 January of year 0
void SetLatestDate(CPackedDate* date); // 31 December 65535
void SetAllOnesDate(CPackedDate* date); // day 255, month 255, year 65535

// The 1st of the next or the previous month (year 0 goes back to 65535,
// year 65535 on to 0).
CPackedDate NextMonthStart(CPackedDate date);
CPackedDate PreviousMonthStart(CPackedDate date);

// Weeks are numbered from the day numbers; week w runs from its Sunday
// WeekStart(w) to its Saturday WeekEnd(w).
std::int32_t WeekNumber(CPackedDate date);
CPackedDate WeekStart(std::int32_t week);
CPackedDate WeekEnd(std::int32_t week);
// The Saturday ending the date's week, or the next one when the date is a
// Saturday; the Sunday starting it, or the one before when it is a Sunday.
CPackedDate NextWeekBoundary(CPackedDate date);
CPackedDate PreviousWeekBoundary(CPackedDate date);

// (year - 1) * 24 + (month - 1) * 2, plus 1 from the 16th on.
std::int32_t HalfMonthNumber(CPackedDate date);
// The first (1st or 16th) or last (15th or the month's last) day.
CPackedDate HalfMonthBounds(std::int32_t halfMonth, bool last);
// (year - 1) * 12 + month - 1.
std::int32_t MonthNumber(CPackedDate date);
CPackedDate MonthNumberStart(std::int32_t month);
CPackedDate MonthNumberEnd(std::int32_t month);
std::pair<CPackedDate, CPackedDate> MonthBounds(CPackedDate date);
// year * 4 + (month - 1) / 3.
std::int32_t QuarterNumber(CPackedDate date);
CPackedDate QuarterNumberStart(std::int32_t quarter);
CPackedDate QuarterNumberEnd(std::int32_t quarter);
std::pair<CPackedDate, CPackedDate> QuarterBounds(CPackedDate date);
// Quarters of a fiscal year that begins on the 1st of firstMonth; the
// number counts them as QuarterNumber counts calendar quarters, the
// fiscal year named after the calendar year it begins in.
std::int32_t FiscalQuarterNumber(CPackedDate date, int firstMonth);
CPackedDate FiscalQuarterStart(std::int32_t quarter, int firstMonth);
CPackedDate FiscalQuarterEnd(std::int32_t quarter, int firstMonth);
std::pair<CPackedDate, CPackedDate> FiscalQuarterBounds(CPackedDate date, int firstMonth);

CPackedDate YearStartOf(CPackedDate date);
// The 1st of firstMonth that is not after the date.
CPackedDate FiscalYearStartOf(CPackedDate date, int firstMonth);
std::pair<CPackedDate, CPackedDate> ThisYearRange(CPackedDate today);
std::pair<CPackedDate, CPackedDate> ThisFiscalYearRange(CPackedDate today, int firstMonth);

// One year earlier: 29 February becomes 28 February; 28 February becomes
// 29 February when the earlier year is a leap year and the date's is not.
CPackedDate SameDateYearBefore(CPackedDate date);
CPackedDate AddMonth(CPackedDate date);
CPackedDate SubtractMonth(CPackedDate date);
CPackedDate AddQuarter(CPackedDate date);
CPackedDate AddHalfYear(CPackedDate date);
CPackedDate AddYear(CPackedDate date);

// The period of the same kind just before [first, last]: whole years,
// fiscal years (beginning in firstMonth), quarters, fiscal quarters,
// months and half-months by their numbers; any other period the same
// number of days just before it.
std::pair<CPackedDate, CPackedDate> PreviousPeriod(CPackedDate first, CPackedDate last, int firstMonth = 1);

enum DatePeriodKind : std::uint8_t {
    PeriodNone = 0,
    PeriodToday,
    PeriodThisWeek,
    PeriodThisMonth,
    PeriodThisQuarter,
    PeriodThisYear,
    PeriodYearToDate,
    PeriodYesterday,
    PeriodLastWeek,
    PeriodLastMonth,
    PeriodLastQuarter,
    PeriodLastYear,
    PeriodLastYearToDate,
};

struct DatePeriod {
    std::uint8_t kind = PeriodNone;
    std::uint8_t calendar = 1; // 1: calendar quarters and years; 0: fiscal ones
    CPackedDate first;
    CPackedDate last;
};

// Whether the date lies within [first, last] by day numbers; an empty
// limit leaves that side open.
bool IsDateInRange(CPackedDate date, CPackedDate first, CPackedDate last);

// Fills the period's dates for its kind from today (both empty for kind 0
// and unknown kinds).
void FillDatePeriod(DatePeriod& period, CPackedDate today, int fiscalFirstMonth = 1);
// Equal calendar flags and either equal kinds or equal dates.
bool EqualPeriods(const DatePeriod& a, const DatePeriod& b);
